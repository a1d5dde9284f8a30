// gwtool end to end: the bytes it writes, its exit codes and messages, and
// that an error writes nothing and keeps an existing output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "anicursor/xcursor_reader.h"
#include "gw/project_info.h"
#include "iconfile/cursor.h"
#include "iconfile/decode.h"
#include "iconfile/test_support.h"
#include "iconfile/tool_runner.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"

namespace gw::iconfile {
namespace {

namespace fs = std::filesystem;
using core::Image;
using core::kDefaultTransparent;

using iconfile::test::Outcome;

// Fixture for gwtool end-to-end runs: each test gets a fresh temporary folder holding in.png. A
// test is skipped, not failed, when GWTOOL is unset or names no existing file.
class Gwtool : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tool = std::getenv("GWTOOL");
        // GTEST_SKIP in SetUp keeps the test body from running, so a build without gwtool reports
        // skips rather than failures.
        if (tool == nullptr || !fs::exists(tool)) GTEST_SKIP() << "GWTOOL does not name the gwtool program";
        tool_ = tool;
        // A 20x12 picture with transparent pixels, as PNG.
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 20; ++x) {
                // A pixel is clear when x + y is a multiple of 5, for example (0,0), (3,2) and
                // (19,1). Every row and every column therefore mixes clear and opaque pixels, and
                // alpha is only ever 0 or 255.
                const bool clear = (x + y) % 5 == 0;
                // Red rises by 12 per column (228 at x = 19) and green by 20 per row (220 at y =
                // 11), so no value passes 255 and no two pixels share a colour. Blue is fixed at
                // 99.
                rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 12), static_cast<std::uint8_t>(y * 20), 99,
                                         static_cast<std::uint8_t>(clear ? 0 : 255)});
            }
        }
        // png_ keeps the encoded bytes. shown() decodes the very file gwtool reads, and the info
        // test compares against its size.
        png_ = test::EncodePng(20, 12, rgba);
        test::WriteFile(dir_.path("in.png"), png_);
    }

    // Runs gwtool with `args` (already quoted for the shell) inside the temporary folder.
    Outcome run(const std::string& args, const std::string& prefix = "") {
        // The tool path is single-quoted so a path with spaces stays one word. prefix runs first
        // in the same shell, which lets a test set limits such as ulimit for gwtool alone.
        return iconfile::test::RunShell(prefix + "'" + tool_ + "' " + args, dir_.dir());
    }

    // The picture as the editor shows it over `transparent`.
    Image shown(core::Color transparent = kDefaultTransparent) const {
        // Decodes png_ afresh on each call and relies on that decode succeeding, which holds for
        // bytes made by EncodePng.
        return ComposeOver(DecodePng(png_).value(), transparent);
    }

    std::size_t filesInDir() const {
        // Counts only entries directly in the temporary folder. Tests compare the count before and
        // after failing runs to show that no output or temporary file was left behind.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_.dir()), fs::directory_iterator()));
    }

    test::TempDir dir_;
    std::string tool_;
    Bytes png_;
};

// Whole files are compared byte for byte against the library writers. Without --depth, an icon is
// 8 bits and a cursor is 1 bit with hotspot 0,0. Both --depth=24 and --depth 24 are accepted, and
// an upper-case .CUR still selects the cursor format.
TEST_F(Gwtool, ConvertWritesWhatTheEncoderWrites) {
    ASSERT_EQ(run("convert in.png out.ico").exitCode, 0);
    EXPECT_EQ(test::ReadFile(dir_.path("out.ico")), WriteIconFile(shown(), kDefaultTransparent, 8).value());
    for (int depth : {1, 4, 24}) {
        ASSERT_EQ(run("convert in.png d.ico --depth " + std::to_string(depth)).exitCode, 0);
        EXPECT_EQ(test::ReadFile(dir_.path("d.ico")), WriteIconFile(shown(), kDefaultTransparent, depth).value());
    }
    ASSERT_EQ(run("convert in.png out.cur").exitCode, 0);
    EXPECT_EQ(test::ReadFile(dir_.path("out.cur")), WriteCursorImage(shown(), kDefaultTransparent, 1, {0, 0}).value());
    ASSERT_EQ(run("convert in.png hot.CUR --hotspot 19,11 --depth=24").exitCode, 0);
    EXPECT_EQ(test::ReadFile(dir_.path("hot.CUR")), WriteCursorImage(shown(), kDefaultTransparent, 24, {19, 11}).value());
    ASSERT_EQ(run("convert in.png out.bmp").exitCode, 0);
    EXPECT_EQ(test::ReadFile(dir_.path("out.bmp")), WriteBmpFile(shown()));
    const core::Color red = core::Rgb(255, 0, 0);
    // --transparent changes both the colour the picture is composed over and the colour handed to
    // the writer, so the expectation uses red in both places.
    ASSERT_EQ(run("convert in.png red.ico --transparent FF0000").exitCode, 0);
    EXPECT_EQ(test::ReadFile(dir_.path("red.ico")), WriteIconFile(shown(red), red, 8).value());
}

