// gwtool extract and gwtool info on programs and libraries: the bytes
// written, the listing, and refusals that exit 1 and write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "iconfile/decode.h"
#include "iconfile/test_support.h"
#include "iconfile/tool_runner.h"
#include "iconfile/write_icon.h"
#include "peicon/best_fit.h"
#include "peicon/pe_builder.h"

namespace {

namespace fs = std::filesystem;
using gw::iconfile::Bytes;
namespace itest = gw::iconfile::test;

using itest::Outcome;

// Unlike Gwtool, this fixture fails rather than skips when GWTOOL or GW_PE_PROGRAMS is unset,
// because the prebuilt programs are required inputs.
class GwtoolExtract : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tool = std::getenv("GWTOOL");
        const char* programs = std::getenv("GW_PE_PROGRAMS");
        ASSERT_TRUE(tool && fs::exists(tool)) << "GWTOOL does not name the gwtool program";
        ASSERT_TRUE(programs && fs::exists(programs)) << "GW_PE_PROGRAMS does not name the built programs";
        tool_ = tool;
        programs_ = programs;
    }

    // Path of a prebuilt program or icon under GW_PE_PROGRAMS. Callers quote it for the shell.
    std::string program(const std::string& name) const { return programs_ + "/" + name; }

    Outcome Run(const std::string& args) { return itest::RunShell("'" + tool_ + "' " + args, dir_.dir()); }

    std::size_t filesInDir() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_.dir()), fs::directory_iterator()));
    }

    itest::TempDir dir_;
    std::string tool_;
    std::string programs_;
};

TEST_F(GwtoolExtract, WritesTheIconTheEditorTakesAtTheDepth) {
    // extract writes 8 bits when --depth is absent, so the option is left out for 8. The
    // expectation takes the icon ProgramIcon picks for size 32, composes it over the default
    // transparent colour and encodes it at that depth.
    for (int depth : {8, 1, 4, 24}) {
        const std::string option = depth == 8 ? "" : " --depth " + std::to_string(depth);
        ASSERT_EQ(Run("extract '" + program("prog32.exe") + "' out.ico" + option).exitCode, 0) << depth;
        const auto icon = gw::peicon::ProgramIcon(itest::ReadFile(program("prog32.exe")), 32);
        ASSERT_TRUE(icon.ok());
        const auto t = gw::core::kDefaultTransparent;
        const auto expected = gw::iconfile::WriteIconFile(gw::iconfile::ComposeOver(icon.value(), t), t, depth);
        EXPECT_TRUE(itest::ReadFile(dir_.path("out.ico")) == expected.value()) << depth;
    }
    // After the loop, out.ico holds the 24-bit file. It must decode as 32 wide and keep its
    // transparency.
    const auto written = gw::iconfile::DecodeIcon(itest::ReadFile(dir_.path("out.ico")));
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written->width(), 32);
    EXPECT_TRUE(written->hasTransparency());
}

TEST_F(GwtoolExtract, GroupsAreWrittenWithTheProgramsOwnBytes) {
    // --group 3 copies the program's group unchanged, equal byte for byte to big.ico.
    ASSERT_EQ(Run("extract '" + program("prog64.exe") + "' one.ico --group 3").exitCode, 0);
    EXPECT_TRUE(itest::ReadFile(dir_.path("one.ico")) == itest::ReadFile(program("big.ico")));

    // --all-groups writes one file per group, putting the number before the extension and keeping
    // its case. The plain name lib.ICO is not written, so the folder holds three files counting
    // one.ico.
    ASSERT_EQ(Run("extract '" + program("lib64.dll") + "' lib.ICO --all-groups").exitCode, 0);
    EXPECT_TRUE(itest::ReadFile(dir_.path("lib-1.ICO")) == itest::ReadFile(program("lib.ico")));
    EXPECT_TRUE(itest::ReadFile(dir_.path("lib-2.ICO")) == itest::ReadFile(program("app.ico")));
    EXPECT_FALSE(fs::exists(dir_.path("lib.ICO")));
    EXPECT_EQ(filesInDir(), 3u);
}

