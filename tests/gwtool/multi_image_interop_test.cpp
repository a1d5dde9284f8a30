// Multi-size icons with alpha against independent tools: what gwtool packs,
// Pillow, icotool and gdk-pixbuf read to the same pixels and alpha; what
// icotool and Pillow make, gwtool unpacks to the pixels they were made from.
// Colours of wholly clear pixels are not compared: readers may drop them.
// Each case is skipped when its tool is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "iconfile/decode.h"
#include "iconfile/png_pixels.h"
#include "iconfile/test_support.h"
#include "iconfile/tool_runner.h"
#include "iconfile/write_png.h"

namespace gw::iconfile {
namespace {

namespace fs = std::filesystem;

// Alpha is 0 where x + 2y is a multiple of 5, and 255 where x + y is a multiple of 3. Otherwise it
// is (41x + 7y + w) mod 255 + 1, in 1..255. At (1,1) in a 16 image: 3 and 2 hit neither rule, so
// alpha is (41 + 7 + 16) mod 255 + 1 = 65. Each image mixes clear, opaque and partly clear pixels.
RgbaImage InteropPattern(int w, int h) {
    RgbaImage out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int alpha = (x + 2 * y) % 5 == 0 ? 0 : (x + y) % 3 == 0 ? 255 : (x * 41 + y * 7 + w) % 255 + 1;
            out.at(x, y) = MakeRgba(core::Rgb(x * 7 + h, 255 - y * 3, (x * y + w) & 0xFF), alpha);
        }
    }
    return out;
}

// Alpha is compared everywhere, colour only where the wanted alpha is non-zero. ASSERT returns at
// the first difference, so a bad image reports once rather than once per pixel.
void ExpectSameLook(const RgbaImage& seen, const RgbaImage& want, const std::string& who) {
    ASSERT_EQ(seen.width, want.width) << who;
    ASSERT_EQ(seen.height, want.height) << who;
    for (int y = 0; y < want.height; ++y) {
        for (int x = 0; x < want.width; ++x) {
            const Rgba a = seen.at(x, y), b = want.at(x, y);
            ASSERT_EQ(AlphaOf(a), AlphaOf(b)) << who << " alpha at " << x << "," << y;
            if (AlphaOf(b) != 0) {
                ASSERT_EQ(ColourOf(a), ColourOf(b)) << who << " colour at " << x << "," << y;
            }
        }
    }
}

// "W H" then one "R G B A" line per pixel, as the Python snippets below print.
RgbaImage ParsePixels(const std::string& text) {
    // Reads with >>, so a missing value leaves its zero and the mismatch is reported by
    // ExpectSameLook rather than here.
    std::istringstream in(text);
    int w = 0, h = 0;
    in >> w >> h;
    RgbaImage out(w, h);
    for (Rgba& p : out.pixels) {
        int r = 0, g = 0, b = 0, a = 0;
        in >> r >> g >> b >> a;
        p = MakeRgba(core::Rgb(r, g, b), a);
    }
    return out;
}

class InteropMulti : public ::testing::Test {
protected:
    // Writes p16.png to p256.png, one pattern image per side, for each test to pack or hand to
    // other tools.
    void SetUp() override {
        tool_ = test::GwtoolPath();
        if (tool_.empty()) GTEST_SKIP() << "GWTOOL does not name the gwtool program";
        for (int side : sides_) {
            test::WriteFile(dir_.path("p" + std::to_string(side) + ".png"), WritePngFile(InteropPattern(side, side)).value());
        }
    }
    test::Outcome shell(const std::string& command) { return test::RunShell(command, dir_.dir()); }
    test::Outcome gwtool(const std::string& args) { return shell("'" + tool_ + "' " + args); }

    const std::vector<int> sides_{16, 24, 32, 48, 256};
    test::TempDir dir_;
    std::string tool_;
};

TEST_F(InteropMulti, PillowReadsEverySizeGwtoolPacks) {
    const std::string python = test::PythonWithPil();
    if (python.empty()) GTEST_SKIP() << "python3 with PIL not found";
    ASSERT_EQ(gwtool("pack all.ico p16.png p24.png p32.png p48.png p256.png").exitCode, 0);
    for (int side : sides_) {
        // The program sits inside shell double quotes, so it uses only single quotes. It picks the
        // image of one size from all.ico and prints it in the form ParsePixels reads.
        const std::string script = "import sys\nfrom PIL import Image\nim = Image.open('all.ico')\n"
                                   "im = im.ico.getimage((" + std::to_string(side) + ", " + std::to_string(side) +
                                   ")).convert('RGBA')\nprint(*im.size)\nfor p in im.getdata(): print(*p)\n";
        const test::Outcome o = shell(python + " -c \"" + script + "\"");
        ASSERT_EQ(o.exitCode, 0) << o.err;
        ExpectSameLook(ParsePixels(o.out), InteropPattern(side, side), "Pillow " + std::to_string(side));
    }
}

TEST_F(InteropMulti, IcotoolExtractsEverySizeGwtoolPacks) {
    if (!test::Succeeds("icotool --version")) GTEST_SKIP() << "icotool not found";
    ASSERT_EQ(gwtool("pack all.ico p16.png p24.png p32.png p48.png p256.png").exitCode, 0);
    fs::create_directory(dir_.path("x"));
    ASSERT_EQ(shell("icotool -x -o x all.ico").exitCode, 0);
    // icotool numbers the images as gwtool does (the PNG one first).
    const std::vector<int> order{256, 16, 24, 32, 48};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string side = std::to_string(order[i]);
        // Each file name carries the icon name, 1-based index, size and bit depth, as in
        // x/all_1_256x256x32.png.
        const std::string name = "x/all_" + std::to_string(i + 1) + "_" + side + "x" + side + "x32.png";
        ExpectSameLook(test::ReadPngPixels(dir_.path(name)), InteropPattern(order[i], order[i]), "icotool " + side);
    }
}