// Reading a 4-bit icon and writing it again at 4 bits must give identical bytes, so decoding and
// encoding agree at that depth.
TEST_F(Gwtool, AnIconConvertedAgainAtItsDepthIsUnchanged) {
    ASSERT_EQ(run("convert in.png a.ico --depth 4").exitCode, 0);
    ASSERT_EQ(run("convert a.ico b.ico --depth 4").exitCode, 0);
    EXPECT_EQ(test::ReadFile(dir_.path("a.ico")), test::ReadFile(dir_.path("b.ico")));
}

TEST_F(Gwtool, InfoListsEveryImage) {
    test::WriteFile(dir_.path("i.ico"), WriteIconFile(Image(32, 32), kDefaultTransparent, 8).value());
    test::WriteFile(dir_.path("c.cur"), WriteCursorImage(Image(32, 32), kDefaultTransparent, 1, {3, 4}).value());
    Outcome o = run("info i.ico");
    EXPECT_EQ(o.exitCode, 0);
    // 2216 = 40-byte bitmap header + 1024 for a 256-entry palette + 1024 for 32x32 one-byte pixels
    // + 128 for the mask (32 rows of 4 bytes). Offset 22 is the 6-byte file header plus one
    // 16-byte directory entry.
    EXPECT_EQ(o.out, "icon 32x32 bits=8 colours=0 planes=0 bytes=2216 offset=22 alpha=no\n");
    o = run("info c.cur");
    // A cursor line shows its hotspot where an icon line shows planes. At 1 bit: 40 header + 8
    // palette + 128 colour bits + 128 mask = 304 bytes.
    EXPECT_EQ(o.out, "cursor 32x32 bits=1 colours=0 hotspot=3,4 bytes=304 offset=22 alpha=no\n");
    o = run("info in.png");
    // A PNG is listed as one image covering the whole file from offset 0, at 32 bits with alpha.
    EXPECT_EQ(o.out, "png 20x12 bits=32 colours=0 planes=1 bytes=" + std::to_string(png_.size()) + " offset=0 alpha=alpha\n");
}

// A 4 x 1 icon at 24 bits: red, then three masked pixels over colour bits
// of near black (4, 4, 4), white and black. Every path shows all three
// transparent.
TEST_F(Gwtool, MaskedColourPixelsAreTransparentInEveryOutput) {
    // The header height of 2 for a one-row picture follows the icon rule that height counts colour
    // rows and mask rows together. The four pixels take 12 colour bytes, already a multiple of 4,
    // so the row needs no padding. Mask byte 0x70 (0111 0000) clears pixel 0 and sets pixels 1 to
    // 3.
    const Bytes image = test::ByteBuilder()
                            .raw(test::InfoHeader(4, 2, 24))
                            .raw({0, 0, 255, 4, 4, 4, 255, 255, 255, 0, 0, 0})
                            .raw({0x70, 0, 0, 0})
                            .bytes();
    test::WriteFile(dir_.path("m.ico"), test::IconFileAround(image, 1, 4, 1));
    // Which of the four pixels an output shows transparent.
    const auto maskedIn = [&](const std::string& name) {
        const Bytes file = test::ReadFile(dir_.path(name));
        std::vector<std::uint8_t> masked;
        if (anicursor::LooksLikeXcursor(file)) {
            const auto entries = anicursor::ListXcursorImages(file).value();
            const RgbaImage decoded = anicursor::DecodeXcursorImage(file, entries.front()).value();
            for (const Rgba p : decoded.pixels) {
                masked.push_back(AlphaOf(p) == 0 ? 1 : 0);
            }
            return masked;
        }
        const Picture picture = DecodePicture(file, name).value();
        if (picture.format != PictureFormat::Bmp) return picture.mask;
        for (const core::Color c : picture.image.pixels()) masked.push_back(c == kDefaultTransparent ? 1 : 0);
        return masked;
    };
    // Each case pairs a command with the file to inspect. unpack names its output from the source
    // name, image index, size and depth.
    const struct {
        std::string args, output;
    } paths[] = {
        {"convert m.ico out1.ico --depth 1", "out1.ico"},
        {"convert m.ico out4.ico --depth 4", "out4.ico"},
        {"convert m.ico out8.ico --depth 8", "out8.ico"},
        {"convert m.ico out24.ico --depth 24", "out24.ico"},
        {"convert m.ico out32.ico --depth 32", "out32.ico"},
        {"convert m.ico out.cur --depth 24", "out.cur"},
        {"convert m.ico out.png", "out.png"},
        {"convert m.ico out.bmp", "out.bmp"},
        {"unpack m.ico parts", "parts/m-1-4x1-24bit.png"},
        {"xcursor m.ico out.x", "out.x"},
    };
    for (const auto& path : paths) {
        const Outcome o = run(path.args);
        // ASSERT stops at the first failing command, because its output would not exist to
        // inspect.
        ASSERT_EQ(o.exitCode, 0) << path.args << ": " << o.err;
        // Pixel 0 is the unmasked red and stays opaque. The other three are transparent whatever
        // their colour bits, whether near black, white or black.
        EXPECT_EQ(maskedIn(path.output), (std::vector<std::uint8_t>{0, 1, 1, 1})) << path.args;
    }
}