TEST_F(GwtoolExtract, InfoListsTheGroupsAndTheirImages) {
    const Outcome o = Run("info '" + program("prog32.exe") + "'");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    // A header line gives the PE kind and group count. Then each group gets one line with its
    // index, its name or number, and each image's size and bits, with PNG-stored images marked.
    EXPECT_EQ(o.out,
              "program PE32, 3 icon groups\n"
              "icon group 1, name APPICON: 16x16 (8 bits), 32x32 (8 bits), 32x32 (32 bits), 48x48 (32 bits, PNG)\n"
              "icon group 2, number 7: 16x16 (32 bits)\n"
              "icon group 3, number 101: 64x64 (32 bits), 48x48 (32 bits, PNG), 256x256 (32 bits, PNG)\n");
    const Outcome lib = Run("info '" + program("lib64.dll") + "'");
    // Only the first line of the 64-bit library's listing is checked.
    EXPECT_EQ(lib.out.substr(0, lib.out.find('\n')), "program PE32+, 2 icon groups");
}

// Refusals exit 1 with one line on stderr, write nothing and leave an
// existing output as it was (bench/extract measures how soon on hostile files).
TEST_F(GwtoolExtract, RefusalsExitOneAndWriteNothing) {
    using namespace gw::peicon::test;
    // One 32x32 8-bit image of type 3, listed by a group directory of type 14. BuildPe reports
    // where each type directory sits so the bytes can be altered afterwards.
    const Bytes i32 = IconImageBytes(gw::core::Image(32, 32, 0xFF), 8);
    const std::vector<TestResource> resources = {
        {3, "", 1, i32}, {14, "", 1, GroupDirectory({{32, 32, 8, static_cast<std::uint32_t>(i32.size()), 1}})}};
    BuiltPe loop = BuildPe(resources, false);
    // Overwrites a 32-bit field inside the first type directory. The loop.exe cases expect gwtool
    // to report a loop.
    PutU32(loop.bytes, loop.typeDirectories[0] + 16 + 8 + 4, 0x80000000u);
    BuiltPe huge = BuildPe(resources, true);
    // Sets both 16-bit entry counts of the third type directory to 0xFFFF, far more entries than
    // the file holds.
    PutU16(huge.bytes, huge.typeDirectories[2] + 12, 0xFFFF);
    PutU16(huge.bytes, huge.typeDirectories[2] + 14, 0xFFFF);
    // A program with a single resource of another type, so it holds no icon at all.
    BuiltPe noIcon = BuildPe({{16, "", 1, Bytes(4, 0)}}, false);
    itest::WriteFile(dir_.path("loop.exe"), loop.bytes);
    itest::WriteFile(dir_.path("huge.dll"), huge.bytes);
    itest::WriteFile(dir_.path("noicon.exe"), noIcon.bytes);
    itest::WriteFile(dir_.path("notes.txt"), Bytes{'h', 'i', '\n'});
    Bytes truncated = itest::ReadFile(program("prog64.exe"));
    // Cut to half its length, so data the headers point to runs past the end.
    truncated.resize(truncated.size() / 2);
    itest::WriteFile(dir_.path("half.exe"), truncated);
    // keep.ico is the output of every extract case. Its three bytes must be unchanged after each
    // refusal.
    const Bytes before = {1, 2, 3};
    itest::WriteFile(dir_.path("keep.ico"), before);

    struct Case {
        std::string args;
        const char* message;
    };
    // An out-of-range group and a missing input exit 1, not 2, because they depend on the file
    // rather than on the command line.
    const Case cases[] = {
        {"extract notes.txt keep.ico", "not a Windows program or library"},
        {"extract loop.exe keep.ico", "loop"},
        {"extract huge.dll keep.ico --all-groups", "entries are more than"},
        {"extract noicon.exe keep.ico", "holds no icon"},
        {"extract noicon.exe keep.ico --group 1", "holds no icon group"},
        {"extract half.exe keep.ico", "run past"},
        {"extract '" + program("prog64.exe") + "' keep.ico --group 4", "--group 4 asked of 3 icon groups"},
        {"extract missing.exe keep.ico", "cannot open"},
        {"info loop.exe", "loop"},
    };
    const std::size_t files = filesInDir();
    for (const Case& c : cases) {
        const Outcome o = Run(c.args);
        EXPECT_EQ(o.exitCode, 1) << c.args;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.args << ": " << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_TRUE(itest::ReadFile(dir_.path("keep.ico")) == before) << c.args;
        EXPECT_EQ(filesInDir(), files) << c.args;
    }
}

