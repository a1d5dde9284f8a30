/*
 * Tests how the data folder is found. DataDirCandidates lists folders from the program's folder
 * and the XDG environment in a fixed order without repeats, and FindDataDir takes the first one
 * that holds Languages/English.ini. MissingDataMessage explains a failure, and RunningProgramDir
 * locates the running binary.
 */
#include "settings/data_location.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "gw/project_info.h"
#include "settings/fake_environment.h"

namespace gw::settings {
namespace {

namespace fs = std::filesystem;

TEST(DataLocation, CandidatesInOrderWithoutRepeats) {
    const auto candidates = DataDirCandidates(
        "/opt/gw/bin", test::EnvOf({{"HOME", "/home/ann"}, {"XDG_DATA_DIRS", "/usr/share:/opt/gw/share:/usr/share/"}}));
    // The expected list is built with the same no-repeat rule, so a path equal to an earlier one
    // drops out. /usr/share/ with its trailing slash adds no entry beside /usr/share, and the
    // installed folder comes last only if it is not already listed.
    std::vector<fs::path> expected{(fs::path("/opt/gw/bin") / std::string(project::kDataDirFromBin)).lexically_normal()};
    for (fs::path p : {"/opt/gw/share/glyphwright", "/home/ann/.local/share/glyphwright", "/usr/share/glyphwright",
                       "/opt/gw/share/glyphwright"})
        if (std::find(expected.begin(), expected.end(), p) == expected.end()) expected.push_back(p);
    const fs::path installed{std::string(project::kInstalledDataDir)};
    if (std::find(expected.begin(), expected.end(), installed) == expected.end()) expected.push_back(installed);
    EXPECT_EQ(candidates, expected);
}

TEST(DataLocation, WorksWithoutHomeOrProgramFolder) {
    // An empty program folder adds no candidate, so XDG_DATA_HOME's folder comes first, followed
    // by the data dirs.
    const auto candidates = DataDirCandidates({}, test::EnvOf({{"XDG_DATA_HOME", "/data"}, {"XDG_DATA_DIRS", "/sys-share"}}));
    ASSERT_GE(candidates.size(), 2u);
    EXPECT_EQ(candidates[0], "/data/glyphwright");
    EXPECT_EQ(candidates[1], "/sys-share/glyphwright");
}

TEST(DataLocation, FindsTheFirstFolderWithTheLanguages) {
    std::string pattern = (fs::temp_directory_path() / "gw-data-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    fs::create_directories(root / "empty");
    fs::create_directories(root / "skin-only");
    std::ofstream(root / "skin-only" / "gwsk.skn") << "";
    fs::create_directories(root / "full" / "Languages");
    std::ofstream(root / "full" / "Languages" / "English.ini") << "[Form1]\n";
    fs::create_directories(root / "also" / "Languages");
    std::ofstream(root / "also" / "Languages" / "English.ini") << "[Form1]\n";

    // The missing folder, the empty one and the one holding only a skin file are passed over. full
    // wins even though also qualifies too.
    EXPECT_EQ(FindDataDir({root / "missing", root / "empty", root / "skin-only", root / "full", root / "also"}),
              root / "full");
    EXPECT_EQ(FindDataDir({root / "empty", root / "skin-only"}), std::nullopt);
    fs::remove_all(root);
}

TEST(DataLocation, MessageSaysWhatIsMissingAndWhereItLooked) {
    const std::string text = MissingDataMessage({"/opt/gw/share/glyphwright", "/usr/share/glyphwright"});
    for (const char* part : {"data folder is missing", "Languages/English.ini", "\n  /opt/gw/share/glyphwright\n",
                             "\n  /usr/share/glyphwright\n", "XDG_DATA_DIRS"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

TEST(DataLocation, RunningProgramFolderIsThisTestsFolder) {
    const fs::path dir = RunningProgramDir();
    ASSERT_FALSE(dir.empty());
    // The test binary is named gw_settings_test, so it must sit in the returned folder.
    EXPECT_TRUE(fs::exists(dir / "gw_settings_test"));
}

}  // namespace
}  // namespace gw::settings
