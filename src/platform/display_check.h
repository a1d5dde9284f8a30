#pragma once
// The start-up check of the display: the screen must hold the main window
// and show more than 256 colours. Sizes are in the window's own
// (device-independent) pixels, so the check holds at any scaling.
#include <QSize>
#include <QString>
#include <optional>

class QWidget;

namespace gw::language {
class IniFile;
}

namespace gw::platform {

struct DisplayInfo {
    QSize available;          // the screen's usable area, in window pixels
    int depth = 0;            // bits per pixel
    double pixelRatio = 1.0;  // device pixels per window pixel (2 at 2x scaling)
};

struct DisplayProblem {
    enum class Kind { TooSmall, TooFewColors } kind = Kind::TooSmall;
    QSize neededPixels;  // TooSmall: the screen resolution the window needs, in device pixels
};

// Why the editor cannot run on `display` with a window of `windowSize`, or
// nothing. The size is checked first; the colour depth only when it passes.
// The window needs its own size and never less than 640 x 480 device pixels.
std::optional<DisplayProblem> CheckDisplay(const DisplayInfo& display, QSize windowSize);

// The screen `window` appears on (the primary one before it is shown).
DisplayInfo DisplayOf(const QWidget* window);

// The message box's text and title in the language of `words` ([Texts]).
QString DisplayProblemText(const DisplayProblem& problem, const gw::language::IniFile& words);
QString DisplayErrorTitle(const gw::language::IniFile& words);

}  // namespace gw::platform
