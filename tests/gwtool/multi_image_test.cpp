// gwtool's multi-image commands end to end: pack, unpack, convert of any
// image, batches, and malformed multi-image files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "iconfile/cursor.h"
#include "iconfile/decode.h"
#include "iconfile/png_pixels.h"
#include "iconfile/file_info.h"
#include "iconfile/read_icon_family.h"
#include "iconfile/test_support.h"
#include "iconfile/tool_runner.h"
#include "iconfile/write_icon.h"
#include "iconfile/write_icon_family.h"
#include "iconfile/write_icon_set.h"
#include "iconfile/write_png.h"

namespace gw::iconfile {
namespace {

namespace fs = std::filesystem;
using test::Outcome;

// Straight colours and every kind of alpha, different for each size.
RgbaImage SizedPattern(int w, int h) {
    RgbaImage out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Alpha takes three kinds by position: 0 where (x+y) is a multiple of 6, 255 where
            // (3x+y) is a multiple of 4, and otherwise a value from (29x+13y+w) mod 256. For
            // example, (0,0) gives 0, (1,1) gives 255, and (1,0) at w=16 gives 45. Because w
            // enters the formula, images of different sizes get different alpha patterns.
            const int alpha = (x + y) % 6 == 0 ? 0 : (x * 3 + y) % 4 == 0 ? 255 : (x * 29 + y * 13 + w) % 256;
            // The colour channels depend on w and h as well. This keeps the pixels of one size
            // from matching those of another when files or entries are compared.
            out.at(x, y) = MakeRgba(core::Rgb(x * 5 + w, y * 3 + 7, (x ^ y) + h), alpha);
        }
    }
    return out;
}

