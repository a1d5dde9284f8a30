/*
 * Tests the association of ICO files with the program on an XDG desktop. AssociateIcoFiles writes
 * a desktop entry into the data home's applications folder and merges default-application lines
 * for both ICO MIME types into the config home's mimeapps.list. It then runs
 * update-desktop-database on that folder. Each fixture test works in its own temporary root, with
 * data and config homes and a small executable script as the program, and the root is removed
 * afterwards. Other tests cover how XDG folders come from the environment, which icon the entry
 * names and the error texts. When the tools are installed, desktop-file-validate and xdg-mime are
 * used as outside checks.
 */
#include "settings/association.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "gw/project_info.h"
#include "settings/fake_environment.h"
#include "settings/desktop_database.h"
#include "settings/desktop_entry.h"

namespace gw::settings {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const fs::path& p, std::string_view text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class Association : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, which is why it gets the string's own buffer. The
        // third XdgDirs member is left empty, so no system data folders are searched unless a test
        // sets them.
        std::string pattern = (fs::temp_directory_path() / "gw-assoc-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        dirs_ = {root_ / "data", root_ / "config", {}};
        program_ = root_ / "bin" / "glyphwright";
        WriteText(program_, "#!/bin/sh\n");
        fs::permissions(program_, fs::perms::owner_all);
    }
    // Errors go into ec, so a failed cleanup never throws out of TearDown.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path desktopFile() const { return dirs_.dataHome / "applications" / DesktopFileName(); }
    fs::path mimeapps() const { return dirs_.configHome / "mimeapps.list"; }

    fs::path root_;
    XdgDirs dirs_;
    fs::path program_;
};

const std::string kId(project::kAppId);

// Beyond the file contents, the config home is created with owner-only permissions and afterwards
// holds nothing but mimeapps.list, so any intermediate file has been renamed or removed.
TEST_F(Association, WritesTheDesktopEntryAndTheDefaults) {
    ASSERT_TRUE(AssociateIcoFiles(program_, dirs_).ok());
    const std::string entry = ReadText(desktopFile());
    EXPECT_EQ(entry, DesktopEntry(program_.string(), kId));
    EXPECT_NE(entry.find("\nExec=" + program_.string() + " %f\n"), std::string::npos) << entry;
    EXPECT_EQ(ReadText(mimeapps()),
              "[Default Applications]\n"
              "image/vnd.microsoft.icon=" + kId + ".desktop;\n"
              "image/x-icon=" + kId + ".desktop;\n");
    EXPECT_EQ(fs::status(dirs_.configHome).permissions() & fs::perms::all, fs::perms::owner_all);
    for (const auto& file : fs::directory_iterator(dirs_.configHome))
        EXPECT_EQ(file.path().filename(), "mimeapps.list") << "no temporary file left behind";
}

// The first run replaces an existing gimp default. Running again must then leave both files
// unchanged byte for byte.
TEST_F(Association, SecondRunLeavesIdenticalFiles) {
    WriteText(mimeapps(), "[Default Applications]\nimage/x-icon=gimp.desktop;\n");
    ASSERT_TRUE(AssociateIcoFiles(program_, dirs_).ok());
    const std::string desktop = ReadText(desktopFile());
    const std::string list = ReadText(mimeapps());
    ASSERT_TRUE(AssociateIcoFiles(program_, dirs_).ok());
    EXPECT_EQ(ReadText(desktopFile()), desktop);
    EXPECT_EQ(ReadText(mimeapps()), list);
}

