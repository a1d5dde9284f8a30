/*
 * Builds a fixed dark QPalette and installs it, with the Fusion style wrapped in ApplicationStyle,
 * only when the environment variable GLYPHWRIGHT_PALETTE is exactly "dark".
 */
#include "platform/palette_switch.h"

#include <QApplication>
#include <QStyleFactory>

#include "platform/application_style.h"

namespace gw::platform {

QPalette DarkPalette() {
    // The colours of a typical dark theme (Breeze Dark, Adwaita dark).
    const QColor window(0x2a, 0x2e, 0x32), base(0x1b, 0x1e, 0x20), text(0xfc, 0xfc, 0xfc), disabled(0x70, 0x77, 0x7f);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Light, QColor(0x40, 0x46, 0x4c));
    p.setColor(QPalette::Midlight, QColor(0x36, 0x3b, 0x40));
    p.setColor(QPalette::Mid, QColor(0x25, 0x28, 0x2b));
    p.setColor(QPalette::Dark, QColor(0x14, 0x16, 0x18));
    p.setColor(QPalette::Shadow, QColor(0x0d, 0x0e, 0x0f));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    p.setColor(QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
    p.setColor(QPalette::ToolTipText, text);
    // Placeholder text uses the same grey as disabled text.
    p.setColor(QPalette::PlaceholderText, disabled);
    // setColor without a group sets every group, so only these three text roles differ when
    // disabled; every other role looks the same in each group.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

void ApplyPaletteSwitch() {
    // The comparison is exact and case-sensitive, so "Dark" or an unset variable leaves the
    // desktop's style and palette in place.
    if (qgetenv("GLYPHWRIGHT_PALETTE") != "dark") return;
    // QApplication::setStyle takes ownership of the style object passed to it.
    QApplication::setStyle(new ApplicationStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setPalette(DarkPalette());
}

}  // namespace gw::platform
