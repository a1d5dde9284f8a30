#pragma once
// The text tool's dialog: one line of text, the font it is drawn in and its
// colour. It is hidden, never destroyed, between uses, so the typed text and
// the font stay for the next press within the run; the colour is set anew by
// every press. Each showing applies the current language and the skin.
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "app/TextFontDialog.h"
#include "core/color.h"
#include "platform/text_raster.h"

class QLineEdit;
class QPushButton;

struct TextChoice {
    QString text;
    gw::platform::TextFont font;
    gw::core::Color color = 0;
};

class Form4 : public QDialog {
    Q_OBJECT
public:
    struct Hooks {
        // Gives the window the texts of the current language (ApplyLanguage
        // with the current file); run at each showing.
        std::function<void(QWidget* window)> applyLanguage;
        // The skin's style sheet, applied at each showing (none: left as it is).
        std::function<QString()> styleSheet;
        // The font picker behind cmdFont; TextFontDialog::choose when empty.
        std::function<std::optional<FontPick>(QWidget* parent, const FontPick& current)> chooseFont;
    };

    explicit Form4(Hooks hooks, QWidget* parent = nullptr);

    // Shows the dialog modally with `color` as the text colour. OK (or Enter in
    // the text box) gives the text, font and colour to draw with; Cancel, Escape
    // or closing the window give nothing.
    std::optional<TextChoice> ask(gw::core::Color color);

    TextChoice current() const;
    void setTextFont(const gw::platform::TextFont& font);

    void cmdFont_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showTextStyle();

    Hooks hooks_;
    QLineEdit* Text1_ = nullptr;
    QPushButton* cmdFont_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    gw::platform::TextFont font_;
    gw::core::Color color_ = 0;
    // The language's start text as last applied; a text still equal to it
    // counts as untyped and follows a language change.
    QString startText_;
    bool shownBefore_ = false;
};
