/*
 * Registers this program as the opener of icon files by writing two per-user files: its desktop
 * entry, then mimeapps.list with that entry as the default for kIcoMimeTypes. Each file passes
 * through WriteIfChanged, which writes only when the content differs and creates the folder first.
 * Every failure is turned by Failure into one "<what> <path>: <detail>" line with an ErrorKind.
 * The GetEnv overload works out the XDG folders, runs the XdgDirs overload and then refreshes the
 * desktop database, ignoring the result of that refresh.
 */
#include "settings/association.h"

#include <cstdint>
#include <exception>
#include <optional>

#include "core/atomic_replace.h"
#include "core/file_read.h"
#include "gw/project_info.h"
#include "settings/desktop_database.h"
#include "settings/desktop_entry.h"
#include "settings/make_directories.h"
#include "settings/mimeapps.h"

namespace gw::settings {
namespace {

// mimeapps.list is a short list of choices; anything larger is not one.
constexpr std::size_t kMaxMimeappsBytes = 4u << 20;

using core::ErrorKind;
using core::Status;

// "<what> <path>: <detail>", the line the user reads.
core::Error Failure(ErrorKind kind, const std::string& what, const std::filesystem::path& path, const std::string& detail) {
    std::string line = what;
    if (!path.empty()) line += " " + path.string();
    if (!detail.empty()) line += ": " + detail;
    return core::MakeError(kind, "", line);
}

// The content of a file in one string; the error of a file that is missing
// (NotFound), too large or unreadable.
core::Result<std::string> ReadText(const std::filesystem::path& path, std::size_t maxBytes) {
    core::Result<core::Bytes> bytes = core::ReadWholeFile(path, maxBytes);
    if (!bytes) return bytes.error();
    return std::string(bytes->begin(), bytes->end());
}

// current: the file's present content, nullopt when there is none to keep.
Status WriteIfChanged(const std::filesystem::path& path, const std::string& content,
                      const std::optional<std::string>& current) {
    // A std::optional compared with a string is never equal while it is empty, so a file that
    // could not be read is always written.
    if (current == content) return {};
    // The folder is made before the write, so a fresh home without applications/ or .config/ still
    // works.
    if (Status made = MakeDirectories(path.parent_path()); !made)
        return Failure(made.error().kind, "Cannot create the folder", made.error().field, made.error().reason);
    const auto* data = reinterpret_cast<const std::uint8_t*>(content.data());
    // The write goes through WriteFileAtomically, so readers see either the old content or the new
    // content.
    if (Status written = core::WriteFileAtomically(path, core::ByteSpan(data, content.size())); !written)
        return Failure(written.error().kind, "Cannot write", path, written.error().message());
    return {};
}

Status WriteDesktopEntry(const std::filesystem::path& path, const std::string& content) {
    // The entry is wholly ours: whatever is there (or unreadable) is replaced.
    core::Result<std::string> old = ReadText(path, content.size());
    std::optional<std::string> current;
    if (old) current = std::move(old).value();
    return WriteIfChanged(path, content, current);
}

Status WriteDefaults(const std::filesystem::path& path) {
    core::Result<std::string> old = ReadText(path, kMaxMimeappsBytes);
    // Reported on its own so the user learns the list is oversized rather than unreadable.
    if (!old && old.error().kind == ErrorKind::TooLarge)
        return Failure(ErrorKind::TooLarge, "Too large to be a list of default applications:", path, "");
    // Any read error other than a missing file stops here, leaving mimeapps.list untouched.
    if (!old && old.error().kind != ErrorKind::NotFound)
        return Failure(old.error().kind, "Cannot read", path, old.error().message());
    // A missing list reads as empty text, so WithDefaultApplication builds a new one from nothing.
    const std::string text = old ? old.value() : std::string();
    std::string updated = WithDefaultApplication(text, DesktopFileName(), kIcoMimeTypes);
    std::optional<std::string> current;
    if (old) current = std::move(old).value();
    return WriteIfChanged(path, updated, current);
}

// The error_code overload does not throw; a path that cannot be examined counts as not a file.
bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

std::filesystem::path DesktopFilePath(const XdgDirs& dirs) {
    return dirs.dataHome / "applications" / DesktopFileName();
}

std::string DesktopIconFor(const std::filesystem::path& programPath, const XdgDirs& dirs) {
    const std::string name(project::kAppId);
    const std::filesystem::path scalable = std::filesystem::path("icons/hicolor/scalable/apps") / (name + ".svg");
    // Searched in the desktop's own order, $XDG_DATA_HOME first and then each folder of
    // $XDG_DATA_DIRS.
    std::vector<std::filesystem::path> searched{dirs.dataHome};
    searched.insert(searched.end(), dirs.dataDirs.begin(), dirs.dataDirs.end());
    for (const auto& dir : searched)
        if (IsFile(dir / scalable)) return name;
    // Going to ".." from the data folder reaches its parent, where the icons/hicolor tree is
    // looked for beside the data folder.
    const std::filesystem::path beside =
        (programPath.parent_path() / std::string(project::kDataDirFromBin) / ".." / scalable).lexically_normal();
    // programPath is only checked for being absolute later, in AssociateIcoFiles, so a relative
    // result is refused here and the theme name is used instead.
    if (beside.is_absolute() && IsFile(beside)) return beside.string();
    return name;
}

std::filesystem::path MimeappsListPath(const XdgDirs& dirs) { return dirs.configHome / "mimeapps.list"; }

Status AssociateIcoFiles(const std::filesystem::path& programPath, const XdgDirs& dirs) {
    constexpr const char* kCannotName = "Cannot name this program in a desktop entry";
    try {
        // The Exec line must start the program from any working folder, so a relative path cannot
        // be named.
        if (!programPath.is_absolute()) return Failure(ErrorKind::Unsupported, kCannotName, programPath, "not an absolute path");
        // native() passes the path's bytes unchanged; DesktopEntry refuses bytes that are not
        // UTF-8 and any control character.
        auto entry = DesktopEntry(programPath.native(), DesktopIconFor(programPath, dirs));
        if (!entry)
            return Failure(ErrorKind::Unsupported, kCannotName, programPath, "holds a control character or is not UTF-8");
        // The entry goes first and a failure stops here, so the defaults are written only when the
        // entry they name exists.
        if (Status written = WriteDesktopEntry(DesktopFilePath(dirs), *entry); !written) return written;
        return WriteDefaults(MimeappsListPath(dirs));
    } catch (const std::exception& e) {  // allocation failure in path or string handling
        // The path is empty, so the message is "Cannot write: " followed by the exception text.
        return Failure(ErrorKind::SystemFailure, "Cannot write", {}, e.what());
    }
}

Status AssociateIcoFiles(const std::filesystem::path& programPath, const GetEnv& getenv) {
    constexpr const char* kNoHome = "Cannot find the home folder";
    std::optional<XdgDirs> dirs;
    try {
        // A throw while working out the folders is reported as no home folder, like a nullopt
        // result.
        dirs = ResolveXdgDirs(getenv);
    } catch (const std::exception& e) {
        return Failure(ErrorKind::NotFound, kNoHome, {}, e.what());
    }
    if (!dirs) return Failure(ErrorKind::NotFound, kNoHome, {}, "HOME is not an absolute path");
    // The database refresh runs only after both files were written.
    if (Status done = AssociateIcoFiles(programPath, *dirs); !done) return done;
    (void)RefreshDesktopDatabase(dirs->dataHome / "applications", getenv);
    return {};
}

}  // namespace gw::settings