// Files that cost much more than their size are refused, before the cost is
// spent, with one line naming the limit: names weighed before they are
// converted, the files of --all-groups weighed before any is built or written.
TEST_F(GwtoolExtract, CostlyLayoutsAreRefusedBeforeTheCostIsSpent) {
    using namespace gw::peicon::test;
    // The messages report the limits themselves: 1048576 bytes (1 MiB) of names read and 268435456
    // bytes (256 MiB) written.
    itest::WriteFile(dir_.path("names.exe"), ProgramOfGroupsNamingOneName(20, 20000));
    // 17 groups of 255 images of 64 KiB: 284 MB of icon files from a file of 130 KB.
    itest::WriteFile(dir_.path("groups.exe"), ProgramOfGroupsNamingOneImage(17, 255, 65536));
    struct Case {
        std::string args;
        const char* message;
    };
    // 284168022 = 17 × (6 header + 255 × 16 entry + 255 × 65536 image bytes) = 17 × 16715766,
    // checked before any file is built.
    const Case cases[] = {
        {"info names.exe", "the names together are longer than the 1048576 bytes this program reads"},
        {"extract names.exe out.ico", "the names together are longer than the 1048576 bytes this program reads"},
        {"extract groups.exe out.ico --all-groups",
         "gwtool: groups.exe: the icon files of 17 groups would take 284168022 bytes, more than the 268435456 "
         "this program writes\n"},
    };
    // As with the refusals above, no file may appear, not even a first one of the groups.
    const std::size_t files = filesInDir();
    for (const Case& c : cases) {
        const Outcome o = Run(c.args);
        EXPECT_EQ(o.exitCode, 1) << c.args;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.args << ": " << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_EQ(filesInDir(), files) << c.args;
    }
}

// Names from the file reach the terminal escaped: no escape sequence or bell
// of a hostile program acts on it.
TEST_F(GwtoolExtract, InfoPrintsGroupNamesEscaped) {
    using namespace gw::peicon::test;
    const Bytes i32 = IconImageBytes(gw::core::Image(32, 32, 0xFF), 8);
    // The group is named by control characters, and 0 is passed where the other groups pass a
    // number.
    const BuiltPe built = BuildPe({{3, "", 1, i32},
                                   {14, "\x1b[2J\a\x1b]0;x", 0,
                                    GroupDirectory({{32, 32, 8, static_cast<std::uint32_t>(i32.size()), 1}})}},
                                  false);
    itest::WriteFile(dir_.path("escapes.exe"), built.bytes);
    const Outcome o = Run("info escapes.exe");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    // Printable bytes pass through unchanged, and each control byte becomes \x and two hex digits,
    // so ESC prints as \x1b and the bell as \x07.
    EXPECT_EQ(o.out,
              "program PE32, 1 icon group\n"
              "icon group 1, name \\x1b[2J\\x07\\x1b]0;x: 32x32 (8 bits)\n");
}

TEST_F(GwtoolExtract, WrongUsageExitsTwo) {
    // Usage errors: a missing output, a .png output, group 0, --group together with --all-groups
    // or --depth, depth 16 and an unknown option. a.exe need not exist, because the command line
    // is refused before any file is opened.
    for (const char* args :
         {"extract a.exe", "extract a.exe out.png", "extract a.exe out.ico --group 0",
          "extract a.exe out.ico --group 1 --all-groups", "extract a.exe out.ico --group 1 --depth 8",
          "extract a.exe out.ico --depth 16", "extract a.exe out.ico --colours"}) {
        EXPECT_EQ(Run(args).exitCode, 2) << args;
    }
    // The folder stays empty, so no refused command created a file.
    EXPECT_EQ(filesInDir(), 0u);
}

}  // namespace