// One failing invocation. name labels the case in failure messages, file must follow "gwtool: " at
// the start of the error, and reason must appear somewhere in it.
struct BadInput {
    const char* name;
    std::string args;
    std::string file;      // named in the message
    std::string reason;    // part of the message
};

TEST_F(Gwtool, BadInputExitsOneWithOneLineAndWritesNothing) {
    // Eight bytes, too few for a whole icon directory, which the error message names.
    test::WriteFile(dir_.path("broken.ico"), Bytes{0, 0, 1, 0, 1, 0, 16, 16});
    // 257 pixels is one past the widest icon of 256, so the error names the size 257x10.
    test::WriteFile(dir_.path("wide.bmp"), WriteBmpFile(Image(257, 10)));
    test::WriteFile(dir_.path("notes.txt"), Bytes{'h', 'i'});
    // For the missing output folder, the message names the output path, since the failure is in
    // creating that file.
    const BadInput cases[] = {
        {"missing input", "convert none.png out.ico", "none.png", "No such file"},
        {"broken icon", "convert broken.ico out.ico", "broken.ico", "icon directory"},
        {"not a picture", "convert notes.txt out.ico", "notes.txt", "not a picture"},
        {"too wide", "convert wide.bmp out.ico", "wide.bmp", "257x10"},
        {"missing output folder", "convert in.png no/dir/out.ico", "no/dir/out.ico", "cannot create"},
        {"info of a broken file", "info broken.ico", "broken.ico", "icon directory"},
    };
    // Counted once, after every input has been written. Each failing run must leave the count
    // unchanged.
    const std::size_t before = filesInDir();
    for (const BadInput& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.exitCode, 1) << c.name;
        // rfind with position 0 checks that the error begins with the prefix, not merely contains
        // it.
        EXPECT_EQ(o.err.rfind("gwtool: " + c.file + ": ", 0), 0u) << c.name << ": " << o.err;
        EXPECT_NE(o.err.find(c.reason), std::string::npos) << c.name << ": " << o.err;
        // Exactly one newline: the whole error fits on a single line.
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << c.name << ": " << o.err;
        EXPECT_EQ(filesInDir(), before) << c.name;
    }
}

TEST_F(Gwtool, AnErrorKeepsAnExistingOutput) {
    // An existing output of five bytes, each 5. It must survive both failures byte for byte.
    test::WriteFile(dir_.path("old.ico"), Bytes(5, 5));
    // The first 40 bytes of a valid PNG: a file that starts correctly but cannot be decoded.
    test::WriteFile(dir_.path("broken.png"), Bytes(png_.begin(), png_.begin() + 40));
    EXPECT_EQ(run("convert broken.png old.ico").exitCode, 1);
    EXPECT_EQ(test::ReadFile(dir_.path("old.ico")), Bytes(5, 5));
    // A write cut short by a file-size limit (one 512-byte block) leaves the old file and no temporary file.
    const std::size_t before = filesInDir();
    // ulimit -f 1 caps files to one 512-byte block. A 24-bit 20x12 icon needs more than that: 40
    // header bytes plus 12 rows of 60 colour bytes alone is 760. trap '' XFSZ ignores the signal,
    // so the write fails with an error that gwtool must report instead of being killed.
    const Outcome o = run("convert in.png old.ico --depth 24", "trap '' XFSZ; ulimit -f 1; ");
    EXPECT_EQ(o.exitCode, 1) << o.err;
    EXPECT_EQ(o.err.rfind("gwtool: old.ico: ", 0), 0u) << o.err;
    EXPECT_EQ(test::ReadFile(dir_.path("old.ico")), Bytes(5, 5));
    // An unchanged count means the temporary file the write went through was removed.
    EXPECT_EQ(filesInDir(), before);
}