class GwtoolImages : public ::testing::Test {
protected:
    void SetUp() override {
        tool_ = test::GwtoolPath();
        // Without a gwtool path the test is skipped rather than failed, and nothing else in SetUp
        // runs.
        if (tool_.empty()) GTEST_SKIP() << "GWTOOL does not name the gwtool program";
        // Every test starts with the square inputs p16.png, p32.png, p48.png and p256.png in its
        // own folder. All command lines below refer to these names.
        for (int side : {16, 32, 48, 256}) {
            test::WriteFile(dir_.path("p" + std::to_string(side) + ".png"), WritePngFile(SizedPattern(side, side)).value());
        }
    }
    // Only the tool path is quoted. The arguments are pasted in as they are, so the shell splits
    // them on spaces. The command runs with the temporary folder as its working directory.
    Outcome Run(const std::string& args) { return test::RunShell("'" + tool_ + "' " + args, dir_.dir()); }
    std::vector<std::string> files(const std::string& folder) const {
        std::vector<std::string> names;
        // Throws if the folder is missing, so an assertion that a command succeeded should come
        // first.
        for (const auto& e : fs::directory_iterator(dir_.path(folder))) names.push_back(e.path().filename().string());
        // Sorting makes the comparisons independent of directory iteration order.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Google Test builds a new fixture object for each test, so each test gets its own dir_.
    test::TempDir dir_;
    std::string tool_;
};

TEST_F(GwtoolImages, PackThenUnpackIsLosslessAtThirtyTwoBits) {
    ASSERT_EQ(Run("pack all.ico p16.png p32.png p48.png p256.png").exitCode, 0);
    const Outcome info = Run("info all.ico");
    // Works out the PNG entry's size from the other parts. The directory is 6+4×16=70 bytes. A
    // 32-bit bitmap is a 40-byte header plus 4 bytes per pixel plus a 1-bit mask with rows padded
    // to 4 bytes. That gives 40+1024+64=1128 at 16, 40+4096+128=4264 at 32, and 40+9216+384=9640
    // at 48.
    const std::size_t png = test::ReadFile(dir_.path("all.ico")).size() - 70 - 1128 - 4264 - 9640;
    // The PNG image comes first (see write_icon_set.h), the others in the order given.
    EXPECT_EQ(info.out, "icon PNG 256x256 bits=32 colours=0 planes=1 bytes=" + std::to_string(png) + " offset=70 alpha=alpha\n"
                        "icon 16x16 bits=32 colours=0 planes=1 bytes=1128 offset=" + std::to_string(70 + png) + " alpha=alpha\n"
                        "icon 32x32 bits=32 colours=0 planes=1 bytes=4264 offset=" + std::to_string(1198 + png) + " alpha=alpha\n"
                        "icon 48x48 bits=32 colours=0 planes=1 bytes=9640 offset=" + std::to_string(5462 + png) + " alpha=alpha\n");
    // Unpacked names are stem-index-WxH-bits, and the index counts from 1 in file order. Because
    // the PNG image is stored first, the 256 image is number 1.
    ASSERT_EQ(Run("unpack all.ico out").exitCode, 0);
    EXPECT_EQ(files("out"), (std::vector<std::string>{"all-1-256x256-32bit.png", "all-2-16x16-32bit.png",
                                                      "all-3-32x32-32bit.png", "all-4-48x48-32bit.png"}));
    EXPECT_EQ(test::ReadPngPixels(dir_.path("out/all-2-16x16-32bit.png")), SizedPattern(16, 16));
    EXPECT_EQ(test::ReadPngPixels(dir_.path("out/all-4-48x48-32bit.png")), SizedPattern(48, 48));
    EXPECT_EQ(test::ReadPngPixels(dir_.path("out/all-1-256x256-32bit.png")), SizedPattern(256, 256));
    // --size chooses by dimensions and --entry by 1-based position. Each writes only the one
    // chosen image.
    ASSERT_EQ(Run("unpack all.ico one --size 32x32").exitCode, 0);
    EXPECT_EQ(files("one"), (std::vector<std::string>{"all-3-32x32-32bit.png"}));
    ASSERT_EQ(Run("unpack all.ico two --entry 4").exitCode, 0);
    EXPECT_EQ(files("two"), (std::vector<std::string>{"all-4-48x48-32bit.png"}));
    // --no-png keeps even 256-pixel images as bitmaps.
    ASSERT_EQ(Run("pack bmp.ico p256.png --no-png").exitCode, 0);
    // Finding no "PNG" anywhere in the info output shows that the 256 image was stored as a
    // bitmap.
    EXPECT_EQ(Run("info bmp.ico").out.find("PNG"), std::string::npos);
}

TEST_F(GwtoolImages, InfoUnpackAndConvertReadTheFamilyTheEditorReads) {
    // Three images: 32 bits, 8 bits and a 512-pixel PNG as programs hold them.
    core::IconFamily family;
    // The 8-bit image is given the 32-bit pattern as well. The expected pixels below come from
    // ReadIconFamily, so any colour reduction on writing does not matter.
    for (const auto& [side, form] : {std::pair{16, core::StoredForm::Bits32}, std::pair{32, core::StoredForm::Bits8}}) {
        core::FamilyImage image = core::EmptyFamilyImage(side, side, form);
        image.pixels = SizedPattern(side, side).pixels;
        family.append(std::move(image));
    }
    // The 512 image exists only as the stored PNG bytes attached through original; its pixels stay
    // empty.
    auto large = std::make_shared<core::StoredEntry>();
    large->directoryFields = {0, 0, 0, 0, 1, 0, 32, 0};
    large->bytes = WritePngFile(SizedPattern(512, 512)).value();
    core::FamilyImage stored = core::EmptyFamilyImage(512, 512, core::StoredForm::Png);
    stored.original = large;
    family.append(std::move(stored));
    test::WriteFile(dir_.path("fam.ico"), WriteIconFamily(family, core::kDefaultTransparent).value());

    // The in-process reader is the reference: every expected size, depth and pixel below comes
    // from it, not from SizedPattern.
    const Result<core::IconFamily> read = ReadIconFamily(test::ReadFile(dir_.path("fam.ico")));
    ASSERT_TRUE(read.ok()) << read.error().message();
    ASSERT_EQ(read->size(), 3u);
    const Outcome info = Run("info fam.ico");
    ASSERT_EQ(info.exitCode, 0) << info.err;
    // Expects one info line per image.
    EXPECT_EQ(std::count(info.out.begin(), info.out.end(), '\n'), 3);
    const Outcome unpack = Run("unpack fam.ico out");
    ASSERT_EQ(unpack.exitCode, 0) << unpack.err;
    // The 8-bit image keeps its depth in its name. The 512 PNG is named as 32 bits.
    EXPECT_EQ(files("out"), (std::vector<std::string>{"fam-1-16x16-32bit.png", "fam-2-32x32-8bit.png", "fam-3-512x512-32bit.png"}));
    const char* unpacked[] = {"out/fam-1-16x16-32bit.png", "out/fam-2-32x32-8bit.png", "out/fam-3-512x512-32bit.png"};
    // The PNG image is expected byte for byte, not re-encoded.
    EXPECT_EQ(test::ReadFile(dir_.path(unpacked[2])), large->bytes) << "a PNG image is written as it is stored";
    for (std::size_t i = 0; i < read->size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        const core::FamilyImage& image = read->image(i);
        // Builds the "WxH bits=N" fragment that the info line for this image has to contain.
        const std::string line = std::to_string(image.width) + "x" + std::to_string(image.height) +
                                 " bits=" + std::to_string(core::BitsOf(image.form));
        EXPECT_NE(info.out.find(line), std::string::npos) << info.out;
        EXPECT_EQ(test::ReadPngPixels(dir_.path(unpacked[i])).pixels, image.pixels);
        // Convert by entry is checked only for images the family marks editable.
        if (!image.editable()) continue;
        // --entry counts from 1, while i counts from 0.
        ASSERT_EQ(Run("convert fam.ico one.png --entry " + std::to_string(i + 1)).exitCode, 0);
        EXPECT_EQ(test::ReadPngPixels(dir_.path("one.png")).pixels, image.pixels);
    }
}

TEST_F(GwtoolImages, PackSizesFromOneLargePicture) {
    ASSERT_EQ(Run("pack sizes.ico p256.png --sizes 16,24,32,48,64,256").exitCode, 0);
    const Result<std::vector<ImageInfo>> infos = DescribePictureFile(test::ReadFile(dir_.path("sizes.ico")), "");
    ASSERT_TRUE(infos.ok());
    std::vector<int> sides;
    for (const ImageInfo& i : infos.value()) {
        sides.push_back(i.width);
        // Of the six sizes, only the 256 image is expected to be stored as PNG.
        EXPECT_EQ(i.png, i.width == 256);
    }
    // The PNG comes first and the others follow in the order given to --sizes.
    EXPECT_EQ(sides, (std::vector<int>{256, 16, 24, 32, 48, 64}));
    // A uniform picture stays uniform at every size (area averaging, alpha kept).
    test::WriteFile(dir_.path("flat.png"), WritePngFile(RgbaImage(100, 60, MakeRgba(core::Rgb(10, 200, 30), 128))).value());
    // "7x5" shows that --sizes also accepts a non-square WxH beside a single side.
    ASSERT_EQ(Run("pack flat.ico flat.png --sizes 16,7x5").exitCode, 0);
    const Bytes flat = test::ReadFile(dir_.path("flat.ico"));
    // DecodeIconEntry counts from 0, so entry 1 is the 7x5 image.
    EXPECT_EQ(ToRgba(DecodeIconEntry(flat, 1).value()), RgbaImage(7, 5, MakeRgba(core::Rgb(10, 200, 30), 128)));
}

TEST_F(GwtoolImages, PackCursorHotSpotIsForTheFirstImage) {
    ASSERT_EQ(Run("pack c.cur p32.png p16.png p48.png --hotspot 31,8").exitCode, 0);
    // info reports the hot spot as given for the first image, at 32x32.
    EXPECT_NE(Run("info c.cur").out.find("cursor 32x32 bits=32 colours=0 hotspot=31,8 "), std::string::npos);
    const Bytes cur = test::ReadFile(dir_.path("c.cur"));
    EXPECT_EQ(DecodeIconEntry(cur, 0)->hotSpot, (HotSpot{31, 8}));
    // Scaling maps the centre of the given pixel. At 16 this is (31.5×0.5, 8.5×0.5)=(15.75,4.25),
    // which gives (15,4). At 48 it is (47.25,12.75), which gives (47,12).
    EXPECT_EQ(DecodeIconEntry(cur, 1)->hotSpot, (HotSpot{15, 4}));
    EXPECT_EQ(DecodeIconEntry(cur, 2)->hotSpot, (HotSpot{47, 12}));
    // 40 is beyond the 32-pixel first image. This is an argument error, exit 2, and no output file
    // is left behind.
    const Outcome off = Run("pack d.cur p32.png p48.png --hotspot 40,0");
    EXPECT_EQ(off.exitCode, 2);
    EXPECT_NE(off.err.find("lies outside the 32x32 image of p32.png"), std::string::npos) << off.err;
    EXPECT_FALSE(fs::exists(dir_.path("d.cur")));
}

TEST_F(GwtoolImages, ConvertAndPackKeepACursorsOwnHotSpot) {
    // A 32 x 32 cursor pointing at (5,7). Moved to another size, the hot spot
    // goes to the pixel that holds the centre of pixel (5,7): (2,3) at 16.
    test::WriteFile(dir_.path("h.cur"), WriteCursorImage(KeyedImage(SizedPattern(32, 32), core::kDefaultTransparent),
                                                         core::kDefaultTransparent, 24, {5, 7})
                                            .value());
    // Each case is a command, the file it writes, a 0-based entry in that file and the hot spot
    // expected there.
    const struct {
        const char* args;
        const char* output;
        std::size_t entry;
        HotSpot hotSpot;
    } cases[] = {
        {"convert h.cur a.cur", "a.cur", 0, {5, 7}},
        {"convert h.cur b.cur --depth 32", "b.cur", 0, {5, 7}},
        {"convert h.cur c.cur --hotspot 1,2", "c.cur", 0, {1, 2}},
        {"convert h.cur d.cur --fit fill --size 16x16", "d.cur", 0, {2, 3}},
        {"pack e.cur h.cur", "e.cur", 0, {5, 7}},
        {"pack f.cur h.cur --sizes 16,32,64", "f.cur", 0, {2, 3}},
        {"pack f.cur h.cur --sizes 16,32,64", "f.cur", 1, {5, 7}},
        {"pack f.cur h.cur --sizes 16,32,64", "f.cur", 2, {11, 15}},
        {"pack g.cur h.cur p16.png", "g.cur", 1, {0, 0}},
        {"pack i.cur h.cur --sizes 16 --hotspot 31,31", "i.cur", 0, {15, 15}},
    };
    for (const auto& c : cases) {
        const Outcome o = Run(c.args);
        ASSERT_EQ(o.exitCode, 0) << c.args << ": " << o.err;
        const Result<Picture> picture = DecodeIconEntry(test::ReadFile(dir_.path(c.output)), c.entry);
        ASSERT_TRUE(picture.ok()) << c.args;
        EXPECT_EQ(picture->hotSpot, c.hotSpot) << c.args << ", image " << c.entry;
    }
}

TEST_F(GwtoolImages, PackAtKeyColourDepths) {
    ASSERT_EQ(Run("pack k.ico p16.png p32.png --depth 4").exitCode, 0);
    const Bytes file = test::ReadFile(dir_.path("k.ico"));
    const Bytes single = WriteIconFile(KeyedImage(SizedPattern(16, 16), core::kDefaultTransparent), core::kDefaultTransparent, 4).value();
    // The first image is the single-image layout at 4 bits, byte for byte.
    EXPECT_TRUE(std::equal(single.begin() + 22, single.end(), file.begin() + 38));
    // The second image is at 4 bits too.
    EXPECT_EQ(DecodeIconEntry(file, 1)->bitCount, 4);
}

TEST_F(GwtoolImages, ConvertPicksAnImage) {
    ASSERT_EQ(Run("pack all.ico p16.png p48.png p32.png").exitCode, 0);
    // With no --entry or --size, the largest image is chosen, here the 48x48.
    ASSERT_EQ(Run("convert all.ico best.png").exitCode, 0);  // the largest
    EXPECT_EQ(test::ReadPngPixels(dir_.path("best.png")), SizedPattern(48, 48));
    // The pack order was 16, 48, 32, so entry 3 is the 32x32.
    ASSERT_EQ(Run("convert all.ico e.png --entry 3").exitCode, 0);
    EXPECT_EQ(test::ReadPngPixels(dir_.path("e.png")), SizedPattern(32, 32));
    ASSERT_EQ(Run("convert all.ico s.png --size 16x16").exitCode, 0);
    EXPECT_EQ(test::ReadPngPixels(dir_.path("s.png")), SizedPattern(16, 16));
    ASSERT_EQ(Run("convert all.ico d.ico --size 16 --depth 32").exitCode, 0);
    const IconSetImage sixteen{SizedPattern(16, 16), 32};
    // A single side is accepted for --size. The result must equal the one-image set written
    // in-process, byte for byte.
    EXPECT_EQ(test::ReadFile(dir_.path("d.ico")), WriteIconSet({&sixteen, 1}).value());
    // A 256-pixel first image no longer stops a smaller one from being taken.
    ASSERT_EQ(Run("pack big.ico p256.png p16.png").exitCode, 0);
    ASSERT_EQ(Run("convert big.ico small.ico --size 16x16 --depth 24").exitCode, 0);
    EXPECT_EQ(DecodeIcon(test::ReadFile(dir_.path("small.ico")))->width(), 16);

    const Outcome none = Run("convert all.ico x.png --size 24x24");
    EXPECT_EQ(none.exitCode, 1);
    // A missing size is exit 1, and the message lists the sizes present in file order.
    EXPECT_NE(none.err.find("holds no 24x24 image (it holds 16x16, 48x48, 32x32)"), std::string::npos) << none.err;
    const Outcome past = Run("convert all.ico x.png --entry 4");
    EXPECT_EQ(past.exitCode, 1);
    EXPECT_NE(past.err.find("--entry 4 asked, but the file holds 3 images"), std::string::npos) << past.err;
    // The tests expect exit 2 for bad arguments: entry 0, --entry with --size, and --depth for PNG
    // output.
    EXPECT_EQ(Run("convert all.ico x.png --entry 0").exitCode, 2);
    EXPECT_EQ(Run("convert all.ico x.png --entry 1 --size 16").exitCode, 2);
    EXPECT_EQ(Run("convert p16.png x.png --depth 8").exitCode, 2);
    // None of the failed converts may leave x.png.
    EXPECT_FALSE(fs::exists(dir_.path("x.png")));
}

TEST_F(GwtoolImages, BatchGoesOnPastBadFiles) {
    // A cut-off PNG start, so the file can't be read.
    test::WriteFile(dir_.path("bad.png"), Bytes{0x89, 'P', 'N', 'G', 1, 2, 3});
    fs::create_directory(dir_.path("sub"));
    fs::copy_file(dir_.path("p16.png"), dir_.path("sub/p16.png"));
    // p16 and p32 are the good inputs. bad.png can't be read, missing.png doesn't exist, and
    // sub/p16.png maps to the same output name as p16.png.
    const Outcome o = Run("convert --out-dir out --to ico --depth 32 p16.png bad.png p32.png missing.png sub/p16.png");
    // Any failed input makes the whole batch exit 1, but the good inputs are still written.
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(files("out"), (std::vector<std::string>{"p16.ico", "p32.ico"}));
    // Exactly one error line is expected per failed input.
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 3) << o.err;
    EXPECT_NE(o.err.find("gwtool: bad.png: "), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("gwtool: missing.png: "), std::string::npos) << o.err;
    // The second input aimed at an existing batch output is refused rather than overwriting the
    // first.
    EXPECT_NE(o.err.find("gwtool: sub/p16.png: would be written to out/p16.ico again"), std::string::npos) << o.err;
    EXPECT_EQ(ToRgba(DecodeIcon(test::ReadFile(dir_.path("out/p32.ico"))).value()), SizedPattern(32, 32));
    // --out-dir without --to is an argument error.
    EXPECT_EQ(Run("convert --out-dir out p16.png").exitCode, 2);  // needs --to
    EXPECT_EQ(Run("convert --out-dir out --to png p16.png").exitCode, 0);
    EXPECT_EQ(test::ReadPngPixels(dir_.path("out/p16.png")), SizedPattern(16, 16));
}