// The new defaults are appended at the end of the existing [Default Applications] section, before
// its blank line and the next section. The file also keeps its 0600 mode.
TEST_F(Association, ExistingEntriesAndPermissionsAreKept) {
    const std::string before =
        "[Default Applications]\n"
        "text/plain=org.gnome.TextEditor.desktop\n"
        "\n"
        "[Added Associations]\n"
        "image/png=org.gnome.eog.desktop;\n";
    WriteText(mimeapps(), before);
    fs::permissions(mimeapps(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(AssociateIcoFiles(program_, dirs_).ok());
    EXPECT_EQ(ReadText(mimeapps()),
              "[Default Applications]\n"
              "text/plain=org.gnome.TextEditor.desktop\n"
              "image/vnd.microsoft.icon=" + kId + ".desktop;\n"
              "image/x-icon=" + kId + ".desktop;\n"
              "\n"
              "[Added Associations]\n"
              "image/png=org.gnome.eog.desktop;\n");
    EXPECT_EQ(fs::status(mimeapps()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// The link must survive and its target must receive the new lines, so the link is never replaced
// by a regular file.
TEST_F(Association, SymlinkedMimeappsListIsWrittenThroughTheLink) {
    const fs::path real = root_ / "dotfiles" / "mimeapps.list";
    WriteText(real, "[Default Applications]\n");
    fs::create_directories(dirs_.configHome);
    fs::create_symlink(real, mimeapps());
    ASSERT_TRUE(AssociateIcoFiles(program_, dirs_).ok());
    EXPECT_TRUE(fs::is_symlink(mimeapps()));
    EXPECT_NE(ReadText(real).find("image/x-icon=" + kId + ".desktop;"), std::string::npos);
}

// The program path does not need to exist here. Because it contains a space, Exec wraps it in
// double quotes.
TEST_F(Association, ProgramPathWithSpacesIsQuoted) {
    const fs::path spaced = root_ / "My Programs" / "glyphwright";
    ASSERT_TRUE(AssociateIcoFiles(spaced, dirs_).ok());
    EXPECT_NE(ReadText(desktopFile()).find("Exec=\"" + spaced.string() + "\" %f\n"), std::string::npos);
}

// Each failure happens before its file is touched. A relative program path is refused before the
// data home is even created.
TEST_F(Association, FailuresAreReportedAndTouchNothing) {
    core::Status e = AssociateIcoFiles("glyphwright", dirs_);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error().kind, core::ErrorKind::Unsupported);
    EXPECT_EQ(e.error().message(), "Cannot name this program in a desktop entry glyphwright: not an absolute path");
    EXPECT_FALSE(fs::exists(dirs_.dataHome));

    // A mimeapps.list that cannot be read is never replaced by a fresh one.
    fs::create_directories(mimeapps());
    e = AssociateIcoFiles(program_, dirs_);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error().kind, core::ErrorKind::NotAFile);
    // rfind with position 0 is a starts-with check. Only the prefix is fixed because the system's
    // error text follows it.
    EXPECT_EQ(e.error().message().rfind("Cannot read " + mimeapps().string() + ": ", 0), 0u) << e.error().message();
    EXPECT_TRUE(fs::is_directory(mimeapps()));

    WriteText(root_ / "blocked", "");
    e = AssociateIcoFiles(program_, XdgDirs{dirs_.dataHome, root_ / "blocked" / "config", {}});
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error().message().rfind("Cannot create the folder " + (root_ / "blocked" / "config").string(), 0), 0u)
        << e.error().message();
}

TEST_F(Association, DesktopFilesThatAreFifosAreRefusedWithoutWaiting) {
    // Opening a FIFO for reading would wait for a writer that never comes.
    ASSERT_TRUE(AssociateIcoFiles(program_, dirs_).ok());
    // For each file in turn: replace it with a FIFO, expect NotAFile naming that path with the
    // FIFO left in place, then remove it and run once more. That last run rewrites the file, so
    // the next turn starts from a complete set.
    for (const fs::path& file : {mimeapps(), desktopFile()}) {
        fs::remove(file);
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        const core::Status e = AssociateIcoFiles(program_, dirs_);
        ASSERT_FALSE(e.ok()) << file;
        EXPECT_EQ(e.error().kind, core::ErrorKind::NotAFile) << e.error().message();
        EXPECT_NE(e.error().message().find(file.string()), std::string::npos) << e.error().message();
        EXPECT_TRUE(fs::is_fifo(file));
        fs::remove(file);
        ASSERT_TRUE(AssociateIcoFiles(program_, dirs_).ok());
    }
}

// HOME gives the defaults. XDG variables override it only when they are absolute; an empty or
// relative one falls back to HOME. Without a usable HOME, both variables must be set or there is
// no result.
TEST(XdgDirsTest, ResolvesFromTheEnvironment) {
    struct Case {
        std::map<std::string, std::string> env;
        std::optional<std::pair<std::string, std::string>> expected;
    };
    const Case cases[] = {
        {{{"HOME", "/home/ann"}}, {{"/home/ann/.local/share", "/home/ann/.config"}}},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}}, {{"/d", "/c"}}},
        {{{"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}}, {{"/d", "/c"}}},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", "rel/cfg"}},
         {{"/home/ann/.local/share", "/home/ann/.config"}}},
        {{{"XDG_DATA_HOME", "/d"}}, std::nullopt},
        {{{"HOME", "relative"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        auto dirs = ResolveXdgDirs(test::EnvOf(c.env));
        ASSERT_EQ(dirs.has_value(), c.expected.has_value());
        if (!dirs) continue;
        EXPECT_EQ(dirs->dataHome, c.expected->first);
        EXPECT_EQ(dirs->configHome, c.expected->second);
    }
}

// HOME points nowhere here, so success shows the XDG variables were used. An empty environment
// gives NotFound.
TEST_F(Association, EnvironmentOverloadUsesTheXdgFolders) {
    auto env = test::EnvOf({{"HOME", "/nonexistent"},
                      {"XDG_DATA_HOME", dirs_.dataHome.string()},
                      {"XDG_CONFIG_HOME", dirs_.configHome.string()}});
    ASSERT_TRUE(AssociateIcoFiles(program_, env).ok());
    EXPECT_TRUE(fs::exists(desktopFile()));
    EXPECT_TRUE(fs::exists(mimeapps()));
    const core::Status e = AssociateIcoFiles(program_, test::EnvOf({}));
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error().kind, core::ErrorKind::NotFound);
}

// Wraps s in single quotes and turns each quote inside it into '\'' so the shell reads it
// literally; for example, it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Looks only in three fixed folders, not PATH, and returns the first executable found.
std::optional<std::string> FindProgram(const char* name) {
    for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"}) {
        fs::path p = fs::path(dir) / name;
        if (::access(p.c_str(), X_OK) == 0) return p.string();
    }
    return std::nullopt;
}

