// Icon families through the reader and the writer: every image read with its
// stored form, unedited images written back byte for byte, an edited one
// differing in its edited pixels only, and a family of one written exactly as
// the one-image writers write it.
#include <gtest/gtest.h>

#include "iconfile/cursor.h"
#include "iconfile/decode.h"
#include "iconfile/read_icon_family.h"
#include "iconfile/write_icon.h"
#include "iconfile/write_icon_family.h"
#include "iconfile/write_icon_set.h"
#include "iconfile/write_png.h"
#include "test_support.h"
#include "tool_runner.h"

namespace gw::iconfile {
namespace {

using core::FamilyImage;
using core::IconFamily;
using core::kDefaultTransparent;
using core::StoredForm;

// Varied colours with clear, opaque and part-transparent pixels.
RgbaImage SeededAlphaPattern(int w, int h, int seed = 0) {
    RgbaImage out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A pixel is clear when x+y+seed is a multiple of 7, otherwise opaque when 3x+y is a
            // multiple of 5, otherwise of varying alpha. For x=1, y=0, seed=0 the first two tests
            // fail, so alpha is 37.
            const int alpha = (x + y + seed) % 7 == 0 ? 0 : (x * 3 + y) % 5 == 0 ? 255 : (x * 37 + y * 11 + seed) % 256;
            out.at(x, y) = MakeRgba(core::Rgb(x * 9 + seed, y * 7 + 2, (x ^ y) * 5 + 3), alpha);
        }
    }
    return out;
}

// The image bytes of entry `index`, as its directory points at them.
Bytes EntryBytes(const Bytes& file, std::size_t index) {
    // EXPECT rather than ASSERT, because ASSERT cannot appear in a function returning a value;
    // at() throws on a bad index.
    Result<IconDirectory> directory = ReadIconDirectory(file);
    EXPECT_TRUE(directory.ok());
    const IconDirEntry& e = directory->entries.at(index);
    return Bytes(file.begin() + e.imageOffset, file.begin() + e.imageOffset + e.bytesInImage);
}

std::vector<std::uint8_t> DirectoryFields(const Bytes& file, std::size_t index) {
    // The first 8 bytes of an entry: width, height, colour count, reserved, then planes and bit
    // count, or the hot spot in a cursor.
    const auto start = file.begin() + static_cast<std::ptrdiff_t>(kIconDirSize + kIconDirEntrySize * index);
    return {start, start + 8};
}

// Opens `file`, changes pixel (x, y) of image `edited` to opaque green through
// the editor's keyed picture, saves, and checks that every other entry kept
// its bytes and directory fields and that the edited one differs at (x, y) only.
void ExpectOneEditRoundTrip(const Bytes& file, std::size_t edited, int x, int y) {
    Result<IconFamily> family = ReadIconFamily(file);
    ASSERT_TRUE(family.ok()) << family.error().message();
    const FamilyImage before = family->image(edited);
    // The edit goes through KeyedPixels and WithEditedPixels, so both conversions are covered by
    // the round trip.
    core::Image keyed = core::KeyedPixels(before, kDefaultTransparent);
    keyed.setPixel(x, y, core::Rgb(0, 255, 0));
    std::optional<FamilyImage> changed = core::WithEditedPixels(before, keyed, kDefaultTransparent);
    ASSERT_TRUE(changed.has_value());
    family->replace(edited, std::move(*changed));

    Result<Bytes> saved = WriteIconFamily(family.value(), kDefaultTransparent);
    ASSERT_TRUE(saved.ok()) << saved.error().message();
    // Reading the saved bytes back shows what a later open would see.
    Result<IconFamily> reread = ReadIconFamily(saved.value());
    ASSERT_TRUE(reread.ok()) << reread.error().message();
    ASSERT_EQ(reread->size(), family->size());
    for (std::size_t i = 0; i < family->size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        // An unedited entry must keep its stored image bytes and its directory fields exactly.
        if (i != edited) {
            EXPECT_EQ(EntryBytes(saved.value(), i), EntryBytes(file, i));
            EXPECT_EQ(DirectoryFields(saved.value(), i), DirectoryFields(file, i));
            continue;
        }
        const FamilyImage& after = reread->image(i);
        EXPECT_EQ(after.form, before.form);
        ASSERT_EQ(after.pixels.size(), before.pixels.size());
        for (int py = 0; py < before.height; ++py) {
            for (int px = 0; px < before.width; ++px) {
                if (px == x && py == y) {
                    // Green, or the depth's palette colour nearest to it.
                    const core::Color green = before.form == StoredForm::Bits1 ? 0 : core::Rgb(0, 255, 0);
                    EXPECT_EQ(after.at(px, py), core::OpaquePixel(green));
                } else if (core::BitsOf(before.form) == 32) {
                    EXPECT_EQ(after.at(px, py), before.at(px, py)) << px << "," << py;
                } else {
                    // Below 32 bits a clear pixel keeps only its clearness.
                    EXPECT_EQ(core::PixelAlpha(after.at(px, py)), core::PixelAlpha(before.at(px, py))) << px << "," << py;
                    // Opaque pixels must also keep their colour.
                    if (core::PixelAlpha(before.at(px, py)) == 255) {
                        EXPECT_EQ(after.at(px, py), before.at(px, py));
                    }
                }
            }
        }
    }
}

