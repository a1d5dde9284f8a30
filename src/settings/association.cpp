#include "settings/association.h"

#include <exception>

#include "gw/project_info.h"
#include "settings/desktop_database.h"
#include "settings/desktop_entry.h"
#include "settings/file_io.h"
#include "settings/mimeapps.h"

namespace gw::settings {
namespace {

// mimeapps.list is a short list of choices; anything larger is not one.
constexpr std::size_t kMaxMimeappsBytes = 4u << 20;

AssociationError FromFileError(AssociationErrc code, FileError e) {
    return AssociationError{code, std::move(e.path), std::move(e.detail)};
}

// current: the file's present content, nullopt when there is none to keep.
std::optional<AssociationError> WriteIfChanged(const std::filesystem::path& path, const std::string& content,
                                               const std::optional<std::string>& current) {
    if (current == content) return std::nullopt;
    if (auto e = MakeDirectories(path.parent_path())) return FromFileError(AssociationErrc::CannotCreateDirectory, *e);
    if (auto e = ReplaceFileAtomically(path, content)) return FromFileError(AssociationErrc::CannotWriteFile, *e);
    return std::nullopt;
}

std::optional<AssociationError> WriteDesktopEntry(const std::filesystem::path& path, const std::string& content) {
    // The entry is wholly ours: whatever is there (or unreadable) is replaced.
    ReadResult old = ReadSmallFile(path, content.size());
    std::optional<std::string> current;
    if (old.status == ReadResult::Status::Ok) current = std::move(old.content);
    return WriteIfChanged(path, content, current);
}

std::optional<AssociationError> WriteDefaults(const std::filesystem::path& path) {
    ReadResult old = ReadSmallFile(path, kMaxMimeappsBytes);
    switch (old.status) {
    case ReadResult::Status::Ok:
    case ReadResult::Status::Missing: break;
    case ReadResult::Status::TooLarge: return AssociationError{AssociationErrc::FileTooLarge, path, {}};
    case ReadResult::Status::Failed: return AssociationError{AssociationErrc::CannotReadFile, path, old.detail};
    }
    std::string updated = WithDefaultApplication(old.content, DesktopFileName(), kIcoMimeTypes);
    std::optional<std::string> current;
    if (old.status == ReadResult::Status::Ok) current = std::move(old.content);
    return WriteIfChanged(path, updated, current);
}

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
    std::vector<std::filesystem::path> searched{dirs.dataHome};
    searched.insert(searched.end(), dirs.dataDirs.begin(), dirs.dataDirs.end());
    for (const auto& dir : searched)
        if (IsFile(dir / scalable)) return name;
    const std::filesystem::path beside =
        (programPath.parent_path() / std::string(project::kDataDirFromBin) / ".." / scalable).lexically_normal();
    if (beside.is_absolute() && IsFile(beside)) return beside.string();
    return name;
}

std::filesystem::path MimeappsListPath(const XdgDirs& dirs) { return dirs.configHome / "mimeapps.list"; }

std::optional<AssociationError> AssociateIcoFiles(const std::filesystem::path& programPath, const XdgDirs& dirs) {
    try {
        if (!programPath.is_absolute())
            return AssociationError{AssociationErrc::InvalidProgramPath, programPath, "not an absolute path"};
        auto entry = DesktopEntry(programPath.native(), DesktopIconFor(programPath, dirs));
        if (!entry)
            return AssociationError{AssociationErrc::InvalidProgramPath, programPath,
                                    "holds a control character or is not UTF-8"};
        if (auto e = WriteDesktopEntry(DesktopFilePath(dirs), *entry)) return e;
        return WriteDefaults(MimeappsListPath(dirs));
    } catch (const std::exception& e) {  // allocation failure in path or string handling
        return AssociationError{AssociationErrc::CannotWriteFile, {}, e.what()};
    }
}

std::optional<AssociationError> AssociateIcoFiles(const std::filesystem::path& programPath, const GetEnv& getenv) {
    std::optional<XdgDirs> dirs;
    try {
        dirs = ResolveXdgDirs(getenv);
    } catch (const std::exception& e) {
        return AssociationError{AssociationErrc::NoHomeDirectory, {}, e.what()};
    }
    if (!dirs) return AssociationError{AssociationErrc::NoHomeDirectory, {}, "HOME is not an absolute path"};
    if (auto e = AssociateIcoFiles(programPath, *dirs)) return e;
    (void)RefreshDesktopDatabase(dirs->dataHome / "applications", getenv);
    return std::nullopt;
}

std::string Describe(const AssociationError& error) {
    std::string what;
    switch (error.code) {
    case AssociationErrc::NoHomeDirectory: what = "Cannot find the home folder"; break;
    case AssociationErrc::InvalidProgramPath: what = "Cannot name this program in a desktop entry"; break;
    case AssociationErrc::CannotCreateDirectory: what = "Cannot create the folder"; break;
    case AssociationErrc::CannotReadFile: what = "Cannot read"; break;
    case AssociationErrc::FileTooLarge: what = "Too large to be a list of default applications:"; break;
    case AssociationErrc::CannotWriteFile: what = "Cannot write"; break;
    }
    if (!error.path.empty()) what += " " + error.path.string();
    if (!error.detail.empty()) what += ": " + error.detail;
    return what;
}

}  // namespace gw::settings
