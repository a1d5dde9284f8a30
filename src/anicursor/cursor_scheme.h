#pragma once
// Windows pointer schemes as their install.inf files describe them:
//
//   [Scheme.Reg]
//   HKCU,"Control Panel\Cursors\Schemes","%SCHEME_NAME%",,"%10%\%CUR_DIR%\%pointer%,%10%\%CUR_DIR%\%help%,..."
//   [Strings]
//   SCHEME_NAME = "Name"
//   pointer     = "pointer.cur"
//
// The Schemes value lists a file per role in the order of WindowsCursorRoles
// (15 roles, 17 on newer systems); each ends in a %KEY% of [Strings] (or a
// plain name) naming a file beside install.inf. Schemes spell their keys
// variously; the order, not the key, tells the role. Without a Schemes line
// the [Strings] keys are taken by their usual names.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::anicursor {

struct WindowsCursorRole {
    std::string_view registryName;  // the value under HKCU\Control Panel\Cursors ("Arrow")
    std::string_view schemeKey;     // the [Strings] key written for it ("pointer")
    // Other [Strings] keys real schemes use for it, lower case, most specific first.
    std::vector<std::string_view> otherKeys;
    // The desktop theme roles it stands for; the first is the one read back.
    // Empty for roles the desktop has no pointer for (handwriting, up arrow, pin, person).
    std::vector<std::string_view> themeRoles;
};

// In the order of the Schemes value.
std::span<const WindowsCursorRole> WindowsCursorRoles();

// The largest install.inf read: real ones are a few kilobytes.
constexpr std::uint64_t kMaxSchemeInfBytes = std::uint64_t{1} << 20;

struct SchemeEntry {
    const WindowsCursorRole* role = nullptr;
    std::string fileName;  // a plain name in install.inf's folder
};

struct CursorScheme {
    // The scheme's name as the Schemes line gives it (without one, SCHEME_NAME
    // of [Strings]); empty when none.
    std::string name;
    std::vector<SchemeEntry> entries;  // the roles given, in role order
};

// Reads install.inf (ANSI/UTF-8, or UTF-16 with its byte-order mark). Refuses
// a file without a scheme, and an entry whose file name is not a plain name
// in install.inf's folder ("." or "..", or holding a '/', '\', a control
// character or another character Windows refuses in names: <>:"|?*), naming
// the entry.
iconfile::Result<CursorScheme> ParseCursorSchemeInf(iconfile::ByteSpan text);

// install.inf for `scheme` with the standard sections ([Version],
// [DefaultInstall], [DestinationDirs], [Scheme.Reg], [Scheme.Cur], [Strings])
// and Windows line ends; Windows' Install installs the files into
// %WINDIR%\Cursors\NAME and lists the scheme under its name. Characters
// Windows forbids in folder names are replaced in the name.
std::string CursorSchemeInfText(const CursorScheme& scheme);

}  // namespace gw::anicursor