// Runs a shell command; its output, with a note appended when it fails.
std::string RunCommand(const std::string& command) {
    // stderr is merged so that a tool's complaints show up in the output. A non-zero exit appends
    // (failed), so even a silent failure differs from the empty string the tests expect.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return "popen failed";
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    if (::pclose(pipe) != 0) out += "(failed)";
    return out;
}

TEST_F(Association, DesktopEntryPassesTheValidator) {
    auto validator = FindProgram("desktop-file-validate");
    if (!validator) GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) is not installed";
    // The path contains spaces, parentheses, an apostrophe, $, &, % and a backslash. The validator
    // must print nothing and exit 0 for the entry written for it.
    const fs::path awkward = root_ / "My Apps (x86)" / "it's $5 & 50%" / "glyph\\wright";
    ASSERT_TRUE(AssociateIcoFiles(awkward, dirs_).ok());
    EXPECT_EQ(RunCommand(ShellQuote(*validator) + " " + ShellQuote(desktopFile().string())), "");
}

TEST_F(Association, XdgMimeAnswersWithOurEntry) {
    auto xdgMime = FindProgram("xdg-mime");
    if (!xdgMime) GTEST_SKIP() << "xdg-mime (xdg-utils) is not installed";
    // Another viewer is installed system-wide and is the user's current choice.
    const fs::path systemData = root_ / "system-data";
    WriteText(systemData / "applications" / "viewer.desktop",
              "[Desktop Entry]\nType=Application\nName=Viewer\nExec=/bin/sh %f\n"
              "MimeType=image/vnd.microsoft.icon;image/x-icon;\nInitialPreference=9\n");
    WriteText(mimeapps(), "[Default Applications]\nimage/vnd.microsoft.icon=viewer.desktop;\n"
                          "image/x-icon=viewer.desktop;\n");
    // A clean environment: no desktop session and only the folders above.
    auto query = [&](const char* type) {
        // env -i clears the environment, so only the listed variables reach xdg-mime and the
        // user's real folders cannot affect the answer.
        return RunCommand(
            "env -i PATH=/usr/bin:/bin HOME=" + ShellQuote(root_.string()) +
            " XDG_CURRENT_DESKTOP=X-Generic XDG_DATA_HOME=" + ShellQuote(dirs_.dataHome.string()) +
            " XDG_CONFIG_HOME=" + ShellQuote(dirs_.configHome.string()) +
            " XDG_DATA_DIRS=" + ShellQuote(systemData.string()) +
            " XDG_CONFIG_DIRS=" + ShellQuote((root_ / "system-config").string()) + " " + ShellQuote(*xdgMime) +
            " query default " + type);
    };
    for (const char* type : {"image/vnd.microsoft.icon", "image/x-icon"}) {
        // Checking the old answer first shows that the later change comes from AssociateIcoFiles
        // and not from the set-up.
        ASSERT_EQ(query(type), "viewer.desktop\n") << "the set-up must answer with the old choice first";
    }
    ASSERT_TRUE(AssociateIcoFiles(program_, dirs_).ok());
    for (const char* type : {"image/vnd.microsoft.icon", "image/x-icon"}) {
        EXPECT_EQ(query(type), kId + ".desktop\n") << type;
    }
}

