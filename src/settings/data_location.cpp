/*
 * Builds the list of folders that may hold the program's data and picks the first that holds
 * kDataMarker. Candidates are normalized, kept only when absolute, and added once each in their
 * order of preference: program-relative folders, then the XDG data folders, then the installation
 * prefix. MissingDataMessage lists the same candidates, so the user sees every folder that was
 * tried.
 */
#include "settings/data_location.h"

#include <algorithm>
#include <system_error>

#include "gw/project_info.h"

namespace gw::settings {

std::vector<std::filesystem::path> DataDirCandidates(const std::filesystem::path& programDir, const GetEnv& getenv) {
    std::vector<std::filesystem::path> out;
    // Normalizing and dropping the trailing "/" makes "/usr/share/glyphwright/" and
    // "/usr/share/glyphwright" one entry; relative paths are dropped because they would depend on
    // the working folder.
    const auto add = [&out](const std::filesystem::path& dir) {
        std::filesystem::path clean = dir.lexically_normal();
        if (!clean.empty() && clean.filename().empty()) clean = clean.parent_path();  // no trailing "/"
        if (!clean.is_absolute() || std::find(out.begin(), out.end(), clean) != out.end()) return;
        out.push_back(std::move(clean));
    };
    // An empty programDir, as RunningProgramDir returns when /proc/self/exe cannot be read, skips
    // both program-relative candidates.
    if (!programDir.empty()) {
        add(programDir / std::string(project::kDataDirFromBin));
        add(programDir / "../share/glyphwright");
    }
    if (auto dirs = ResolveXdgDirs(getenv)) {
        add(dirs->dataHome / "glyphwright");
    } else if (const char* home = getenv("XDG_DATA_HOME"); home && *home) {
        add(std::filesystem::path(home) / "glyphwright");
    }
    for (const auto& dir : XdgDataDirs(getenv)) add(dir / "glyphwright");
    // The configured installation prefix comes last, after every location the environment can
    // change.
    add(std::filesystem::path(std::string(project::kInstalledDataDir)));
    return out;
}

std::optional<std::filesystem::path> FindDataDir(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& dir : candidates) {
        std::error_code ec;
        // An unreadable folder reports an error through ec and counts as not holding the marker,
        // so the search moves on.
        if (std::filesystem::is_regular_file(dir / std::string(kDataMarker), ec)) return dir;
    }
    return std::nullopt;
}

std::string MissingDataMessage(const std::vector<std::filesystem::path>& candidates) {
    std::string text =
        "Glyphwright cannot start: its data folder is missing.\n\n"
        "A folder \"glyphwright\" holding the language files (" + std::string(kDataMarker) +
        "), the skin and the user guide was looked for in:\n";
    for (const auto& dir : candidates) text += "  " + dir.string() + "\n";
    text += "\nReinstall Glyphwright, or add the folder that holds \"glyphwright\" to XDG_DATA_DIRS.\n";
    return text;
}

std::filesystem::path RunningProgramDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace gw::settings