// A family of this program's own making: bitmaps of every depth and a PNG entry.
Bytes OwnMultiImageFile(IconSetKind kind) {
    // Five bitmap depths at sides 8, 12, 16, 20 and 24, each seeded by its depth, then a 256x256
    // 32-bit image.
    std::vector<IconSetImage> images;
    int depthIndex = 0;
    for (const int depth : {1, 4, 8, 24, 32}) {
        const int side = 8 + 4 * depthIndex++;
        IconSetImage image(SeededAlphaPattern(side, side, depth), depth, kDefaultTransparent, HotSpot{1, 2});
        images.push_back(std::move(image));
    }
    images.emplace_back(SeededAlphaPattern(256, 256), 32, kDefaultTransparent, HotSpot{3, 4});
    Result<Bytes> file = WriteIconSet(images, {kind, true});
    EXPECT_TRUE(file.ok());
    return file.value();
}

TEST(IconFamilyFile, ReadsEveryImageWithItsForm) {
    const Bytes file = OwnMultiImageFile(IconSetKind::Cursor);
    Result<IconFamily> family = ReadIconFamily(file);
    ASSERT_TRUE(family.ok()) << family.error().message();
    EXPECT_EQ(family->kind(), core::FamilyKind::Cursor);
    ASSERT_EQ(family->size(), 6u);
    // The writer puts the PNG image first.
    const StoredForm forms[] = {StoredForm::Png, StoredForm::Bits1, StoredForm::Bits4,
                                StoredForm::Bits8, StoredForm::Bits24, StoredForm::Bits32};
    for (std::size_t i = 0; i < family->size(); ++i) {
        EXPECT_EQ(family->image(i).form, forms[i]) << i;
        EXPECT_TRUE(family->image(i).original);
    }
    EXPECT_EQ(family->image(0).width, 256);
    EXPECT_EQ(family->image(0).hotSpot, (core::FamilyHotSpot{3, 4}));
    EXPECT_EQ(family->image(5).hotSpot, (core::FamilyHotSpot{1, 2}));
    EXPECT_EQ(family->image(0).pixels, SeededAlphaPattern(256, 256).pixels);
    // The last entry is the 32-bit bitmap, of side 24 and seed 32.
    EXPECT_EQ(family->image(5).pixels, SeededAlphaPattern(24, 24, 32).pixels);

    // Writing the unchanged family must give back exactly the bytes that were read.
    Result<Bytes> unchanged = WriteIconFamily(family.value(), kDefaultTransparent);
    ASSERT_TRUE(unchanged.ok());
    EXPECT_EQ(unchanged.value(), file);
}

