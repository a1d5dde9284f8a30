#pragma once
// The palette: sixteen colour boxes, the left and right colours the mouse
// buttons paint with, the transparent colour with its Change button, and
// More Colors. For images that keep alpha the two colours carry an alpha,
// set in the alpha fields beside them or in the colour dialog, and a clear
// swatch paints fully transparent pixels. A press on a box hands its colour to the pressed button's
// colour; moving over the colour controls shows the colour read-out.
#include <QObject>

#include "core/color.h"

class LanguageTexts;
struct WindowAreas;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class QWidget;

namespace gw::platform {
class UserPrompts;
}
namespace gw::tools {
class EditSession;
}

class PalettePanel : public QObject {
    Q_OBJECT
public:
    PalettePanel(gw::tools::EditSession& session, gw::platform::UserPrompts& prompts, const LanguageTexts& texts,
                 const WindowAreas& areas);

    // Its rows: the caption, the boxes with the left and right colours, the
    // transparent colour, and the two buttons.
    void addTo(QVBoxLayout* column);

    gw::core::Color leftColor() const;
    gw::core::Color rightColor() const;
    // More Colors for button value `button` (1 left; 0, from the keyboard, or any other: right).
    void chooseMoreColor(int button);
    // Change: a new transparent colour; the pixels keep theirs.
    void changeTransparentColor();
    // The transparent colour's label in the current language, once it was changed.
    void applyTexts();

signals:
    // The pointer is over a colour control showing `value`.
    void colorHovered(long long value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showColors();
    // The alpha of button value `button`'s colour (images that keep alpha).
    void setColorAlpha(int button, int alpha);

    gw::tools::EditSession& session_;
    gw::platform::UserPrompts& prompts_;
    const LanguageTexts& texts_;
    QWidget* window_;
    QWidget* boxes_ = nullptr;
    QWidget* left_ = nullptr;
    QWidget* right_ = nullptr;
    QWidget* transparent_ = nullptr;
    QLabel* transparentLabel_ = nullptr;
    QPushButton* moreColors_ = nullptr;
    QPushButton* change_ = nullptr;
    QWidget* current_ = nullptr;
    QLabel* alphaLabel_ = nullptr;
    QSpinBox* leftAlpha_ = nullptr;
    QSpinBox* rightAlpha_ = nullptr;
    QWidget* clear_ = nullptr;
    bool transparentChanged_ = false;
    bool moreByMouse_ = false;
};
