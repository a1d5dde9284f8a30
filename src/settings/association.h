#pragma once
// Makes this program the user's opener of .ico files the freedesktop way: a
// desktop entry in $XDG_DATA_HOME/applications (the installed entry's text
// with this program's real path, so it also stands in for an installed entry
// of the same name) and the default application for the icon MIME types in
// $XDG_CONFIG_HOME/mimeapps.list.
#include <filesystem>
#include <string>

#include "core/result.h"
#include "settings/xdg_dirs.h"

namespace gw::settings {

std::filesystem::path DesktopFilePath(const XdgDirs& dirs);   // <data>/applications/<app id>.desktop
std::filesystem::path MimeappsListPath(const XdgDirs& dirs);  // <config>/mimeapps.list

// The entry's Icon: the theme name when an icon theme folder the desktop
// searches ($XDG_DATA_HOME or $XDG_DATA_DIRS) has the icon; else the scalable
// icon installed beside the program, by its absolute path (a copy unpacked or
// built anywhere); else the theme name.
std::string DesktopIconFor(const std::filesystem::path& programPath, const XdgDirs& dirs);

// Writes the desktop entry (started as `<programPath> %f`) and then the
// defaults, so a default never names a missing entry. programPath is the
// absolute path of the running program. A file whose content would not change
// is not rewritten; running this twice leaves identical files. Never throws.
// A failure's message is one line for the user, what failed and where, e.g.
// "Cannot write /home/ann/.config/mimeapps.list: <the reason>": NotFound for
// no home folder (neither XDG variable nor $HOME gives an absolute folder),
// Unsupported for a program path a desktop entry cannot name, TooLarge for a
// mimeapps.list past any sane size; a mimeapps.list that cannot be read (a
// FIFO or folder in its place included) is left alone.
core::Status AssociateIcoFiles(const std::filesystem::path& programPath, const XdgDirs& dirs);
// The same for the user of this process, and then the desktop's MIME cache is
// refreshed where update-desktop-database is installed (its absence or
// failure is not an error: the entry and the defaults work without it).
core::Status AssociateIcoFiles(const std::filesystem::path& programPath, const GetEnv& getenv);

}  // namespace gw::settings