TEST_F(GwtoolImages, BatchReplacesLinksAtOutputNames) {
    fs::create_directory(dir_.path("out"));
    test::WriteFile(dir_.path("out/p32.png"), Bytes{1, 2, 3});
    // A relative link resolves inside out/ to out/p32.png. Writing through it would put p16's
    // pixels there; instead the link itself must be replaced.
    fs::create_symlink("p32.png", dir_.path("out/p16.png"));
    const Outcome o = Run("convert --out-dir out --to png p16.png p32.png");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_FALSE(fs::is_symlink(dir_.path("out/p16.png")));
    EXPECT_EQ(test::ReadPngPixels(dir_.path("out/p16.png")), SizedPattern(16, 16));
    EXPECT_EQ(test::ReadPngPixels(dir_.path("out/p32.png")), SizedPattern(32, 32));

    // A link to a file outside: the file is left as it was.
    test::WriteFile(dir_.path("outside.png"), Bytes{4, 5});
    fs::remove(dir_.path("out/p16.png"));
    // This time the link points to a file outside the output folder.
    fs::create_symlink(dir_.path("outside.png"), dir_.path("out/p16.png"));
    EXPECT_EQ(Run("convert --out-dir out --to png p16.png").exitCode, 0);
    EXPECT_EQ(test::ReadFile(dir_.path("outside.png")), (Bytes{4, 5}));
    EXPECT_EQ(test::ReadPngPixels(dir_.path("out/p16.png")), SizedPattern(16, 16));
}