TEST(IconFamilyFile, OneEditChangesOnlyTheEditedPixelsOfOwnFiles) {
    for (const IconSetKind kind : {IconSetKind::Icon, IconSetKind::Cursor}) {
        const Bytes file = OwnMultiImageFile(kind);
        // Each entry, the PNG one included, is edited in turn at (3, 5), which lies inside even
        // the 8x8 image.
        for (std::size_t edited = 0; edited < 6; ++edited) {
            SCOPED_TRACE("edited entry " + std::to_string(edited + 1));
            ExpectOneEditRoundTrip(file, edited, 3, 5);
        }
    }
}

TEST(IconFamilyFile, OneEditChangesOnlyTheEditedPixelsOfIcotoolFiles) {
    if (!test::Succeeds("icotool --version >/dev/null 2>&1")) GTEST_SKIP() << "icotool not found";
    test::TempDir dir;
    std::string inputs;
    int side = 16;
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        Result<Bytes> png = WritePngFile(SeededAlphaPattern(side, side, side));
        ASSERT_TRUE(png.ok());
        test::WriteFile(dir.path(name), png.value());
        // The 48-pixel input gets -r, which makes icotool store it as PNG; the check at the end
        // expects the third entry in PNG form.
        inputs += (side == 48 ? " -r " : " ") + std::string(name);
        side += 16;
    }
    ASSERT_EQ(test::RunShell("icotool -c -o made.ico" + inputs, dir.dir()).exitCode, 0);
    // -b 8 asks icotool for an 8-bit entry, so a paletted image from another writer is covered
    // too.
    ASSERT_EQ(test::RunShell("icotool -c -b 8 -o eight.ico a.png", dir.dir()).exitCode, 0);
    for (const char* name : {"made.ico", "eight.ico"}) {
        SCOPED_TRACE(name);
        const Bytes file = test::ReadFile(dir.path(name));
        Result<IconFamily> family = ReadIconFamily(file);
        ASSERT_TRUE(family.ok()) << family.error().message();
        Result<Bytes> unchanged = WriteIconFamily(family.value(), kDefaultTransparent);
        ASSERT_TRUE(unchanged.ok());
        EXPECT_EQ(unchanged.value(), file);
        for (std::size_t edited = 0; edited < family->size(); ++edited) ExpectOneEditRoundTrip(file, edited, 0, 1);
    }
    const Result<IconFamily> made = ReadIconFamily(test::ReadFile(dir.path("made.ico")));
    ASSERT_EQ(made->size(), 3u);
    EXPECT_EQ(made->image(2).form, StoredForm::Png);
}

TEST(IconFamilyFile, OneEditChangesOnlyTheEditedPixelsOfPillowFiles) {
    // An empty string means no Python with PIL was found.
    const std::string python = test::PythonWithPil();
    if (python.empty()) GTEST_SKIP() << "python3 with PIL not found";
    test::TempDir dir;
    for (const int side : {16, 32, 48}) {
        test::WriteFile(dir.path("p" + std::to_string(side) + ".png"), WritePngFile(SeededAlphaPattern(side, side, side)).value());
    }
    for (const char* format : {"png", "bmp"}) {
        SCOPED_TRACE(format);
        // Pillow saves three sizes from p48.png, with the 16 and 32 images appended, and
        // bitmap_format chooses PNG or BMP entries.
        const std::string script =
            std::string("from PIL import Image\nims = [Image.open('p%d.png' % s) for s in (16, 32)]\n") +
            "Image.open('p48.png').save('pil.ico', sizes=[(16, 16), (32, 32), (48, 48)], append_images=ims, "
            "bitmap_format='" + format + "')\n";
        ASSERT_EQ(test::RunShell(python + " -c \"" + script + "\"", dir.dir()).exitCode, 0);
        const Bytes file = test::ReadFile(dir.path("pil.ico"));
        Result<IconFamily> family = ReadIconFamily(file);
        ASSERT_TRUE(family.ok()) << family.error().message();
        ASSERT_EQ(family->size(), 3u);
        EXPECT_EQ(WriteIconFamily(family.value(), kDefaultTransparent).value(), file);
        // (2, 0) lies inside all three sizes.
        for (std::size_t edited = 0; edited < family->size(); ++edited) ExpectOneEditRoundTrip(file, edited, 2, 0);
    }
}

