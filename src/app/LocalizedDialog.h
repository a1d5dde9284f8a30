#pragma once
// The one way to build a dialog of the editor: derive from LocalizedDialog,
// give the window its objectName (the section of the language files), name
// every control the language files address, and end the layout with
// okCancelRow(). Each time the program shows the dialog it takes the texts of
// the current language and then the skin, so a language switch since the
// last showing takes effect, and it opens centred on the window that owns it.
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QHBoxLayout;
class QShowEvent;

namespace gw::language {
class IniFile;
}
namespace gw::platform {
class UserPrompts;
}

// What a dialog needs from the main window. Each callback is asked when it is
// needed; a missing one is skipped.
struct DialogContext {
    // Gives a window the texts of the current language file.
    std::function<void(QWidget* window)> applyLanguage;
    // The skin's style sheet; "" for the default style.
    std::function<QString()> styleSheet;
    // Message `index` of the current language.
    std::function<QString(int index)> message;
    // Message boxes; the real ones when null.
    gw::platform::UserPrompts* prompts = nullptr;
    // The current language file with its gaps filled from English, for named
    // texts such as [Texts] and [FileErrors] (LanguageTexts::words()).
    std::function<const gw::language::IniFile&()> words;

    // words(), or an empty file without it.
    const gw::language::IniFile& languageWords() const;
    // Key `key` of section `section` of languageWords(); "" when missing.
    QString text(const char* section, const char* key) const;
};

class LocalizedDialog : public QDialog {
    Q_OBJECT
public:
    // `objectName` is the window's section in the language files ("frmSize").
    LocalizedDialog(const char* objectName, DialogContext context, QWidget* parent = nullptr);
    ~LocalizedDialog() override;

protected:
    // The language texts, then the skin. Dialogs with texts of their own to
    // keep across a language step override it and call this one.
    virtual void applyLanguageAndSkin();
    // Runs at each showing by the program once the texts and the skin are in,
    // before the window appears: the place to size, place and focus.
    virtual void prepareShowing() {}
    // A panel of the dialog that has a language section of its own (its
    // objectName) takes that section's texts.
    void applyLanguageTo(QWidget* panel);
    // Message `index` of the current language ("" without a message table).
    QString message(int index) const;
    // The named texts of the current language (an empty file without them).
    const gw::language::IniFile& words() const;
    // Key `key` of section `section` of words(); "" when missing.
    QString text(const char* section, const char* key) const;
    // The message boxes of the context, or the real ones.
    gw::platform::UserPrompts& prompts();
    // The OK (default button, so Enter acts as OK) and Cancel buttons,
    // right-aligned in a row; named cmdOK and cmdCancel.
    QHBoxLayout* okCancelRow(std::function<void()> onOk, std::function<void()> onCancel);

    void showEvent(QShowEvent* event) override;

private:
    // Centres the dialog on its owner's window, kept on that window's screen.
    void centreOnOwner();

    DialogContext context_;
    std::unique_ptr<gw::platform::UserPrompts> ownPrompts_;
};
