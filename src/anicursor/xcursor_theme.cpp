/*
 * Writes a desktop cursor theme into a folder the user picks, acting through descriptors relative
 * to that opened folder. WriteXcursorTheme checks the name, the Inherits list and the roles, opens
 * the themes folder, and then takes one of two paths. A name that is not present goes through
 * WriteNewTheme, which builds the theme in a hidden temporary folder beside it and renames it in
 * without replacing anything. An existing entry goes through UpdateTheme, which writes into it in
 * place. Both paths stage through FolderStage in WriteThemeInto, committing the cursor files
 * before index.theme, and on failure they try to remove what this call made.
 */
#include "anicursor/xcursor_theme.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>  // renameat2
#include <string>

#include "anicursor/folder_stage.h"
#include "core/system_error.h"

namespace gw::anicursor {
namespace {

namespace fs = std::filesystem;
using iconfile::ErrorKind;
using iconfile::MakeError;
using iconfile::Status;

constexpr unsigned kFolderMode = 0755;
constexpr unsigned kFileMode = 0644;

// Closes a descriptor at the end of a scope.
struct Descriptor {
    // -1 means no descriptor is held.
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The folder the theme goes in (and any missing parents, new ones 0755),
// opened. The user named it, so a link there is followed; its mode is kept.
Status OpenThemesFolder(const fs::path& dir, Descriptor& out) {
    std::error_code ec;
    // is_directory follows links, so a link to a folder counts as the folder.
    if (!fs::is_directory(dir, ec)) {
        // The name was not a folder, so false from create_directories with no error code means
        // something other than a folder holds the name.
        if (!fs::create_directories(dir, ec) || ec) {
            return MakeError(dir.string(), "cannot create the folder: " + (ec ? ec.message() : "a file has that name"));
        }
        // Only the folder named by dir gets its mode replaced here, so the umask cannot narrow it.
        fs::permissions(dir, static_cast<fs::perms>(kFolderMode), fs::perm_options::replace, ec);
        if (ec) return MakeError(dir.string(), "cannot set permissions: " + ec.message());
    }
    // O_DIRECTORY fails on anything but a folder. Every later step is relative to this descriptor,
    // so it acts on this folder even if the path is renamed meanwhile.
    out.fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (out.fd < 0) return core::SystemError("cannot open the folder " + dir.string(), errno);
    return {};
}

// Stages the theme's files in `themeFd` and its cursors/ folder: pointer
// files, their links, and index.theme last, so a theme is complete once its
// index appears.
Status WriteThemeInto(int themeFd, const fs::path& shownAs, std::string_view name, std::string_view inherits,
                      std::span<const ThemeCursor> cursors, bool& cursorsCreated) {
    const fs::path cursorsShown = shownAs / "cursors";
    // The result carries the descriptor and whether the folder was made by this call. The
    // Descriptor below takes ownership, so it is closed on every return.
    auto opened = OpenOwnFolder(themeFd, "cursors", cursorsShown.string(), kFolderMode);
    if (!opened) return opened.error();
    Descriptor cursorsFd{opened->fd};
    cursorsCreated = opened->created;
    FolderStage pointers(cursorsFd.fd, cursorsShown.string());
    for (const ThemeCursor& cursor : cursors) {
        // Each role's file is named after the role, and each alias is staged as a link to that
        // file name.
        const std::string file(cursor.role->name);
        if (Status s = pointers.addFile(file, cursor.xcursorFile, kFileMode); !s) return s;
        for (const std::string_view alias : cursor.role->aliases) {
            if (Status s = pointers.addLink(std::string(alias), file); !s) return s;
        }
    }
    FolderStage index(themeFd, shownAs.string());
    const std::string text = ThemeIndexText(name, inherits);
    if (Status s = index.addFile("index.theme", iconfile::ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()),
                                                                   text.size()),
                                 kFileMode);
        !s)
        return s;
    // If this commit fails, index.theme is never committed, so a theme folder left behind has no
    // index.
    if (Status s = pointers.commit(); !s) return s;
    return index.commit();
}

// The entries a failed new theme folder may hold, removed with it.
void RemoveNewTheme(int dirFd, const std::string& folderName, std::span<const ThemeCursor> cursors) {
    // O_NOFOLLOW stops a link put at these names from being followed. If the folder cannot be
    // opened, there is nothing to clean.
    Descriptor themeFd{::openat(dirFd, folderName.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    if (themeFd.fd < 0) return;
    Descriptor cursorsFd{::openat(themeFd.fd, "cursors", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    if (cursorsFd.fd >= 0) {
        // Only names of this call's roles and aliases are unlinked, and their errors are ignored,
        // so the cursors folder is removed below only if nothing else is in it.
        for (const ThemeCursor& cursor : cursors) {
            ::unlinkat(cursorsFd.fd, std::string(cursor.role->name).c_str(), 0);
            for (const std::string_view alias : cursor.role->aliases) ::unlinkat(cursorsFd.fd, std::string(alias).c_str(), 0);
        }
    }
    ::unlinkat(themeFd.fd, "cursors", AT_REMOVEDIR);
    ::unlinkat(themeFd.fd, "index.theme", 0);
    ::unlinkat(dirFd, folderName.c_str(), AT_REMOVEDIR);
}

// A theme of a name not yet taken: made complete in a temporary folder and
// renamed into place, so the name shows a whole theme or nothing.
Status WriteNewTheme(int dirFd, const fs::path& dir, const std::string& name, std::string_view inherits,
                     std::span<const ThemeCursor> cursors) {
    // For example, theme "Ocean" in process 4242 gives ".Ocean.tmp4242". The leading dot hides it,
    // and the process id keeps concurrent runs apart.
    const std::string temp = "." + name.substr(0, 200) + ".tmp" + std::to_string(::getpid());
    ::unlinkat(dirFd, temp.c_str(), AT_REMOVEDIR);  // an empty one left by this process id before
    // If the leftover folder above was not empty, it survives the unlinkat and is refused just
    // below.
    auto opened = OpenOwnFolder(dirFd, temp, (dir / temp).string(), kFolderMode);
    if (!opened) return opened.error();
    Status status;
    {
        Descriptor themeFd{opened->fd};
        // The return skips the cleanup at the end, so a folder this call did not make is never
        // emptied.
        if (!opened->created) {
            status = MakeError(ErrorKind::SystemFailure, (dir / temp).string(), "already exists; it is left alone");
            return status;
        }
        bool cursorsCreated = false;
        status = WriteThemeInto(themeFd.fd, dir / name, name, inherits, cursors, cursorsCreated);
        // RENAME_NOREPLACE makes the rename fail with EEXIST instead of replacing a theme that
        // appeared at the name while this one was written.
        if (status && ::renameat2(dirFd, temp.c_str(), dirFd, name.c_str(), RENAME_NOREPLACE) != 0) {
            const int err = errno;
            status = err == EEXIST ? MakeError(ErrorKind::SystemFailure, (dir / name).string(), "appeared while the theme was written; it is left alone")
                                   : core::SystemError("cannot rename the theme folder into " + (dir / name).string(), err);
        }
    }
    // themeFd was closed when the block ended. The cleanup reopens the temporary folder by name.
    if (!status) RemoveNewTheme(dirFd, temp, cursors);
    return status;
}

// An existing theme folder of the user's, updated: every file is written in
// full before any replaces its old one, and a cursors/ folder made here is
// removed again when that fails.
Status UpdateTheme(int dirFd, const fs::path& dir, const std::string& name, std::string_view inherits,
                   std::span<const ThemeCursor> cursors) {
    const fs::path shownAs = dir / name;
    // Any refusal from OpenOwnFolder is returned unchanged, and nothing in the folder is touched.
    auto opened = OpenOwnFolder(dirFd, name, shownAs.string(), kFolderMode);
    if (!opened) return opened.error();
    Descriptor themeFd{opened->fd};
    bool cursorsCreated = false;
    Status status = WriteThemeInto(themeFd.fd, shownAs, name, inherits, cursors, cursorsCreated);
    // AT_REMOVEDIR removes the folder only while it is empty, and only a cursors folder made by
    // this call is tried.
    if (!status && cursorsCreated) ::unlinkat(themeFd.fd, "cursors", AT_REMOVEDIR);
    return status;
}

}  // namespace

// Bytes from 0x80 up pass, so UTF-8 names are accepted. "a/b" and a name holding a tab are
// refused.
Status CheckThemeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return MakeError("theme name", "'" + std::string(name) + "' cannot name a folder");
    const bool bad = std::any_of(name.begin(), name.end(), [](char c) {
        return c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    if (bad) return MakeError("theme name", "'" + std::string(name) + "' holds '/' or a control character");
    return {};
}

// Items are not trimmed. "a,,b" and a trailing comma give an empty item, which is refused, and "a,
// b" checks " b" with its space.
Status CheckInheritedThemes(std::string_view inherits, std::string_view name) {
    if (inherits.empty()) return MakeError("inherited theme", "no theme is named");
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = inherits.find(',', start);
        const std::string_view one = inherits.substr(start, comma == std::string_view::npos ? inherits.npos : comma - start);
        // The inner reason is kept under the subject "inherited theme".
        if (Status s = CheckThemeName(one); !s) return MakeError("inherited theme", s.error().reason);
        if (one == name) return MakeError("inherited theme", "the theme '" + std::string(name) + "' cannot inherit itself");
        if (comma == std::string_view::npos) return {};
        start = comma + 1;
    }
}

// For "Ocean" inheriting "default", this gives four lines: the [Icon Theme] header, Name=Ocean,
// the Comment line and Inherits=default.
std::string ThemeIndexText(std::string_view name, std::string_view inherits) {
    return "[Icon Theme]\nName=" + std::string(name) + "\nComment=Pointer theme made with Glyphwright\nInherits=" +
           std::string(inherits) + "\n";
}

Status WriteXcursorTheme(const fs::path& dir, std::string_view name, std::span<const ThemeCursor> cursors,
                         std::string_view inherits) {
    if (Status s = CheckThemeName(name); !s) return s;
    if (Status s = CheckInheritedThemes(inherits, name); !s) return s;
    // Each role is compared by pointer with every earlier one. Null is checked first, so the
    // dereference in the message never meets an earlier null.
    for (std::size_t i = 0; i < cursors.size(); ++i) {
        if (cursors[i].role == nullptr) return MakeError("role", "missing");
        for (std::size_t j = 0; j < i; ++j) {
            if (cursors[j].role == cursors[i].role) {
                return MakeError("role " + std::string(cursors[i].role->name), "given more than once");
            }
        }
    }
    Descriptor dirFd;
    if (Status s = OpenThemesFolder(dir, dirFd); !s) return s;
    const std::string folderName(name);
    struct stat st {};
    // AT_SYMLINK_NOFOLLOW makes a link at the name count as existing, so it goes to UpdateTheme
    // rather than being replaced by the rename. Any error other than ENOENT stops here.
    if (::fstatat(dirFd.fd, folderName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) return core::SystemError("cannot look at " + (dir / folderName).string(), errno);
        return WriteNewTheme(dirFd.fd, dir, folderName, inherits, cursors);
    }
    return UpdateTheme(dirFd.fd, dir, folderName, inherits, cursors);
}

}  // namespace gw::anicursor