TEST_F(GwtoolImages, BatchTemporariesDoNotOutliveIt) {
    // A process that has ended: its temporary files are stale.
    std::string deadPid = test::RunShell("sh -c 'echo $$'", dir_.dir()).out;
    deadPid.pop_back();  // the newline
    fs::create_directory(dir_.path("out"));
    // These three are kept. The first does not have the temporary-file form. The second belongs to
    // this live test process. The third lacks the leading dot of the batch's own pattern.
    const std::vector<std::string> kept = {".notes.tmp", ".p16.ico.tmp" + std::to_string(::getpid()) + "-1-0",
                                           "p16.ico.tmp" + deadPid + "-1-0"};
    for (const std::string& name : kept) test::WriteFile(dir_.path("out/" + name), Bytes{1});
    // This is the only name of the batch's own form whose process has ended, so it is the one
    // expected to go.
    test::WriteFile(dir_.path("out/.p16.ico.tmp" + deadPid + "-123-0"), Bytes{1});
    ASSERT_EQ(Run("convert --out-dir out --to ico p16.png").exitCode, 0);
    std::vector<std::string> expected = kept;
    expected.push_back("p16.ico");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files("out"), expected) << "only a stale temporary of the batch's own pattern is removed";

    // SIGTERM in the middle of a long batch: once a temporary file is there.
    std::string inputs;
    // 3000 links to the 256 input make the batch run long enough to be stopped part-way.
    for (int i = 0; i < 3000; ++i) {
        const std::string name = "many/" + std::to_string(i) + ".png";
        if (i == 0) fs::create_directory(dir_.path("many"));
        fs::create_symlink(dir_.path("p256.png"), dir_.path(name));
        inputs += " " + name;
    }
    // Runs the batch in the background and polls until a .tmp name appears in big or the process
    // ends. It then sends SIGTERM, waits, and prints the exit status.
    const Outcome stopped = test::RunShell(
        "'" + tool_ + "' convert --out-dir big --to ico --depth 32" + inputs +
            " & pid=$!; until ls -a big 2>/dev/null | grep -q '[.]tmp' || ! kill -0 $pid 2>/dev/null; do sleep 0.01; done;"
            " kill -TERM $pid; wait $pid; echo $?",
        dir_.dir());
    // 143 is 128+15, the shell's status for a process ended by SIGTERM. It shows the process was
    // stopped, not that it finished.
    EXPECT_EQ(stopped.out, "143\n") << stopped.err;
    // The signal must not leave any temporary file behind.
    for (const std::string& name : files("big")) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

