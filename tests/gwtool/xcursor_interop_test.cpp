// The desktop's own pointer library, libXcursor, reads what gwtool writes:
// each file with its sizes, hot spots and delays, and the theme through the
// library's theme lookup with XCURSOR_PATH naming the theme folder. No
// display is needed for loading images.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "anicursor/ani_fixture.h"
#include "anicursor/cursor_roles.h"
#include "anicursor/cursor_scheme.h"
#include "anicursor/xcursor_convert.h"
#include "gwtool_runner.h"
#include "iconfile/write_icon_set.h"
#include "xcursor_probe.h"

namespace gw::anicursor {
namespace {

namespace fs = std::filesystem;

using Seen = test::SeenImage;

// libXcursor reads XCURSOR_PATH once, at its first theme lookup: every theme
// these tests look up is written into this one folder.
const std::string& ThemeSearchFolder() {
    // A function-local static gives one temporary folder for the whole process, returned on every
    // call, so every theme lands in the folder libXcursor was pointed at.
    static const iconfile::test::TempDir kFolder;
    // Runs once with the static; the overwrite flag 1 replaces any XCURSOR_PATH inherited from the
    // environment.
    static const bool kPathSet = ::setenv("XCURSOR_PATH", kFolder.dir().c_str(), 1) == 0;
    EXPECT_TRUE(kPathSet);
    return kFolder.dir();
}

// Each test gets arrow.cur, bar.cur and a 16 x 4 big.cur with hot spot 15,3, plus busy.ani built
// by gwtool itself from arrow, bar, arrow.
class LibXcursor : public test::GwtoolRun {
protected:
    void SetUp() override {
        GwtoolRun::SetUp();
        put("arrow.cur", test::Arrow());
        put("bar.cur", test::Bar());
        put("big.cur", test::CursorFile({"RRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRR", "................", "...............R"},
                                        15, 3, 8));
        ASSERT_EQ(run("ani busy.ani --interval 100 arrow.cur bar.cur arrow.cur").exitCode, 0);
    }
    // Paths are taken inside the test folder; the size is the nominal size asked of libXcursor.
    std::vector<Seen> loadFile(const std::string& name, int size) {
        return test::LoadXcursorFile(dir_.path(name), size);
    }
};

TEST_F(LibXcursor, LoadsEveryFileWithSizesHotSpotsAndDelays) {
    ASSERT_EQ(run("xcursor arrow.cur arrow.x").exitCode, 0);
    ASSERT_EQ(run("xcursor big.cur big.x").exitCode, 0);
    ASSERT_EQ(run("xcursor busy.ani busy.x").exitCode, 0);
    // Seen holds nominal size, width, height, hot spot x and y, and delay. Asked for 24, the
    // library returns the file's one size, 8.
    EXPECT_EQ(loadFile("arrow.x", 24), (std::vector<Seen>{{8, 8, 8, 0, 0, 0}}));
    EXPECT_EQ(loadFile("big.x", 24), (std::vector<Seen>{{16, 16, 4, 15, 3, 0}})) << "nominal size: the larger side";
    const Seen arrow{8, 8, 8, 0, 0, 100}, bar{8, 8, 8, 2, 7, 100};
    EXPECT_EQ(loadFile("busy.x", 24), (std::vector<Seen>{arrow, bar, arrow})) << "one image per step, 6/60 s each";
}

// Three frames of 32, 48 and 64 pixels, each size pointing elsewhere; each
// frame starts with a 1-bit 32 x 32 image that its 32-bit one of the same
// size outranks.
TEST_F(LibXcursor, EverySizeOfEveryFrameIsAnAnimation) {
    using iconfile::IconSetImage;
    using iconfile::MakeRgba;
    // Each frame is a cursor file with a 1-bit 32 x 32 image first, then 32-bit half-alpha red at
    // 32, 48 and 64. The hot spot is (frame index, side / 16), so it is 2, 3 and 4 down.
    std::vector<iconfile::Bytes> frames;
    for (int f = 0; f < 3; ++f) {
        std::vector<IconSetImage> images{{iconfile::RgbaImage(32, 32, MakeRgba(0, 255)), 1, core::kDefaultTransparent, {0, 0}}};
        for (const int side : {32, 48, 64}) {
            images.emplace_back(iconfile::RgbaImage(side, side, MakeRgba(core::Rgb(255, 0, 0), 128)), 32,
                                core::kDefaultTransparent, iconfile::HotSpot{f, side / 16});
        }
        frames.push_back(iconfile::WriteIconSet(images, {iconfile::IconSetKind::Cursor}).value());
    }
    put("sizes.ani", test::Riff::File({test::Riff::Anih(3, 3, 6, 1),
                                       test::Riff::List("fram", {test::Riff::Chunk("icon", frames[0]),
                                                                 test::Riff::Chunk("icon", frames[1]),
                                                                 test::Riff::Chunk("icon", frames[2])})}));
    ASSERT_EQ(run("xcursor sizes.ani sizes.x").exitCode, 0);
    // Asking for each size must give exactly three steps, one per frame, whose x hot spot is the
    // frame index, so no size borrows another size's images.
    for (const unsigned side : {32u, 48u, 64u}) {
        const unsigned hotY = side / 16;
        EXPECT_EQ(loadFile("sizes.x", static_cast<int>(side)),
                  (std::vector<Seen>{{side, side, side, 0, hotY, 100}, {side, side, side, 1, hotY, 100},
                                     {side, side, side, 2, hotY, 100}}))
            << side;
        const std::vector<unsigned> pixels = test::LoadXcursorPixels(dir_.path("sizes.x"), static_cast<int>(side));
        ASSERT_EQ(pixels.size(), side * side);
        // Red 255 at alpha 128 premultiplies to 128, giving ARGB 0x80800000; at 32 this also shows
        // that the 32-bit image was kept, not the 1-bit one.
        EXPECT_EQ(pixels.front(), 0x80800000u) << "the 32-bit image, premultiplied, at " << side;
    }

    const test::Outcome info = run("info sizes.ani");
    ASSERT_EQ(info.exitCode, 0) << info.err;
    // The lines are checked as substrings, so the rest of info's output may vary.
    for (const char* line : {"frame 0: at=", "frame 0 image 1: cursor 32x32 bits=32", "frame 2 image 3: cursor 64x64 bits=32"}) {
        EXPECT_NE(info.out.find(line), std::string::npos) << line << "\n" << info.out;
    }
}

TEST_F(LibXcursor, ReadsPartialAlphaPremultiplied) {
    // A soft shadow and smoothed edges: (c * a + 127) / 255 per channel.
    put("soft.cur", test::Cursor32(4, 2,
                                   {0xFF102030u, 0x80FF8040u, 0x40000000u, 0x00FFFFFFu, 0x01FFFFFFu, 0xFE808080u,
                                    0x80010203u, 0x00000000u},
                                   1, 1));
    ASSERT_EQ(run("xcursor soft.cur soft.x").exitCode, 0);
    // A 4 x 2 image has nominal size 4 and keeps its hot spot 1,1.
    EXPECT_EQ(loadFile("soft.x", 24), (std::vector<Seen>{{4, 4, 2, 1, 1, 0}}));
    // Worked example: 0x80FF8040 has alpha 128, so red is (255*128+127)/255 = 128, green
    // (128*128+127)/255 = 64 and blue (64*128+127)/255 = 32, giving 0x80804020. Alpha 0 zeroes a
    // pixel whatever its colour.
    EXPECT_EQ(test::LoadXcursorPixels(dir_.path("soft.x"), 24),
              (std::vector<unsigned>{0xFF102030u, 0x80804020u, 0x40000000u, 0u, 0x01010101u, 0xFE7F7F7Fu, 0x80010102u,
                                     0u}));
}

TEST_F(LibXcursor, FindsTheThemeThroughXcursorPath) {
    // Called before any theme lookup in this test, so the variable is set whichever test runs
    // first.
    const fs::path themes = ThemeSearchFolder();
    const test::Outcome o =
        run("xcursor-theme '" + themes.string() + "' --name GwTest default=arrow.cur wait=busy.ani hand2=big.cur");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const Seen arrow{8, 8, 8, 0, 0, 0}, big{16, 16, 4, 15, 3, 0};
    const Seen busyArrow{8, 8, 8, 0, 0, 100}, busyBar{8, 8, 8, 2, 7, 100};
    const struct {
        const char* name;
        std::vector<Seen> seen;
    } lookups[] = {
        {"default", {arrow}}, {"left_ptr", {arrow}},  {"arrow", {arrow}},
        {"top_left_arrow", {arrow}}, {"wait", {busyArrow, busyBar, busyArrow}}, {"watch", {busyArrow, busyBar, busyArrow}},
        {"pointer", {big}}, {"hand2", {big}}, {"e29285e634086352946a0e7090d73106", {big}},
    };
    // Each alias must load the same images as its role, the animation included.
    for (const auto& l : lookups) {
        EXPECT_EQ(test::LoadXcursorFromTheme(l.name, "GwTest", 24), l.seen) << l.name;
    }
    // Every file of the theme's cursors folder, links included, loads.
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(themes / "GwTest" / "cursors")) {
        EXPECT_FALSE(test::LoadXcursorFile(entry.path().string(), 24).empty()) << entry.path();
        ++files;
    }
    std::size_t expected = 0;
    // Each role writes one file plus one per alias; FindCursorRole must know all three names,
    // since its result is dereferenced.
    for (const char* role : {"default", "wait", "pointer"}) expected += 1 + FindCursorRole(role)->aliases.size();
    EXPECT_EQ(files, expected);

