#pragma once
// Where the program's data folder (languages, skin, user guide) is found: beside
// the program's own folder as installed (bin/../share/glyphwright, so a moved
// installation keeps working), then in the XDG data folders.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/xdg_dirs.h"

namespace gw::settings {

// A folder is the data folder when it holds this file: the default language,
// whose messages start-up needs.
inline constexpr std::string_view kDataMarker = "Languages/English.ini";

// The folders tried, in order, without repeats: programDir joined with the
// installed layout's relative path, programDir/../share/glyphwright (the build
// tree), glyphwright/ in $XDG_DATA_HOME (else ~/.local/share) and in each of
// $XDG_DATA_DIRS, and the folder of the configured installation prefix.
std::vector<std::filesystem::path> DataDirCandidates(const std::filesystem::path& programDir, const GetEnv& getenv);

// The first candidate that holds kDataMarker.
std::optional<std::filesystem::path> FindDataDir(const std::vector<std::filesystem::path>& candidates);

// What a start without the data folder tells the user: what is missing and
// every folder that was looked in.
std::string MissingDataMessage(const std::vector<std::filesystem::path>& candidates);

// The folder of the running program (from /proc/self/exe); empty when unknown.
std::filesystem::path RunningProgramDir();

}  // namespace gw::settings
