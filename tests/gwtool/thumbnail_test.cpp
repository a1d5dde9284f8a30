// gwtool thumbnail end to end: each kind of file gives the image chosen for
// the size, fitted as the command promises; bad sizes and bad files write
// nothing; every kept fuzz input either gives a valid PNG or writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "anicursor/ani_file_writer.h"
#include "anicursor/xcursor_writer.h"
#include "gwtool_runner.h"
#include "iconfile/decode.h"
#include "iconfile/write_icon_set.h"
#include "peicon/pe_builder.h"

namespace gw::anicursor::test {
namespace {

using iconfile::Bytes;
using iconfile::RgbaImage;
namespace fs = std::filesystem;
namespace itest = iconfile::test;

constexpr iconfile::Rgba kRed = 0xFF0000FFu, kGreen = 0xFF00FF00u, kBlue = 0xFFFF0000u, kWhite = 0xFFFFFFFFu;

// A square of one colour with a clear 4x4 corner at the top left, so the
// corner stays clear through any scaling between half and double.
RgbaImage Square(int side, iconfile::Rgba colour) {
    RgbaImage image(side, side, colour);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) image.at(x, y) = 0;
    }
    return image;
}

Bytes IconOf(std::vector<RgbaImage> images, iconfile::IconSetKind kind = iconfile::IconSetKind::Icon) {
    std::vector<iconfile::IconSetImage> set;
    for (RgbaImage& image : images) set.emplace_back(std::move(image));
    return iconfile::WriteIconSet(set, {kind}).value();
}

XcursorImage PointerOf(int side, iconfile::Rgba colour) {
    const RgbaImage square = Square(side, colour);
    PointerImage pointer{side, side, {0, 0}, {}};
    // RgbaImage is 0xAABBGGRR, pointers 0xAARRGGBB.
    for (iconfile::Rgba p : square.pixels) {
        pointer.pixels.push_back((p & 0xFF00FF00u) | ((p & 0xFF) << 16) | ((p >> 16) & 0xFF));
    }
    return {pointer, 50};
}

Bytes ProgramOf(std::initializer_list<std::pair<int, core::Color>> images) {
    using namespace peicon::test;
    std::vector<TestResource> resources;
    std::vector<GroupEntryLayout> entries;
    std::uint16_t id = 1;
    for (auto [side, colour] : images) {
        core::Image image(side, side, colour);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) image.setPixel(x, y, core::kDefaultTransparent);
        }
        const Bytes bytes = IconImageBytes(image, 8);
        resources.push_back({3, "", id, bytes});
        entries.push_back({side, side, 8, static_cast<std::uint32_t>(bytes.size()), id});
        ++id;
    }
    resources.push_back({14, "", 1, GroupDirectory(entries)});
    return BuildPe(resources, false).bytes;
}

class Thumbnail : public GwtoolRun {
protected:
    // The PNG written, decoded with straight alpha; empty when there is none.
    RgbaImage output(const std::string& name) {
        if (!fs::exists(dir_.path(name))) return {};
        const Bytes png = get(name);
        auto picture = iconfile::DecodePicture(png, name);
        EXPECT_TRUE(picture) << name << ": " << picture.error().message();
        EXPECT_EQ(picture ? picture->format : iconfile::PictureFormat::Bmp, iconfile::PictureFormat::Png);
        return picture ? iconfile::ToRgba(picture.value()) : RgbaImage{};
    }
};