// Usage errors exit 2, unlike bad input's 1, and point to gwtool help. Among them: depth 16,
// --depth on a BMP, --hotspot on an icon, x = 20 on a 20-wide picture, a five-digit colour, an
// unknown --to format, and "-" as output with no --to.
TEST_F(Gwtool, WrongUsageExitsTwo) {
    const char* cases[] = {"",
                           "frobnicate",
                           "convert in.png",
                           "convert in.png a.ico b.ico",
                           "convert in.png out.ico --depth 16",
                           "convert in.png out.ico --depth",
                           "convert in.png out.bmp --depth 8",
                           "convert in.png out.ico --hotspot 1,1",
                           "convert in.png out.cur --hotspot 1",
                           "convert in.png out.cur --hotspot -1,0",
                           "convert in.png out.ico --transparent C5C5C",
                           "convert in.png out.ico --colour red",
                           "convert in.png out.cur --hotspot 20,0",
                           "convert in.png - ",
                           "convert in.png out.ico --to gif",
                           "info",
                           "help frobnicate"};
    for (const char* args : cases) {
        const Outcome o = run(args);
        EXPECT_EQ(o.exitCode, 2) << args;
        EXPECT_EQ(o.err.rfind("gwtool: ", 0), 0u) << args;
        EXPECT_NE(o.err.find("Try 'gwtool help"), std::string::npos) << args;
    }
    // None of the refused commands may have created its output.
    EXPECT_FALSE(fs::exists(dir_.path("out.ico")));
    EXPECT_FALSE(fs::exists(dir_.path("out.cur")));
}

TEST_F(Gwtool, UsageErrorsSayWhatIsWrong) {
    EXPECT_NE(run("convert in.png out.ico --colour red").err.find("unknown option '--colour'"), std::string::npos);
    EXPECT_NE(run("info --verbose in.png").err.find("unknown option '--verbose'"), std::string::npos);
    const Outcome hot = run("convert in.png out.cur --hotspot 20,0");
    // Valid x runs from 0 to 19 on the 20-pixel-wide picture, so 20,0 is outside it.
    EXPECT_NE(hot.err.find("--hotspot 20,0 lies outside the 20x12 image"), std::string::npos) << hot.err;
}

TEST_F(Gwtool, DashDashEndsTheOptions) {
    // The input name begins with two dashes. The preceding -- makes gwtool treat it as a file name
    // rather than an option.
    fs::copy_file(dir_.path("in.png"), dir_.path("--odd.png"));
    ASSERT_EQ(run("convert -- --odd.png out.ico").exitCode, 0);
    EXPECT_EQ(test::ReadFile(dir_.path("out.ico")), WriteIconFile(shown(), kDefaultTransparent, 8).value());
}

TEST_F(Gwtool, DashReadsStandardInputAndWritesStandardOutput) {
    // Output "-" has no extension to choose the format, so --to ico names it. The shell feeds
    // in.png on standard input.
    const Outcome o = run("convert - - --to ico < in.png");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    const Bytes expected = WriteIconFile(shown(), kDefaultTransparent, 8).value();
    EXPECT_EQ(Bytes(o.out.begin(), o.out.end()), expected);
    const Outcome info = run("info - < in.png");
    EXPECT_EQ(info.out.rfind("png 20x12 ", 0), 0u) << info.out;
    // Empty standard input is bad input with exit 1, and the message calls it standard input.
    const Outcome bad = run("info - < /dev/null");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.err.rfind("gwtool: standard input: ", 0), 0u) << bad.err;
}

TEST_F(Gwtool, AFailedWriteToStandardOutputIsAnError) {
    for (const char* args : {"info in.png", "convert in.png - --to bmp"}) {
        // /dev/full fails every write for lack of space, so output that cannot be written must
        // give exit 1 rather than silent success.
        const Outcome o = run(std::string(args) + " >/dev/full");
        EXPECT_EQ(o.exitCode, 1) << args;
        EXPECT_EQ(o.err.rfind("gwtool: standard output: ", 0), 0u) << args << ": " << o.err;
    }
}

TEST_F(Gwtool, HelpAndVersion) {
    Outcome o = run("--help");
    EXPECT_EQ(o.exitCode, 0);
    for (const char* command : {"convert", "info", "help"}) EXPECT_NE(o.out.find(command), std::string::npos) << command;
    EXPECT_TRUE(o.err.empty());
    // "help convert" and "convert --help" must both print the convert usage, including --hotspot.
    for (const char* args : {"help convert", "convert --help"}) {
        o = run(args);
        EXPECT_EQ(o.exitCode, 0) << args;
        EXPECT_NE(o.out.find("Usage: gwtool convert"), std::string::npos) << args << ": " << o.out;
        EXPECT_NE(o.out.find("--hotspot"), std::string::npos) << args;
    }
    o = run("--version");
    EXPECT_EQ(o.exitCode, 0);
    // The version line is just the program name and project::kVersion.
    EXPECT_EQ(o.out, "gwtool " + std::string(project::kVersion) + "\n");
    EXPECT_TRUE(o.err.empty());
}

}  // namespace
}  // namespace gw::iconfile
