/*
 * Decides whether the screen can hold the editor and show enough colours, and words the refusal.
 * CheckDisplay needs the larger of the window's size and 640 x 480 device pixels turned into
 * window pixels. It reports any shortfall back in device pixels and tests the depth only once the
 * size passes. DisplayOf supplies the screen's figures, and the text functions fill [Texts]
 * entries with the product name.
 */
#include "platform/display_check.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "language/ini_file.h"

namespace gw::platform {

namespace {

const QString kProduct = QStringLiteral("Glyphwright");
constexpr QSize kLeastDevicePixels(640, 480);

QString Text(const gw::language::IniFile& words, const char* key) {
    return QString::fromStdString(words.value("Texts", key, ""));
}

// Both round up, and the tiny epsilon keeps an exact quotient from rising one pixel through float
// error. At ratio 1.5, 640 device pixels need 427 window pixels, which are reported back as 641.
int ToDevice(int pixels, double ratio) { return static_cast<int>(std::ceil(pixels * ratio - 1e-9)); }
int ToWindow(int devicePixels, double ratio) { return static_cast<int>(std::ceil(devicePixels / ratio - 1e-9)); }

}  // namespace

std::optional<DisplayProblem> CheckDisplay(const DisplayInfo& display, QSize windowSize) {
    // A zero or negative ratio counts as 1.
    const double ratio = display.pixelRatio > 0 ? display.pixelRatio : 1.0;
    const QSize needed = windowSize.expandedTo(
        QSize(ToWindow(kLeastDevicePixels.width(), ratio), ToWindow(kLeastDevicePixels.height(), ratio)));
    // Either dimension falling short is enough to refuse.
    if (display.available.width() < needed.width() || display.available.height() < needed.height())
        return DisplayProblem{DisplayProblem::Kind::TooSmall,
                              QSize(ToDevice(needed.width(), ratio), ToDevice(needed.height(), ratio))};
    if (display.depth <= 8) return DisplayProblem{DisplayProblem::Kind::TooFewColors, {}};
    return std::nullopt;
}

DisplayInfo DisplayOf(const QWidget* window) {
    const QScreen* screen = window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    // Without any screen the default DisplayInfo comes back; its area is smaller than any need, so
    // CheckDisplay reports TooSmall.
    if (screen == nullptr) return {};
    return {screen->availableGeometry().size(), screen->depth(), screen->devicePixelRatio()};
}

QString DisplayProblemText(const DisplayProblem& problem, const gw::language::IniFile& words) {
    if (problem.kind == DisplayProblem::Kind::TooSmall)
        return Text(words, "ScreenTooSmall")
                   .arg(kProduct)
                   .arg(problem.neededPixels.width())
                   .arg(problem.neededPixels.height()) +
               QStringLiteral("\n\n") + Text(words, "AdjustResolution");
    return Text(words, "TooFewColors").arg(kProduct) + QStringLiteral("\n\n") + Text(words, "AdjustColors");
}

QString DisplayErrorTitle(const gw::language::IniFile& words) { return Text(words, "ErrorTitle").arg(kProduct); }

}  // namespace gw::platform