TEST_F(Thumbnail, EachKindShowsItsImageClosestToTheSize) {
    put("set.ico", IconOf({Square(16, kRed), Square(48, kGreen), Square(256, kBlue)}));
    put("small.ico", IconOf({Square(16, kRed), Square(32, kGreen)}));
    put("both.ico", IconOf({Square(256, kBlue), Square(128, kWhite)}));
    put("arrow.cur", IconOf({Square(32, kWhite)}, iconfile::IconSetKind::Cursor));
    put("red.cur", IconOf({Square(32, kRed)}, iconfile::IconSetKind::Cursor));
    put("green.cur", IconOf({Square(32, kGreen)}, iconfile::IconSetKind::Cursor));
    const std::vector<fs::path> frames = {dir_.path("red.cur"), dir_.path("green.cur")};
    ASSERT_TRUE(WriteAniFile(dir_.path("busy.ani"), frames, 6));
    // Two images of nominal size 64 are an animation: its first step is shown.
    const XcursorImage pointers[] = {PointerOf(24, kRed), PointerOf(64, kGreen), PointerOf(64, kBlue)};
    put("left_ptr", EncodeXcursor(pointers).value());
    put("tool.exe", ProgramOf({{16, 0x0000FF}, {48, 0x00FF00}, {256, 0xFF0000}}));
    put("small.dll", ProgramOf({{16, 0x0000FF}, {32, 0x00FF00}}));

    struct Case {
        const char* file;
        int size;
        int side;  // of the thumbnail
        iconfile::Rgba colour;
    };
    const Case cases[] = {
        {"set.ico", 128, 128, kBlue},    // the 256 reduced
        {"set.ico", 256, 256, kBlue},    // exactly
        {"set.ico", 512, 512, kBlue},    // doubled
        {"set.ico", 1024, 512, kBlue},   // never more than doubled
        {"small.ico", 128, 64, kGreen},  // the largest, doubled
        {"both.ico", 128, 128, kWhite},  // the smallest that reaches the size
        {"both.ico", 256, 256, kBlue},
        {"arrow.cur", 128, 64, kWhite},
        {"busy.ani", 256, 64, kRed},     // the first frame
        {"left_ptr", 128, 128, kGreen},  // the first step of the 64s, doubled
        {"tool.exe", 128, 128, kBlue},
        {"tool.exe", 1024, 512, kBlue},
        {"small.dll", 256, 64, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.size));
        fs::remove(dir_.path("out.png"));
        const Outcome o = run("thumbnail -s " + std::to_string(c.size) + " " + c.file + " out.png");
        ASSERT_EQ(o.exitCode, 0) << o.err;
        EXPECT_EQ(o.err, "");
        const RgbaImage thumb = output("out.png");
        ASSERT_EQ(thumb.width, c.side);
        ASSERT_EQ(thumb.height, c.side);
        EXPECT_EQ(thumb.at(c.side / 2, c.side / 2), c.colour);
        EXPECT_EQ(thumb.at(c.side - 1, c.side - 1), c.colour);
        EXPECT_EQ(iconfile::AlphaOf(thumb.at(0, 0)), 0);  // alpha kept
    }
}

TEST_F(Thumbnail, BadSizesAndFilesWriteNothing) {
    put("set.ico", IconOf({Square(16, kRed)}));
    put("notes.txt", Bytes{'h', 'i', '\n'});
    Bytes cut = IconOf({Square(48, kRed)});
    cut.resize(cut.size() / 2);
    put("cut.ico", cut);
    put("picture.png", itest::EncodePng(2, 2, std::vector<std::uint8_t>(16, 255)));
    const Bytes before = {1, 2, 3};
    struct Case {
        std::string args;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {"-s 100 set.ico out.png", 2, "128, 256, 512 or 1024"},
        {"-s 2048 set.ico out.png", 2, "128, 256, 512 or 1024"},
        {"set.ico out.png", 2, "size"},
        {"-s 128 notes.txt out.png", 1, "not an icon"},
        {"-s 128 picture.png out.png", 1, "not an icon"},
        {"-s 128 cut.ico out.png", 1, "cut.ico"},
        {"-s 128 missing.ico out.png", 1, "missing.ico"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        fs::remove(dir_.path("out.png"));
        Outcome o = run("thumbnail " + c.args);
        EXPECT_EQ(o.exitCode, c.exitCode);
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        EXPECT_FALSE(fs::exists(dir_.path("out.png")));
        // An existing output stays as it was.
        put("out.png", before);
        o = run("thumbnail " + c.args);
        EXPECT_EQ(get("out.png"), before);
    }
}

// Every kept fuzz input of the readers the command uses: a valid PNG of at
// most 1024 a side, or exit 1 with nothing written.
TEST_F(Thumbnail, HostileFilesGiveAPngOrNothing) {
    const char* source = std::getenv("GW_SOURCE_DIR");
    if (source == nullptr) GTEST_SKIP() << "GW_SOURCE_DIR does not name the source tree";
    int files = 0, previews = 0;
    for (const char* folder : {"icon", "ani", "pe", "bmp", "picture"}) {
        const fs::path dir = fs::path(source) / "fuzz" / "corpus" / folder;
        if (!fs::is_directory(dir)) continue;
        for (const fs::directory_entry& file : fs::directory_iterator(dir)) {
            SCOPED_TRACE(file.path().string());
            fs::remove(dir_.path("out.png"));
            const Outcome o = run("thumbnail -s 256 '" + file.path().string() + "' out.png");
            ++files;
            if (o.exitCode == 0) {
                ++previews;
                const RgbaImage thumb = output("out.png");
                EXPECT_TRUE(thumb.width >= 1 && thumb.width <= 256 && thumb.height >= 1 && thumb.height <= 256);
            } else {
                EXPECT_EQ(o.exitCode, 1) << o.err;
                EXPECT_FALSE(fs::exists(dir_.path("out.png")));
                EXPECT_NE(o.err, "");
            }
        }
    }
    EXPECT_GT(files, 0);
    EXPECT_GT(previews, 0);  // the seeds among them are readable
}

}  // namespace
}  // namespace gw::anicursor::test
