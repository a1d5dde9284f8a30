/*
 * Tests that turn the editor's command line into the file it names. CommandFileFrom reads the
 * bare, quoted and "/open" forms, and CommandFileIn resolves a relative result against a folder.
 * RouteFor decides by extension whether a path is opened as an image or has its icons extracted,
 * and IconPathFor gives the name an icon is saved under. ProperCase, used by the "/open" form,
 * capitalises each blank-separated word, and LongFileName then matches each component against the
 * disk without case, so the real names come back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/command_line.h"
#include "core/long_file_name.h"

using namespace gw::core;

// The "/open" prefix matches without case. In the third case ProperCase raises only a word's first
// character and lowers the rest, so the word "icons/A.ICO" becomes "Icons/a.ico". An unquoted line
// without "/open" is taken whole, blanks and case as given.
TEST(CommandLine, Forms) {
    struct Case { const char* line; const char* file; };
    const Case cases[] = {
        {"/tmp/a b/icon.ico", "/tmp/a b/icon.ico"},          // unquoted: taken whole
        {"\"/tmp/a b/icon.ico\"", "/tmp/a b/icon.ico"},      // quoted: quotes removed
        {"/open /tmp/my icons/A.ICO", "/tmp/my Icons/a.ico"},  // proper case per blank-separated word
        {"/OPEN /tmp/x.ico", "/tmp/x.ico"},
        {"\"/open /tmp/x.ico\"", "/tmp/x.ico"},              // a whole command line as one argument
        {"/open \"/tmp/q.ico\"", "/tmp/q.ico"},
        {"", ""},
        {"x", "x"},
    };
    // The streamed line names the failing input in the test output.
    for (const auto& c : cases) EXPECT_EQ(CommandFileFrom(c.line), c.file) << c.line;
}

// A relative result is joined with one slash whether or not the folder ends in one, so "/home/u/"
// and "sub/icon.ico" give "/home/u/sub/icon.ico". An absolute file or an empty folder leaves the
// name unchanged, and an empty line gives no file.
TEST(CommandLine, ALaterStartsFileIsTakenFromItsFolder) {
    struct Case { const char* line; const char* folder; const char* file; };
    const Case cases[] = {
        {"icon.ico", "/home/u/pics", "/home/u/pics/icon.ico"},
        {"sub/icon.ico", "/home/u/", "/home/u/sub/icon.ico"},
        {"\"/open a b.ico\"", "/w", "/w/A B.ico"},  // the same rules as at start-up
        {"/tmp/x.ico", "/home/u", "/tmp/x.ico"},    // absolute: as it is
        {"", "/home/u", ""},                        // no file
        {"x.ico", "", "x.ico"},
    };
    for (const auto& c : cases) EXPECT_EQ(CommandFileIn(c.line, c.folder), c.file) << c.line;
}

// Runs of blanks are kept as they are. A word starting with '/' has no letter to raise, so
// "/usr/share" comes back unchanged.
TEST(CommandLine, ProperCase) {
    EXPECT_EQ(ProperCase("hello wORLD  x"), "Hello World  X");
    EXPECT_EQ(ProperCase("/usr/share"), "/usr/share");
}

// Extensions match without case. ico, cur, bmp, jpg, jpeg, gif, png and wmf open as images;
// anything else, including ani, desktop and names without an extension, goes to extraction.
// "/a.d/b" shows that a dot in a folder name does not count as an extension.
TEST(CommandLine, Routing) {
    struct Case { const char* path; OpenRoute route; };
    const Case cases[] = {
        {"/a/b.ico", OpenRoute::OpenFile},   {"/a/b.CUR", OpenRoute::OpenFile},
        {"/a/b.bmp", OpenRoute::OpenFile},   {"/a/b.jpg", OpenRoute::OpenFile},
        {"/a/b.gif", OpenRoute::OpenFile},   {"/a/b.png", OpenRoute::OpenFile},
        {"/a/b.jpeg", OpenRoute::OpenFile},  {"/a/b.exe", OpenRoute::ExtractFile},
        {"/a/b.dll", OpenRoute::ExtractFile}, {"/a/b.txt", OpenRoute::ExtractFile},
        {"/usr/bin/gimp", OpenRoute::ExtractFile}, {"/a.d/b", OpenRoute::ExtractFile},
        {"/a/clip.WMF", OpenRoute::OpenFile},  {"/a/tool.desktop", OpenRoute::ExtractFile},
        {"/a/walk.ani", OpenRoute::ExtractFile},
    };
    for (const auto& c : cases) EXPECT_EQ(RouteFor(c.path), c.route) << c.path;
}

// FileNameOf returns what follows the last slash, or the whole text when there is none.
TEST(CommandLine, IconPathAndFileName) {
    EXPECT_EQ(IconPathFor("/a/b.bmp"), "/a/b.ico");
    EXPECT_EQ(IconPathFor("/a/b.jpeg"), "/a/b.ico");
    EXPECT_EQ(IconPathFor("/usr/bin/gimp"), "/usr/bin/gimp.ico");
    EXPECT_EQ(IconPathFor("/a.d/b"), "/a.d/b.ico");
    // The real extension goes, whatever its length; a name without one gains ".ico".
    EXPECT_EQ(IconPathFor("/usr/share/applications/tool.desktop"), "/usr/share/applications/tool.ico");
    EXPECT_EQ(IconPathFor("/usr/bin/make"), "/usr/bin/make.ico");
    EXPECT_EQ(IconPathFor("make"), "make.ico");
    EXPECT_EQ(IconPathFor("/w/setup.exe"), "/w/setup.ico");
    // A leading dot is not taken as an extension, so ".profile" gains ".ico" rather than losing
    // its name.
    EXPECT_EQ(IconPathFor("/home/u/.profile"), "/home/u/.profile.ico");
    EXPECT_EQ(FileNameOf("/a/b/c.ico"), "c.ico");
    EXPECT_EQ(FileNameOf("c.ico"), "c.ico");
}

TEST(LongFileName, ResolvesEachComponentWithoutCase) {
    namespace fs = std::filesystem;
    // The folder name carries the process id, so concurrent runs do not share a folder; it is also
    // cleared first in case an earlier run left it behind.
    const fs::path root = fs::temp_directory_path() / ("gw-longname-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "My Icons");
    std::ofstream(root / "My Icons" / "Smiley.ICO") << "x";

    // ProperCase gives "My Icons/smiley.ico", which still differs from the disk's "Smiley.ICO", so
    // LongFileName must ignore case to find it.
    const std::string proper = ProperCase((root / "my icons" / "smiley.ico").string());
    const std::string resolved = LongFileName(proper);
    EXPECT_EQ(resolved, (root / "My Icons" / "Smiley.ICO").string());
    // An exact name is kept; a missing one is left as given.
    EXPECT_EQ(LongFileName((root / "My Icons" / "none.ico").string()), (root / "My Icons" / "none.ico").string());
    fs::remove_all(root);
}
