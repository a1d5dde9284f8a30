#pragma once
// The font picker of the text tool: family, size, bold, italic, underline and
// strike-out from Qt's font chooser, with a text colour row beneath it.
// Enter accepts and Escape cancels from anywhere in the dialog.
#include <QDialog>
#include <QString>
#include <optional>

#include "core/color.h"
#include "platform/text_raster.h"

class QFontDialog;
class QPushButton;

struct FontPick {
    gw::platform::TextFont font;
    gw::core::Color color = 0;
    bool operator==(const FontPick&) const = default;
};

// The dialog's own words, from the current language.
struct FontDialogTexts {
    QString title;       // the window's caption ("Font")
    QString colorLabel;  // before the colour button ("Color:")
    QString colorTitle;  // the caption of the colour dialog behind it ("Text Color")
};

class TextFontDialog : public QDialog {
    Q_OBJECT
public:
    explicit TextFontDialog(const FontPick& start, QWidget* parent = nullptr, const FontDialogTexts& texts = {});

    FontPick pick() const;
    void setColor(gw::core::Color color);
    QFontDialog* fontChooser() const { return fonts_; }

    // Modal; nothing when the user cancels.
    static std::optional<FontPick> Choose(QWidget* parent, const FontPick& start, const FontDialogTexts& texts = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseColor();

    QFontDialog* fonts_ = nullptr;
    QPushButton* colorButton_ = nullptr;
    gw::core::Color color_ = 0;
    QString colorTitle_;
};
