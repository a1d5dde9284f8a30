#pragma once
#include <QString>
#include <optional>

namespace gw::platform {

struct DisplayInfo {
    int width = 0;
    int height = 0;
    int depth = 0;  // bits per pixel
};

// The reason the editor cannot run on this display, or nothing. The screen
// size is checked first; the colour depth only when the size passes.
std::optional<QString> CheckDisplay(const DisplayInfo& display);
DisplayInfo PrimaryDisplay();
QString DisplayErrorTitle();

}  // namespace gw::platform
