#pragma once
// The desktop's list of recently used files (recently-used.xbel), which file
// dialogs and launchers of every desktop show.
#include <QString>
#include <optional>

namespace gw::platform {

// Puts `path` on top of the desktop's list for this user. The list is the
// desktop's convenience, not the user's document: a failure only comes back
// as words (nullopt on success), for whoever wants to log it.
std::optional<QString> AddToDesktopRecentList(const QString& path);

}  // namespace gw::platform
