#pragma once
// The editor's application style: the desktop's own style (or one given),
// with two changes:
// - The pictures of the tool bars' and menu bar's overflow buttons are loaded
//   when first drawn rather than when the buttons are made. Loading one probes
//   every image-format plug-in, and a menu bar makes its overflow button at
//   once, though the editor's menus fit its window.
// - The skin's buttons (tool buttons marked with kSkinButtonProperty) are drawn
//   here, flat on their panel and tinted in the skin's accent when the pointer
//   is over them, pressed or on. Drawn by the style sheet instead, each of the
//   thirty would be matched against its rules for every state as the window is
//   built. A skin rule that gives them a border still wins: the style sheet
//   then draws them itself.
#include <QProxyStyle>

namespace gw::platform {

class ApplicationStyle final : public QProxyStyle {
    Q_OBJECT
public:
    explicit ApplicationStyle(QStyle* base = nullptr);  // takes base; none: the desktop's

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    using QProxyStyle::polish;
    void polish(QWidget* widget) override;
};

}  // namespace gw::platform