// An unset or empty XDG_DATA_DIRS gives the two standard folders. Empty and relative entries are
// dropped while order and trailing slashes are kept. If nothing absolute remains, the default is
// used.
TEST(XdgDirsTest, DataDirsKeepTheirOrderAndDefault) {
    using Dirs = std::vector<fs::path>;
    EXPECT_EQ(XdgDataDirs(test::EnvOf({})), (Dirs{"/usr/local/share", "/usr/share"}));
    EXPECT_EQ(XdgDataDirs(test::EnvOf({{"XDG_DATA_DIRS", ""}})), (Dirs{"/usr/local/share", "/usr/share"}));
    EXPECT_EQ(XdgDataDirs(test::EnvOf({{"XDG_DATA_DIRS", "/opt/share::rel:/usr/share/"}})),
              (Dirs{"/opt/share", "/usr/share/"}));
    EXPECT_EQ(XdgDataDirs(test::EnvOf({{"XDG_DATA_DIRS", "relative"}})), (Dirs{"/usr/local/share", "/usr/share"}));
}

TEST_F(Association, IconIsTheThemeNameWhereTheDesktopFindsIt) {
    const fs::path scalable = fs::path("icons/hicolor/scalable/apps") / (kId + ".svg");
    // Neither installed nor beside the program: the name, for a theme to supply.
    EXPECT_EQ(DesktopIconFor(program_, dirs_), kId);
    // Beside the program only (an unpacked or built copy): the file itself.
    const fs::path beside = (program_.parent_path() / std::string(project::kDataDirFromBin) / ".." / scalable)
                                .lexically_normal();
    WriteText(beside, "<svg/>");
    EXPECT_EQ(DesktopIconFor(program_, dirs_), beside.string());
    ASSERT_TRUE(AssociateIcoFiles(program_, dirs_).ok());
    EXPECT_NE(ReadText(desktopFile()).find("\nIcon=" + beside.string() + "\n"), std::string::npos);
    // In a theme folder the desktop searches: the name again.
    XdgDirs withSystem = dirs_;
    withSystem.dataDirs = {root_ / "usr-share"};
    WriteText(root_ / "usr-share" / scalable, "<svg/>");
    // Once the icon exists under a data folder the desktop searches, the theme name is chosen even
    // though the file beside the program is still there.
    EXPECT_EQ(DesktopIconFor(program_, withSystem), kId);
}

