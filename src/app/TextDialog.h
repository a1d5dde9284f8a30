#pragma once
// The text tool's dialog: one line of text, the font it is drawn in and its
// colour. It is hidden, never destroyed, between uses, so the typed text and
// the font stay for the next press within the run; the colour is set anew by
// every press. Each showing applies the current language and the skin.
#include <QString>
#include <functional>
#include <optional>

#include "app/LocalizedDialog.h"
#include "app/TextFontDialog.h"
#include "core/color.h"
#include "platform/text_raster.h"

class QLineEdit;

struct TextChoice {
    QString text;
    gw::platform::TextFont font;
    gw::core::Color color = 0;
};

class TextDialog : public LocalizedDialog {
    Q_OBJECT
public:
    // The font picker behind cmdFont, with its texts in the current language.
    using ChooseFont = std::function<std::optional<FontPick>(QWidget* parent, const FontPick& current,
                                                             const FontDialogTexts& texts)>;

    // `chooseFont` empty: TextFontDialog::Choose.
    explicit TextDialog(DialogContext context, ChooseFont chooseFont = {}, QWidget* parent = nullptr);

    // Shows the dialog modally with `color` as the text colour. OK (or Enter in
    // the text box) gives the text, font and colour to draw with; Cancel, Escape
    // or closing the window give nothing.
    std::optional<TextChoice> ask(gw::core::Color color);

    TextChoice current() const;
    void setTextFont(const gw::platform::TextFont& font);

    void chooseFont();
    void ok();
    void cancel();

protected:
    void applyLanguageAndSkin() override;
    void prepareShowing() override;

private:
    void showTextStyle();

    ChooseFont chooseFont_;
    QLineEdit* textBox_ = nullptr;
    gw::platform::TextFont font_;
    gw::core::Color color_ = 0;
    // The language's start text as last applied; a text still equal to it
    // counts as untyped and follows a language change.
    QString startText_;
    bool shownBefore_ = false;
};
