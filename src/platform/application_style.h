#pragma once
// The editor's application style: the desktop's own style (or one given),
// except that the pictures of the tool bars' and menu bar's overflow buttons
// are loaded when first drawn rather than when the buttons are made. Loading
// one probes every image-format plug-in, and a menu bar makes its overflow
// button at once, though the editor's menus fit its window.
#include <QProxyStyle>

namespace gw::platform {

class ApplicationStyle final : public QProxyStyle {
    Q_OBJECT
public:
    explicit ApplicationStyle(QStyle* base = nullptr);  // takes base; none: the desktop's

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace gw::platform
