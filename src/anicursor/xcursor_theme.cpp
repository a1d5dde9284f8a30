#include "anicursor/xcursor_theme.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "core/atomic_replace.h"

namespace gw::anicursor {
namespace {

namespace fs = std::filesystem;
using iconfile::MakeError;
using iconfile::Status;

constexpr fs::perms kFolderMode = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms kFileMode =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;

Status SetMode(const fs::path& path, fs::perms mode) {
    std::error_code ec;
    fs::permissions(path, mode, fs::perm_options::replace, ec);
    if (ec) return MakeError(path.string(), "cannot set permissions: " + ec.message());
    return {};
}

// The folder (and any missing parents), given kFolderMode when `always` or
// when it is new.
Status MakeFolder(const fs::path& path, bool always) {
    std::error_code ec;
    const bool existed = fs::is_directory(path, ec);
    if (!existed && (!fs::create_directories(path, ec) || ec)) {
        return MakeError(path.string(), "cannot create the folder: " + (ec ? ec.message() : "a file has that name"));
    }
    return always || !existed ? SetMode(path, kFolderMode) : Status{};
}

// A regular file replaced completely; a link of that name is replaced by the
// file rather than followed, so an older theme's link never makes this write
// into the file it pointed at.
Status WriteThemeFile(const fs::path& path, iconfile::ByteSpan bytes) {
    std::error_code ec;
    if (fs::is_symlink(path, ec) && !fs::remove(path, ec)) {
        return MakeError(path.string(), "cannot replace the link: " + ec.message());
    }
    if (Status s = core::WriteFileAtomically(path, bytes); !s) return MakeError(path.string(), s.error().message());
    return SetMode(path, kFileMode);
}

// `link` made a symbolic link to the file name `target` in the same folder,
// replacing what was there (a file or link, never a folder) in one rename.
Status LinkAlias(const fs::path& link, const std::string& target) {
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(link, ec))) return MakeError(link.string(), "is a folder");
    const fs::path temp = link.parent_path() / ("." + link.filename().string() + ".tmp" + std::to_string(::getpid()));
    fs::remove(temp, ec);
    if (::symlink(target.c_str(), temp.c_str()) != 0) {
        return MakeError(link.string(), std::string("cannot create the link: ") + std::strerror(errno));
    }
    if (::rename(temp.c_str(), link.c_str()) != 0) {
        const int err = errno;
        fs::remove(temp, ec);
        return MakeError(link.string(), std::string("cannot replace it with a link: ") + std::strerror(err));
    }
    return {};
}

}  // namespace

Status CheckThemeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return MakeError("theme name", "'" + std::string(name) + "' cannot name a folder");
    const bool bad = std::any_of(name.begin(), name.end(), [](char c) {
        return c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    if (bad) return MakeError("theme name", "'" + std::string(name) + "' holds '/' or a control character");
    return {};
}

std::string ThemeIndexText(std::string_view name) {
    return "[Icon Theme]\nName=" + std::string(name) + "\nComment=Pointer theme made with Glyphwright\n";
}

Status WriteXcursorTheme(const fs::path& dir, std::string_view name, std::span<const ThemeCursor> cursors) {
    if (Status s = CheckThemeName(name); !s) return s;
    for (std::size_t i = 0; i < cursors.size(); ++i) {
        if (cursors[i].role == nullptr) return MakeError("role", "missing");
        for (std::size_t j = 0; j < i; ++j) {
            if (cursors[j].role == cursors[i].role) {
                return MakeError("role " + std::string(cursors[i].role->name), "given more than once");
            }
        }
    }
    if (Status s = MakeFolder(dir, false); !s) return s;
    const fs::path theme = dir / std::string(name);
    const fs::path folder = theme / "cursors";
    for (const fs::path& f : {theme, folder}) {
        if (Status s = MakeFolder(f, true); !s) return s;
    }
    for (const ThemeCursor& cursor : cursors) {
        const std::string file(cursor.role->name);
        if (Status s = WriteThemeFile(folder / file, cursor.xcursorFile); !s) return s;
        for (const std::string_view alias : cursor.role->aliases) {
            if (Status s = LinkAlias(folder / std::string(alias), file); !s) return s;
        }
    }
    const std::string index = ThemeIndexText(name);
    return WriteThemeFile(theme / "index.theme",
                          iconfile::ByteSpan(reinterpret_cast<const std::uint8_t*>(index.data()), index.size()));
}

}  // namespace gw::anicursor