TEST(IconFamilyFile, FamilyOfOneWritesTheOneImageLayouts) {
    struct Case {
        int width, height, depth;
    };
    // Sizes such as 1x1 and 33x7 check row padding and mask layout against the one-image writers
    // at each depth.
    for (const Case c : {Case{1, 1, 1}, Case{16, 16, 4}, Case{32, 32, 8}, Case{64, 48, 24}, Case{33, 7, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.depth));
        const core::Image picture = test::PatternImage(c.width, c.height);
        // Of another size, so that every pixel of the picture is written into it.
        const core::FamilyImage blank = core::EmptyFamilyImage(0, 0, *core::BitmapFormOf(c.depth));
        for (const bool cursor : {false, true}) {
            IconFamily family(cursor ? core::FamilyKind::Cursor : core::FamilyKind::Icon);
            core::FamilyImage image = *core::WithEditedPixels(blank, picture, kDefaultTransparent);
            // The hot spot, at the top right, is given to both writers so the cursor bytes can
            // match.
            image.hotSpot = {c.width - 1, 0};
            family.append(std::move(image));
            Result<Bytes> written = WriteIconFamily(family, kDefaultTransparent);
            ASSERT_TRUE(written.ok());
            Result<Bytes> expected = cursor ? WriteCursorImage(picture, kDefaultTransparent, c.depth, {c.width - 1, 0})
                                            : WriteIconFile(picture, kDefaultTransparent, c.depth);
            EXPECT_EQ(written.value(), expected.value()) << (cursor ? "cursor" : "icon");
        }
    }
}

TEST(IconFamilyFile, ReadsImagesUpTo1024PixelsAndNamesADamagedEntry) {
    // A PNG-only icon of the given side, in one colour at alpha 200.
    const auto pngFile = [](int side) {
        Result<Bytes> png = WritePngFile(RgbaImage(side, side, MakeRgba(core::Rgb(1, 2, 3), 200)));
        return test::IconFileAround(png.value());
    };
    Result<IconFamily> large = ReadIconFamily(pngFile(1024));
    ASSERT_TRUE(large.ok()) << large.error().message();
    EXPECT_EQ(large->image(0).width, 1024);
    // An image of 1024 pixels can be read but not edited.
    EXPECT_FALSE(large->image(0).editable());
    // One pixel past 1024 is beyond what the reader accepts.
    EXPECT_FALSE(ReadIconFamily(pngFile(1025)).ok());

    Bytes file = OwnMultiImageFile(IconSetKind::Icon);
    Result<IconDirectory> directory = ReadIconDirectory(file);
    // Error messages count entries from 1, so index 2 is reported as entry 3.
    file[directory->entries[2].imageOffset] = 7;  // the 4-bit image's header size
    Result<IconFamily> damaged = ReadIconFamily(file);
    ASSERT_FALSE(damaged.ok());
    EXPECT_NE(damaged.error().message().find("entry 3"), std::string::npos) << damaged.error().message();
}

// A changed image wider than 256 is refused and named by its 1-based position; an empty family is
// refused as well.
TEST(IconFamilyFile, ChangedImagesBeyond256PixelsAreRefused) {
    IconFamily family;
    family.append(core::EmptyFamilyImage(300, 2, StoredForm::Png));
    family.append(core::EmptyFamilyImage(2, 2, StoredForm::Bits32));
    Result<Bytes> written = WriteIconFamily(family, kDefaultTransparent);
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().message().find("image 1 size"), std::string::npos) << written.error().message();
    EXPECT_FALSE(WriteIconFamily(IconFamily(), kDefaultTransparent).ok());
}

}  // namespace
}  // namespace gw::iconfile