TEST_F(GwtoolImages, MalformedMultiImageFilesWriteNothing) {
    const std::vector<IconSetImage> images = {{SizedPattern(16, 16), 32}, {SizedPattern(32, 32), 8}};
    const Bytes good = WriteIconSet(images).value();
    Bytes secondCut = good;
    // 6+16 skips the header and the first directory entry. Offset 8 within an entry is its
    // byte-size field, after four single bytes and two 16-bit fields.
    secondCut[6 + 16 + 8] = 0xFF;  // entry 2's size runs past the end
    Bytes secondBroken = good;
    // Offset 12 within the entry is its data offset. The byte written is the first byte of entry
    // 2's bitmap header, its size field.
    secondBroken[LoadU32(good.data() + 6 + 16 + 12)] = 41;  // entry 2's header size
    const struct {
        const char* name;
        Bytes file;
        const char* reason;
    } cases[] = {
        {"directory cut", Bytes(good.begin(), good.begin() + 30), "icon directory"},
        {"second entry past the end", secondCut, "entry 2 bytes in image"},
        {"second entry damaged", secondBroken, "entry 2 icon bitmap header size"},
        {"count zero", [&] { Bytes b = good; b[4] = 0; return b; }(), "image count"},
    };
    for (const auto& c : cases) {
        test::WriteFile(dir_.path("bad.ico"), c.file);
        // Each damaged file must fail in the same way for reading, unpacking, converting and use
        // as a pack input.
        for (const char* args : {"info bad.ico", "unpack bad.ico out", "convert bad.ico out.png", "pack out.ico bad.ico"}) {
            const Outcome o = Run(args);
            EXPECT_EQ(o.exitCode, 1) << c.name << ": " << args;
            // rfind with position 0 checks that the error output begins with the prefix.
            EXPECT_EQ(o.err.rfind("gwtool: bad.ico: ", 0), 0u) << c.name << ": " << args << ": " << o.err;
            EXPECT_NE(o.err.find(c.reason), std::string::npos) << c.name << ": " << args << ": " << o.err;
            // Exactly one error line per run.
            EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << c.name << ": " << args;
        }
        // No command may leave its output, not even the unpack folder.
        EXPECT_FALSE(fs::exists(dir_.path("out"))) << c.name;
        EXPECT_FALSE(fs::exists(dir_.path("out.png"))) << c.name;
        EXPECT_FALSE(fs::exists(dir_.path("out.ico"))) << c.name;
    }
}

