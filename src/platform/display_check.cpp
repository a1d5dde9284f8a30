#include "platform/display_check.h"

#include <QGuiApplication>
#include <QScreen>

namespace gw::platform {

namespace {
const QString kProduct = QStringLiteral("Glyphwright");
}

std::optional<QString> CheckDisplay(const DisplayInfo& d) {
    if (d.width < 640 || d.height < 480)
        return kProduct + QStringLiteral(" requires a screen resolution of at least 640 x 480 pixels.\n\n"
                                         "Please adjust your screen resolution and try again.");
    if (d.depth <= 8)
        return kProduct + QStringLiteral(" requires at least high color mode.\n\n"
                                         "Please adjust your color mode and try again.");
    return std::nullopt;
}

DisplayInfo PrimaryDisplay() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    return {screen->size().width(), screen->size().height(), screen->depth()};
}

QString DisplayErrorTitle() { return kProduct + QStringLiteral(" - Error"); }

}  // namespace gw::platform