// A stand-in for update-desktop-database that records its arguments.
class DesktopDatabase : public Association {
protected:
    // Adds a tools folder, where writeTool places an executable shell script named
    // update-desktop-database.
    void SetUp() override {
        Association::SetUp();
        tools_ = root_ / "tools";
        fs::create_directories(tools_);
    }
    void writeTool(const std::string& body) {
        WriteText(tools_ / "update-desktop-database", "#!/bin/sh\n" + body + "\n");
        fs::permissions(tools_ / "update-desktop-database", fs::perms::owner_all);
    }
    // PATH puts a relative entry before tools_; the tests below show the script in tools_ is still
    // the one that runs.
    GetEnv env() const {
        return test::EnvOf({{"HOME", root_.string()},
                      {"XDG_DATA_HOME", dirs_.dataHome.string()},
                      {"XDG_CONFIG_HOME", dirs_.configHome.string()},
                      {"PATH", "relative-dir:" + tools_.string()}});
    }
    fs::path tools_;
};

// The script lists its first argument into the log. Seeing only the entry's file name shows it was
// called with the applications folder after the entry was written.
TEST_F(DesktopDatabase, IsRefreshedAfterTheEntryIsWritten) {
    const fs::path log = root_ / "calls";
    writeTool("ls \"$1\" >'" + log.string() + "'");
    ASSERT_TRUE(AssociateIcoFiles(program_, env()).ok());
    EXPECT_EQ(ReadText(log), DesktopFileName() + "\n") << "run on the applications folder, after the entry exists";
}

// Neither a missing tool nor one exiting with 3 makes AssociateIcoFiles fail;
// RefreshDesktopDatabase reports which case it was.
TEST_F(DesktopDatabase, MissingOrFailingToolIsNoFailure) {
    const GetEnv noTool = test::EnvOf({{"HOME", root_.string()},
                                 {"XDG_DATA_HOME", dirs_.dataHome.string()},
                                 {"XDG_CONFIG_HOME", dirs_.configHome.string()},
                                 {"PATH", tools_.string()}});
    EXPECT_EQ(RefreshDesktopDatabase(dirs_.dataHome, noTool), DatabaseRefresh::ToolMissing);
    EXPECT_TRUE(AssociateIcoFiles(program_, noTool).ok());
    writeTool("exit 3");
    EXPECT_EQ(RefreshDesktopDatabase(dirs_.dataHome, env()), DatabaseRefresh::ToolFailed);
    EXPECT_TRUE(AssociateIcoFiles(program_, env()).ok());
    EXPECT_TRUE(fs::exists(desktopFile()));
}

TEST_F(DesktopDatabase, HangingToolIsStopped) {
    // Waited for to its end, it would count as a success.
    writeTool("sleep 30; exit 0");
    // With a 200 ms limit, the 30-second script is cut off and reported as failed.
    EXPECT_EQ(RefreshDesktopDatabase(dirs_.dataHome, env(), std::chrono::milliseconds(200)),
              DatabaseRefresh::ToolFailed);
}

TEST_F(Association, ErrorTextNamesWhatAndWhere) {
    // A link into a missing folder: nothing to read, and no place for the new file.
    fs::create_directories(dirs_.configHome);
    fs::create_symlink(root_ / "nowhere" / "mimeapps.list", mimeapps());
    // The link's target folder does not exist. The message therefore names the write, the folder
    // that could not take a new file, and the system error.
    EXPECT_EQ(AssociateIcoFiles(program_, dirs_).error().message(),
              "Cannot write " + mimeapps().string() + ": cannot create a file in " + (root_ / "nowhere").string() +
                  ": No such file or directory");
    EXPECT_EQ(AssociateIcoFiles(program_, test::EnvOf({})).error().message(),
              "Cannot find the home folder: HOME is not an absolute path");
}

}  // namespace
}  // namespace gw::settings