// An icon of 32-bit bitmaps of any size, as icon groups of Windows programs
// hold them (the directory keeps the low byte of each side).
Bytes IconOfBitmaps(const std::vector<RgbaImage>& images) {
    std::vector<Bytes> bitmaps;
    for (const RgbaImage& image : images) {
        test::ByteBuilder b;
        // The header height is twice the image height, as icon bitmaps store the colour rows and
        // then the mask.
        b.raw(test::InfoHeader(image.width, 2 * image.height, 32));
        // Rows are stored bottom to top, each pixel as blue, green, red, alpha.
        for (int y = image.height - 1; y >= 0; --y) {
            for (int x = 0; x < image.width; ++x) {
                const Rgba p = image.at(x, y);
                for (const int channel : {core::Blue(p), core::Green(p), core::Red(p), AlphaOf(p)}) b.u8(static_cast<unsigned>(channel));
            }
        }
        // The mask has 1 bit per pixel, with rows padded to 4 bytes. For example, width 194 gives
        // (194+31)/32×4=28 bytes a row. It is all zero.
        b.zeros(static_cast<std::size_t>((image.width + 31) / 32 * 4 * image.height));
        bitmaps.push_back(b.bytes());
    }
    test::ByteBuilder file;
    // Reserved 0, type 1 for icon, then the image count.
    file.u16(0).u16(1).u16(static_cast<unsigned>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Only the low byte of each side fits here. 1024 becomes 0 and 313 becomes 57, so a reader
        // has to take the real size from the bitmap header.
        file.u8(static_cast<unsigned>(images[i].width) & 0xFF).u8(static_cast<unsigned>(images[i].height) & 0xFF).u8(0).u8(0).u16(1).u16(32);
        // Each image's data follows the previous one, starting right after the directory.
        file.u32(static_cast<std::uint32_t>(bitmaps[i].size())).u32(offset);
        offset += static_cast<std::uint32_t>(bitmaps[i].size());
    }
    for (const Bytes& bitmap : bitmaps) file.raw(bitmap);
    return file.bytes();
}

