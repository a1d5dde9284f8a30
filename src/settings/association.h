#pragma once
// Makes this program the user's opener of .ico files the freedesktop way: a
// desktop entry in $XDG_DATA_HOME/applications and the default application
// for the icon MIME types in $XDG_CONFIG_HOME/mimeapps.list.
#include <filesystem>
#include <optional>
#include <string>

#include "settings/xdg_dirs.h"

namespace gw::settings {

enum class AssociationErrc {
    NoHomeDirectory,       // neither XDG variable nor $HOME gives an absolute folder
    InvalidProgramPath,    // not absolute, or not representable in a desktop entry
    CannotCreateDirectory,
    CannotReadFile,        // an existing mimeapps.list that cannot be read is left alone
    FileTooLarge,          // an existing mimeapps.list past any sane size is left alone
    CannotWriteFile,
};

struct AssociationError {
    AssociationErrc code;
    std::filesystem::path path;  // the file or folder concerned, when there is one
    std::string detail;
};

std::filesystem::path DesktopFilePath(const XdgDirs& dirs);   // <data>/applications/glyphwright.desktop
std::filesystem::path MimeappsListPath(const XdgDirs& dirs);  // <config>/mimeapps.list

// Writes the desktop entry (started as `<programPath> /open %f`) and then the
// defaults, so a default never names a missing entry. programPath is the
// absolute path of the running program. A file whose content would not change
// is not rewritten; running this twice leaves identical files. nullopt on
// success; never throws.
std::optional<AssociationError> AssociateIcoFiles(const std::filesystem::path& programPath, const XdgDirs& dirs);
std::optional<AssociationError> AssociateIcoFiles(const std::filesystem::path& programPath, const GetEnv& getenv);

}  // namespace gw::settings
