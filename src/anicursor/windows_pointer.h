#pragma once
// Xcursor files turned back into Windows pointers, and the pointers of a
// desktop theme found by role.
#include <filesystem>
#include <optional>

#include "anicursor/ani_reader.h"
#include "anicursor/cursor_roles.h"
#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::anicursor {

struct WindowsPointerFile {
    iconfile::Bytes bytes;
    bool animated = false;  // an .ani rather than a .cur
};

// A still Xcursor file as a cursor (.cur) holding each of its sizes of up to
// 256 pixels a side at 32 bits, hot spots kept; an animated one as an .ani
// with one frame a step, each frame a cursor of every size's image of that
// step (a size with fewer steps starts over). The .ani plays at one rate: the
// mean delay of its steps. Sizes larger than 256 pixels are left out; a file
// holding only those, or more steps than `limits` lets ReadAni read back, is
// refused.
iconfile::Result<WindowsPointerFile> WindowsPointerFromXcursor(iconfile::ByteSpan data, const AniLimits& limits = {});

// The Xcursor file the theme in `themeDir` gives for `role`: the first of its
// name and other names present in themeDir/cursors, symbolic links followed
// only while they stay in that folder (a link leading anywhere else, or a
// cursors folder that is itself a link, is an error). Nothing when the theme
// gives none.
iconfile::Result<std::optional<iconfile::Bytes>> ReadThemePointer(const std::filesystem::path& themeDir,
                                                                   const CursorRole& role);

}  // namespace gw::anicursor