TEST_F(InteropMulti, GdkPixbufReadsGwtoolIcons) {
    // Falls back to the system python3 when no Python with PIL is found, since this script needs
    // only gi.
    const std::string python = test::PythonWithPil().empty() ? "/usr/bin/python3" : test::PythonWithPil();
    const std::string probe = python + " -c \"import gi; gi.require_version('GdkPixbuf', '2.0'); from gi.repository import GdkPixbuf\"";
    if (!test::Succeeds(probe)) GTEST_SKIP() << "gdk-pixbuf for Python (gir1.2-gdkpixbuf-2.0) not found";
    // gdk-pixbuf shows the largest image it can read. The one of Debian 12
    // reads no PNG-compressed image ("Compressed icons are not supported"),
    // so it skips a 256-pixel PNG one; --no-png stores that as a bitmap.
    ASSERT_EQ(gwtool("pack small.ico p16.png p48.png p32.png").exitCode, 0);
    ASSERT_EQ(gwtool("pack png.ico p24.png p256.png").exitCode, 0);
    ASSERT_EQ(gwtool("pack big.ico p16.png p256.png --no-png").exitCode, 0);
    ASSERT_EQ(gwtool("pack big.cur p32.png --hotspot 3,4").exitCode, 0);
    const std::string script =
        "import sys, gi\ngi.require_version('GdkPixbuf', '2.0')\nfrom gi.repository import GdkPixbuf\n"
        "pb = GdkPixbuf.Pixbuf.new_from_file(sys.argv[1])\nif not pb.get_has_alpha(): pb = pb.add_alpha(False, 0, 0, 0)\n"
        "w, h, stride, data = pb.get_width(), pb.get_height(), pb.get_rowstride(), pb.get_pixels()\nprint(w, h)\n"
        "for y in range(h):\n    for x in range(w):\n        i = y * stride + 4 * x\n        print(*data[i:i + 4])\n";
    test::WriteFile(dir_.path("read.py"), Bytes(script.begin(), script.end()));
    // Each file must show its largest image: 48 of 16, 48 and 32; 24 where the 256 PNG is skipped;
    // 256 stored as a bitmap; 32 for the cursor.
    for (const auto& [file, side] : {std::pair{"small.ico", 48}, {"png.ico", 24}, {"big.ico", 256}, {"big.cur", 32}}) {
        const test::Outcome o = shell(python + " read.py " + file);
        ASSERT_EQ(o.exitCode, 0) << file << ": " << o.err;
        ExpectSameLook(ParsePixels(o.out), InteropPattern(side, side), std::string("gdk-pixbuf ") + file);
    }
}

TEST_F(InteropMulti, GwtoolUnpacksWhatIcotoolMakes) {
    if (!test::Succeeds("icotool --version")) GTEST_SKIP() << "icotool not found";
    // 32-bit bitmap images, and a 256-pixel one stored as PNG ("-r").
    ASSERT_EQ(shell("icotool -c -o made.ico p16.png p24.png p32.png p48.png -r p256.png").exitCode, 0);
    ASSERT_EQ(gwtool("unpack made.ico out").exitCode, 0);
    for (std::size_t i = 0; i < sides_.size(); ++i) {
        const std::string side = std::to_string(sides_[i]);
        // gwtool names each unpacked image by source, index, size and depth. The images are in the
        // order icotool packed them, which matches sides_.
        const std::string name = "out/made-" + std::to_string(i + 1) + "-" + side + "x" + side + "-32bit.png";
        ExpectSameLook(test::ReadPngPixels(dir_.path(name)), InteropPattern(sides_[i], sides_[i]), "icotool-made " + side);
    }
}

TEST_F(InteropMulti, GwtoolUnpacksWhatPillowMakes) {
    const std::string python = test::PythonWithPil();
    if (python.empty()) GTEST_SKIP() << "python3 with PIL not found";
    // Runs once with images stored as PNG and once as bitmaps. Each unpacked file is checked
    // against the pattern of its own size, so the order of the files does not matter.
    for (const char* format : {"png", "bmp"}) {
        SCOPED_TRACE(format);
        const std::string script = std::string("from PIL import Image\nims = [Image.open('p%d.png' % s) for s in (16, 24, 32, 48)]\n") +
                                   "Image.open('p256.png').save('pil.ico', sizes=[(s, s) for s in (16, 24, 32, 48, 256)], "
                                   "append_images=ims, bitmap_format='" + format + "')\n";
        ASSERT_EQ(shell(python + " -c \"" + script + "\"").exitCode, 0);
        // Removes the previous round's output so the count covers this round only.
        fs::remove_all(dir_.path("out"));
        const test::Outcome o = gwtool("unpack pil.ico out");
        ASSERT_EQ(o.exitCode, 0) << o.err;
        std::size_t found = 0;
        for (const auto& entry : fs::directory_iterator(dir_.path("out"))) {
            const RgbaImage seen = test::ReadPngPixels(entry.path().string());
            ExpectSameLook(seen, InteropPattern(seen.width, seen.height), "Pillow-made " + entry.path().filename().string());
            ++found;
        }
        // One file per size in sides_, five in all.
        EXPECT_EQ(found, sides_.size());
    }
}

}  // namespace
}  // namespace gw::iconfile