    // A theme of one role finds the others in the theme it inherits.
    const test::Outcome child = run("xcursor-theme '" + themes.string() + "' --name GwChild --inherits GwTest text=bar.cur");
    ASSERT_EQ(child.exitCode, 0) << child.err;
    // xterm comes from the child's own text role, with bar's hot spot 2,7.
    EXPECT_EQ(test::LoadXcursorFromTheme("xterm", "GwChild", 24), (std::vector<Seen>{{8, 8, 8, 2, 7, 0}}));
    EXPECT_EQ(test::LoadXcursorFromTheme("left_ptr", "GwChild", 24), (std::vector<Seen>{arrow})) << "inherited";
    EXPECT_EQ(test::LoadXcursorFromTheme("watch", "GwChild", 24), (std::vector<Seen>{busyArrow, busyBar, busyArrow}));
}

// A Windows scheme as people hand them round: keys in their own spelling and
// case, a misspelt one, file names in another case than the inf gives, a
// handwriting pointer the desktop has no role for.
constexpr const char* kSchemeInf =
    "; Glass pointers\r\n[Version]\r\nsignature=\"$CHICAGO$\"\r\n\r\n"
    "[Scheme.Reg]\r\nHKCU,\"Control Panel\\Cursors\\Schemes\",\"%SCHEME_NAME%\",,\"%10%\\%CUR_DIR%\\%Arrow%,,,"
    "%10%\\%CUR_DIR%\\%wait%,,%10%\\%CUR_DIR%\\%IBeam%,%10%\\%CUR_DIR%\\%Handwriting%,"
    "%10%\\%CUR_DIR%\\%unavailiable%,%10%\\%CUR_DIR%\\%NS%,,,,,,%10%\\%CUR_DIR%\\%Link%\"\r\n\r\n"
    "[Strings]\r\nCUR_DIR = \"Cursors\\Gw Glass\"\r\nSCHEME_NAME = \"Gw Glass\"\r\n"
    "ARROW = \"Arrow.CUR\"\r\nWait = \"busy.ani\"\r\nibeam = \"bar.cur\"\r\nhandwriting = \"arrow.cur\"\r\n"
    "Unavailiable = \"big.cur\"\r\nns = \"bar.cur\"\r\nlink = \"big.cur\"\r\n";

// The Xcursor images a Windows pointer file stands for, as gwtool xcursor makes them.
std::vector<Seen> PointerImagesOf(const iconfile::Bytes& file) {
    // Builds the expected Seen list from gwtool's own conversion, so the files written back can be
    // compared without libXcursor.
    std::vector<Seen> seen;
    const iconfile::Result<std::vector<XcursorImage>> images = XcursorImagesFromFile(file);
    EXPECT_TRUE(images) << images.error().message();
    // On a failed read the expectation above has already failed, and the empty list then fails the
    // comparison too.
    if (!images) return seen;
    for (const XcursorImage& image : images.value()) {
        const PointerImage& p = image.picture;
        seen.push_back({NominalSize(p), static_cast<unsigned>(p.width), static_cast<unsigned>(p.height),
                        static_cast<unsigned>(p.hotSpot.x), static_cast<unsigned>(p.hotSpot.y), image.delayMs});
    }
    return seen;
}

TEST_F(LibXcursor, AWindowsSchemeBecomesAThemeAndBack) {
    const fs::path themes = ThemeSearchFolder();
    fs::create_directories(dir_.path("scheme"));
    // The bytes of the string, without its terminating NUL.
    put("scheme/install.inf", iconfile::Bytes(kSchemeInf, kSchemeInf + std::string_view(kSchemeInf).size()));
    put("scheme/arrow.cur", test::Arrow());
    put("scheme/busy.ani", get("busy.ani"));
    put("scheme/bar.cur", test::Bar());
    put("scheme/big.cur", get("big.cur"));
    // The theme lands in the search folder as Gw Glass.
    const test::Outcome o = run("xcursor-theme '" + themes.string() + "' --from-inf scheme/install.inf");
    ASSERT_EQ(o.exitCode, 0) << o.err;

    const Seen arrow{8, 8, 8, 0, 0, 0}, bar{8, 8, 8, 2, 7, 0}, big{16, 16, 4, 15, 3, 0};
    const std::vector<Seen> busy{{8, 8, 8, 0, 0, 100}, {8, 8, 8, 2, 7, 100}, {8, 8, 8, 0, 0, 100}};
    // Keys match the Strings section whatever their case, and Arrow.CUR finds arrow.cur. An empty
    // list means the theme yields nothing for that name: help and progress have no entry in the
    // scheme, and the handwriting pointer has no name to look up.
    const struct {
        const char* name;
        std::vector<Seen> seen;
    } lookups[] = {
        {"left_ptr", {arrow}},     {"watch", busy},           {"xterm", {bar}},      {"crossed_circle", {big}},
        {"no-drop", {big}},        {"sb_v_double_arrow", {}}, {"n-resize", {bar}},   {"ns-resize", {bar}},
        {"hand2", {big}},          {"help", {}},              {"progress", {}},
    };
    for (const auto& l : lookups) {
        EXPECT_EQ(test::LoadXcursorFromTheme(l.name, "Gw Glass", 24), l.seen) << l.name;
    }

    // Converting the theme back writes a new scheme folder named back.
    const test::Outcome back = run("windows-scheme back '" + (themes / "Gw Glass").string() + "'");
    ASSERT_EQ(back.exitCode, 0) << back.err;
    auto scheme = ParseCursorSchemeInf(get("back/install.inf"));
    ASSERT_TRUE(scheme) << scheme.error().message();
    EXPECT_EQ(scheme->name, "Gw Glass");
    const struct {
        const char* role;
        const char* file;
        std::vector<Seen> seen;
    } expected[] = {{"Arrow", "pointer.cur", {arrow}}, {"Wait", "busy.ani", busy},          {"IBeam", "text.cur", {bar}},
                    {"No", "unavailable.cur", {big}},  {"SizeNS", "vert.cur", {bar}},       {"Hand", "link.cur", {big}}};
    // Six entries, because the handwriting pointer has no role to come back as.
    ASSERT_EQ(scheme->entries.size(), std::size(expected));
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir_.path("back"))) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, std::size(expected) + 1) << "a file per role and install.inf";
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].role);
        // Entries keep the order of the original Schemes line. Most files get new names, such as
        // pointer.cur for the Arrow, while busy.ani keeps its name.
        EXPECT_EQ(scheme->entries[i].role->registryName, expected[i].role);
        EXPECT_EQ(scheme->entries[i].fileName, expected[i].file);
        // The images are compared through gwtool's conversion, so the round trip must keep sizes,
        // hot spots and delays.
        EXPECT_EQ(PointerImagesOf(get(std::string("back/") + expected[i].file)), expected[i].seen);
    }
}

}  // namespace
}  // namespace gw::anicursor