// Images up to 1024 pixels a side, square or not, as extract --all-groups
// writes them, are read by every command; icons are still written at most
// 256 a side.
TEST_F(GwtoolImages, IconImagesUpTo1024PixelsASideAreRead) {
    // Tall, wide and narrow sizes, each with one side at or above 256, so no side can come from
    // the directory bytes alone.
    const std::vector<RgbaImage> images = {SizedPattern(194, 313), SizedPattern(1024, 2), SizedPattern(2, 1024)};
    test::WriteFile(dir_.path("tall.ico"), IconOfBitmaps(images));
    const Outcome unpack = Run("unpack tall.ico parts");
    ASSERT_EQ(unpack.exitCode, 0) << unpack.err;
    EXPECT_EQ(files("parts"), (std::vector<std::string>{"tall-1-194x313-32bit.png", "tall-2-1024x2-32bit.png",
                                                         "tall-3-2x1024-32bit.png"}));
    EXPECT_EQ(test::ReadPngPixels(dir_.path("parts/tall-1-194x313-32bit.png")), images[0]);
    EXPECT_EQ(test::ReadPngPixels(dir_.path("parts/tall-3-2x1024-32bit.png")), images[2]);

    const struct {
        std::string args, output;
        RgbaImage expected;
    } reads[] = {
        {"convert tall.ico largest.png", "largest.png", images[0]},
        {"convert tall.ico wide.png --size 1024x2", "wide.png", images[1]},
        {"convert tall.ico high.png --entry 3", "high.png", images[2]},
    };
    for (const auto& r : reads) {
        const Outcome o = Run(r.args);
        ASSERT_EQ(o.exitCode, 0) << r.args << ": " << o.err;
        EXPECT_EQ(test::ReadPngPixels(dir_.path(r.output)), r.expected) << r.args;
    }
    // No image here can become an icon as it is, so without --fit the convert fails with exit 1
    // and names that option.
    const Outcome toIcon = Run("convert tall.ico out.ico");
    EXPECT_EQ(toIcon.exitCode, 1);
    EXPECT_NE(toIcon.err.find("--fit"), std::string::npos) << toIcon.err;
    EXPECT_EQ(Run("convert tall.ico fitted.ico --fit ratio").exitCode, 0);

    // One pixel past the 1024 limit must be refused, and the message must name the size.
    test::WriteFile(dir_.path("huge.ico"), IconOfBitmaps({SizedPattern(1025, 1)}));
    const Outcome huge = Run("unpack huge.ico big");
    EXPECT_EQ(huge.exitCode, 1);
    EXPECT_NE(huge.err.find("1025x1"), std::string::npos) << huge.err;
}

}  // namespace
}  // namespace gw::iconfile
