#pragma once
// The user guide, opened in the desktop's web browser.
#include <QString>

namespace gw::platform {

// Asks the desktop to open the guide at `path` (HelpPath() when empty).
// False when the file is missing or the desktop refused (no browser); the
// caller tells the user.
bool OpenHelp(const QString& path = {});

}  // namespace gw::platform
