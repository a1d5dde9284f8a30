#pragma once
// The language list beside the tool bar: every language file with its flag,
// listed by the name the file gives itself ([Language] Name, "Deutsch"); the
// item's data is the file's name ("German"), which the settings keep.
// Choosing one loads its texts, gives them to the window and remembers the
// choice in the settings. A language whose file cannot be used is shown in
// English, and the user is told so once.
#include <QObject>
#include <QString>

class LanguageTexts;
struct WindowAreas;
class QComboBox;
class QLabel;
class QWidget;

namespace gw::platform {
class UserPrompts;
}

class LanguageMenu : public QObject {
    Q_OBJECT
public:
    LanguageMenu(LanguageTexts& texts, gw::platform::UserPrompts& prompts, const WindowAreas& areas);

    QLabel* label() const { return label_; }
    QComboBox* list() const { return list_; }

    // At start: the language the settings name. The setting stays as it is
    // when English has to stand in for it.
    void start();
    void setLanguage(const QString& name);
    // The language whose texts are shown.
    const QString& languageName() const;

signals:
    // The window has the new texts; parts with texts of their own write them again.
    void languageChanged();

private:
    void fillList();
    void selectShownLanguage();
    void apply();
    void tellIfUnusable();

    LanguageTexts& texts_;
    gw::platform::UserPrompts& prompts_;
    QWidget* window_;
    QLabel* label_ = nullptr;
    QComboBox* list_ = nullptr;
};
