// Files this program writes, read by independent decoders: Pillow
// (python3-pil) and icotool (icoutils). Skipped when a tool is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "iconfile/cursor.h"
#include "iconfile/decode.h"
#include "iconfile/palette.h"
#include "iconfile/write_icon.h"
#include "test_support.h"
#include "tool_runner.h"

namespace gw::iconfile {
namespace {

using core::Color;
using core::Image;
using core::kDefaultTransparent;

// Runs the command through popen and collects all of its standard output; stderr is included only
// where the command redirects it. If popen fails, this returns an empty string and leaves *status
// untouched.
std::string Shell(const std::string& command, int* status = nullptr) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        const int rc = ::pclose(pipe);
        if (status) *status = rc;
    }
    return output;
}

// One reader's view of a file: the colours, plus a transparent flag per pixel in the same
// row-major order.
struct Rgba {
    Image image;
    std::vector<bool> transparent;
};

// The file as Pillow sees it: RGBA, alpha 0 for transparent pixels.
Rgba ReadWithPillow(const std::string& python, const std::string& path) {
    // The script prints the width and height, then one line of r g b a per pixel in row order.
    const std::string script =
        "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1]).convert('RGBA')\n"
        "print(im.size[0], im.size[1])\nfor p in im.getdata(): print(*p)\n";
    std::istringstream in(Shell(python + " -c \"" + script + "\" '" + path + "'"));
    int w = 0, h = 0;
    in >> w >> h;
    Rgba out{Image(w, h), {}};
    for (int i = 0; i < w * h; ++i) {
        int r = 0, g = 0, b = 0, a = 0;
        in >> r >> g >> b >> a;
        out.image.data()[i] = core::Rgb(r, g, b);
        // Only alpha 0 counts as transparent; any other alpha is read as opaque.
        out.transparent.push_back(a == 0);
    }
    return out;
}

// The file as icotool extracts it (a PNG), read back with this program's PNG decoder.
Rgba ReadWithIcotool(const std::string& path, const std::string& outDir) {
    // icotool writes each image in the file into outDir; its output is thrown away.
    Shell("icotool -x -o '" + outDir + "' '" + path + "' 2>&1");
    // The files written here hold one image each, so the first directory entry is that image. It
    // is removed right after decoding, so the next call finds only its own output.
    for (const auto& entry : std::filesystem::directory_iterator(outDir)) {
        const Result<Picture> p = DecodePictureFile(entry.path());
        std::filesystem::remove(entry.path());
        if (!p) break;
        Rgba out{p->image, {}};
        // A nonzero mask value marks a transparent pixel.
        for (int i = 0; i < p->width() * p->height(); ++i) out.transparent.push_back(p->mask[static_cast<std::size_t>(i)] != 0);
        return out;
    }
    // Returns an empty result when no file appeared or decoding failed; the size asserts then
    // report it.
    return {};
}

// `maskShown` false: the reader ignores the AND mask (Pillow's cursor reader
// does), so transparent pixels show their black colour bits, opaque.
void ExpectSamePixels(const Rgba& seen, const Image& source, int depth, const std::string& who, bool maskShown = true) {
    ASSERT_EQ(seen.image.width(), source.width()) << who;
    ASSERT_EQ(seen.image.height(), source.height()) << who;
    // For depth 24 the palette is fetched but unused, since the colours must come back exact.
    const auto palette = FixedPalette(depth);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const Color c = source.pixel(x, y);
            // Pixels of the key colour are the ones the writer made transparent.
            const bool transparent = c == kDefaultTransparent;
            const std::size_t i = static_cast<std::size_t>(y * source.width() + x);
            // ASSERT stops at the first bad pixel, so one fault gives one message.
            ASSERT_EQ(seen.transparent[i], transparent && maskShown) << who << " at " << x << "," << y;
            if (transparent && maskShown) continue;
            // Expected colour: black where the mask is ignored, the source colour at 24 bits, and
            // otherwise the nearest entry of the fixed palette for that depth.
            const Color want = transparent ? core::Rgb(0, 0, 0)
                               : depth == 24 ? c
                                             : palette[static_cast<std::size_t>(NearestPaletteIndex(palette, c))];
            ASSERT_EQ(seen.image.pixel(x, y), want) << who << " at " << x << "," << y;
        }
    }
}

class Interop : public ::testing::TestWithParam<int> {};

TEST_P(Interop, PillowReadsOurIconsAndCursors) {
    const std::string python = test::PythonWithPil();
    if (python.empty()) GTEST_SKIP() << "python3 with PIL not found";
    const int depth = GetParam();
    test::TempDir dir;
    // 12x7 is neither square nor a multiple of 8 in either side, so it tests row padding and odd
    // sizes.
    for (const auto& [w, h] : {std::pair{32, 32}, {12, 7}, {48, 48}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const Image image = test::PatternImage(w, h);
        test::WriteFile(dir.path("a.ico"), WriteIconFile(image, kDefaultTransparent, depth).value());
        ExpectSamePixels(ReadWithPillow(python, dir.path("a.ico")), image, depth, "Pillow icon");
    }
    const Image image = test::PatternImage(32, 32);
    test::WriteFile(dir.path("a.cur"), WriteCursorImage(image, kDefaultTransparent, depth, HotSpot{3, 4}).value());
    // The cursor check passes false for maskShown.
    ExpectSamePixels(ReadWithPillow(python, dir.path("a.cur")), image, depth, "Pillow cursor", false);
}

TEST_P(Interop, IcotoolReadsOurIconsAndCursors) {
    if (!test::Succeeds("icotool --version")) GTEST_SKIP() << "icotool not found";
    const int depth = GetParam();
    test::TempDir dir;
    // Created once and reused; each ReadWithIcotool call removes the file it read.
    std::filesystem::create_directory(dir.path("out"));
    for (const auto& [w, h] : {std::pair{32, 32}, {12, 7}, {64, 64}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const Image image = test::PatternImage(w, h);
        test::WriteFile(dir.path("a.ico"), WriteIconFile(image, kDefaultTransparent, depth).value());
        ExpectSamePixels(ReadWithIcotool(dir.path("a.ico"), dir.path("out")), image, depth, "icotool icon");
    }
    const Image image = test::PatternImage(32, 32);
    test::WriteFile(dir.path("a.cur"), WriteCursorImage(image, kDefaultTransparent, depth, HotSpot{3, 4}).value());
    ExpectSamePixels(ReadWithIcotool(dir.path("a.cur"), dir.path("out")), image, depth, "icotool cursor");
    // The listing must show the hot spot in icotool's option form, x 3 then y 4, matching the
    // HotSpot{3, 4} written above.
    const std::string listing = Shell("icotool -l '" + dir.path("a.cur") + "'");
    EXPECT_NE(listing.find("--hotspot-x=3 --hotspot-y=4"), std::string::npos) << listing;
}

// Every Interop test runs once per depth: 1, 4, 8 and 24.
INSTANTIATE_TEST_SUITE_P(Depths, Interop, ::testing::Values(1, 4, 8, 24));

}  // namespace
}  // namespace gw::iconfile
