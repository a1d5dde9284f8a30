#pragma once
// The application icon for the windows (title bar, task bar, window switcher):
// the PNG renderings installed under share/icons/hicolor beside the data
// folder, the build tree included.
#include <QIcon>

namespace gw::platform {

// The sizes a window manager asks for (16 to 64 pixels).
QIcon ApplicationIcon();

}  // namespace gw::platform
