// Xcursor files and themes as bytes and folders: pointer pixels, the file
// layout, what a cursor or animated cursor becomes, and the theme's files,
// links and permissions.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "ani_fixture.h"
#include "anicursor/ani_layout.h"
#include "anicursor/cursor_roles.h"
#include "anicursor/pointer_image.h"
#include "anicursor/xcursor_convert.h"
#include "anicursor/xcursor_theme.h"
#include "anicursor/xcursor_writer.h"
#include "iconfile/decode.h"
#include "iconfile/write_icon.h"

namespace gw::anicursor {
namespace {

namespace fs = std::filesystem;
using test::U32At;

TEST(PointerImage, OpaqueClearAndInvertingPixels) {
    // Row 0: opaque red, transparent, inverting (mask set over white colour bits).
    iconfile::Picture picture;
    picture.image = core::Image(3, 1);
    picture.image.setPixel(0, 0, core::Rgb(255, 0, 0));
    picture.image.setPixel(2, 0, core::Rgb(255, 255, 255));
    picture.mask = {0, 1, 1};
    const PointerImage p = PointerFromPicture(picture, {7, -2});
    EXPECT_EQ(p.pixels, (std::vector<std::uint32_t>{0xFFFF0000u, 0u, 0xFF000000u}));
    EXPECT_EQ(p.hotSpot, (iconfile::HotSpot{2, 0})) << "moved inside the picture";

    const core::Image image = iconfile::test::ImageFromGrid({".B", "W."});
    const PointerImage q = PointerFromImage(image, core::kDefaultTransparent, {1, 1});
    EXPECT_EQ(q.pixels, (std::vector<std::uint32_t>{0u, 0xFF0000FFu, 0xFFFFFFFFu, 0u}));
}

TEST(XcursorFile, HeaderTableAndImages) {
    PointerImage wide{3, 2, {2, 1}, {1, 2, 3, 4, 5, 0xFF0000FEu}};
    const std::vector<XcursorImage> images = {{wide, 50}, {wide, 70}};
    const Bytes file = EncodeXcursor(images).value();
    const std::size_t imageBytes = 36 + 4 * 6;
    ASSERT_EQ(file.size(), 16 + 2 * 12 + 2 * imageBytes);
    EXPECT_EQ(test::TextAt(file, 0, 4), "Xcur");
    EXPECT_EQ(U32At(file, 4), 16u);
    EXPECT_EQ(U32At(file, 8), 0x10000u);
    EXPECT_EQ(U32At(file, 12), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(U32At(file, 16 + 12 * i), 0xFFFD0002u);
        EXPECT_EQ(U32At(file, 20 + 12 * i), 3u) << "nominal size: the larger side";
        EXPECT_EQ(U32At(file, 24 + 12 * i), 40 + i * imageBytes);
    }
    const std::uint32_t header[] = {36, 0xFFFD0002u, 3, 1, 3, 2, 2, 1, 50};
    for (std::size_t k = 0; k < std::size(header); ++k) EXPECT_EQ(U32At(file, 40 + 4 * k), header[k]) << k;
    EXPECT_EQ(U32At(file, 40 + imageBytes + 32), 70u) << "second delay";
    EXPECT_EQ(U32At(file, 76), 0u) << "pixels without alpha are stored clear";
    EXPECT_EQ(U32At(file, 76 + 20), 0xFF0000FEu);

    EXPECT_FALSE(EncodeXcursor({}).ok());
    const std::vector<XcursorImage> empty = {{PointerImage{}, 0}};
    EXPECT_FALSE(EncodeXcursor(empty).ok());
}

TEST(XcursorConvert, AnAnimatedCursorGivesOneImagePerStep) {
    const std::vector<Bytes> frames = {test::Arrow(), test::Bar()};
    const std::vector<iconfile::ByteSpan> spans(frames.begin(), frames.end());
    const Bytes ani = BuildAniFile(spans, 6).value();
    const auto images = XcursorImagesFromFile(ani);
    ASSERT_TRUE(images.ok()) << images.error().message();
    ASSERT_EQ(images->size(), 2u);
    EXPECT_EQ(images.value()[0].delayMs, 100u);
    EXPECT_EQ(images.value()[1].picture.hotSpot, (iconfile::HotSpot{2, 7}));
    EXPECT_EQ(images.value()[1].picture.pixels[2], 0xFFFF0000u) << "the bar's red";
}

TEST(XcursorConvert, ACursorGivesOneStillImagePerSize) {
    // A cursor file of two 8 x 8 images (1 and 24 bits) and one 4 x 6 image.
    const Bytes small = test::Arrow();
    const Bytes deep = test::Bar();
    const Bytes other = test::CursorFile({"RRRR", "RRRR", "RRRR", "RRRR", "....", "...."}, 1, 5, 8);
    iconfile::test::ByteBuilder b;
    b.u16(0).u16(2).u16(3);
    std::uint32_t offset = 6 + 3 * 16;
    for (const Bytes* f : {&small, &deep, &other}) {
        // The entry as written (size, hot spot, bytes in image), then the new image offset.
        b.raw(Bytes(f->begin() + 6, f->begin() + 18)).u32(offset);
        offset += static_cast<std::uint32_t>(f->size() - 22);
    }
    for (const Bytes* f : {&small, &deep, &other}) b.raw(Bytes(f->begin() + 22, f->end()));
    const auto images = XcursorImagesFromFile(b.bytes());
    ASSERT_TRUE(images.ok()) << images.error().message();
    ASSERT_EQ(images->size(), 2u);
    EXPECT_EQ(images.value()[0].picture.hotSpot, (iconfile::HotSpot{2, 7})) << "the 24-bit image of size 8 is kept";
    EXPECT_EQ(images.value()[1].picture.width, 4);
    EXPECT_EQ(images.value()[1].picture.hotSpot, (iconfile::HotSpot{1, 5}));
    EXPECT_EQ(images.value()[1].delayMs, 0u);
    EXPECT_FALSE(XcursorImagesFromFile(Bytes{'B', 'M'}).ok());
}

TEST(CursorRoles, EveryNameLeadsToOneRole) {
    std::vector<std::string_view> names;
    for (const CursorRole& role : StandardCursorRoles()) {
        names.push_back(role.name);
        names.insert(names.end(), role.aliases.begin(), role.aliases.end());
    }
    for (const std::string_view name : names) {
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name << " names two pointers";
    }
    for (const char* name : {"default", "left_ptr", "arrow", "text", "xterm", "pointer", "hand2", "wait", "watch",
                             "progress", "crosshair", "help", "move", "not-allowed", "n-resize", "se-resize",
                             "ew-resize", "ns-resize", "nesw-resize", "nwse-resize", "col-resize", "row-resize"}) {
        EXPECT_NE(FindCursorRole(name), nullptr) << name;
    }
    EXPECT_EQ(FindCursorRole("left_ptr")->name, "default");
    EXPECT_EQ(FindCursorRole("no-such-pointer"), nullptr);
}

class XcursorThemeFolder : public ::testing::Test {
protected:
    void SetUp() override { oldMask_ = ::umask(077); }  // a strict umask must not leak into the theme
    void TearDown() override { ::umask(oldMask_); }

    std::vector<ThemeCursor> themeCursors(std::initializer_list<const char*> roles) {
        std::vector<ThemeCursor> out;
        for (const char* role : roles) out.push_back({FindCursorRole(role), Bytes{'X', 'c', 'u', 'r'}});
        return out;
    }
    static unsigned Mode(const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 07777;
    }

    test::TempDir dir_;
    mode_t oldMask_ = 0;
};

TEST_F(XcursorThemeFolder, FilesLinksAndPermissions) {
    const fs::path root = fs::path(dir_.dir()) / "themes";
    const auto cursors = themeCursors({"default", "text"});
    ASSERT_TRUE(WriteXcursorTheme(root, "Mine", cursors).ok());
    const fs::path folder = root / "Mine" / "cursors";
    const std::string index = ThemeIndexText("Mine");
    EXPECT_EQ(iconfile::test::ReadFile(root / "Mine" / "index.theme"), Bytes(index.begin(), index.end()));
    for (const fs::path& f : {root, root / "Mine", folder}) EXPECT_EQ(Mode(f), 0755u) << f;
    for (const fs::path& f : {root / "Mine" / "index.theme", folder / "default", folder / "text"}) {
        EXPECT_EQ(Mode(f), 0644u) << f;
    }
    for (const auto& [link, target] : {std::pair{"left_ptr", "default"}, {"arrow", "default"}, {"xterm", "text"}}) {
        ASSERT_TRUE(fs::is_symlink(folder / link)) << link;
        EXPECT_EQ(fs::read_symlink(folder / link), fs::path(target)) << "relative link";
    }
    EXPECT_FALSE(fs::exists(folder / "hand2")) << "no links for roles not given";

    // The theme folder moved elsewhere still resolves its links.
    fs::rename(root / "Mine", fs::path(dir_.dir()) / "Moved");
    EXPECT_EQ(iconfile::test::ReadFile(fs::path(dir_.dir()) / "Moved" / "cursors" / "left_ptr"),
              (Bytes{'X', 'c', 'u', 'r'}));
}

TEST_F(XcursorThemeFolder, ReplacingALinkNeverWritesThroughIt) {
    const fs::path root = dir_.dir();
    const fs::path folder = root / "T" / "cursors";
    fs::create_directories(folder);
    const fs::path outside = root / "outside";
    iconfile::test::WriteFile(outside, Bytes{1, 2, 3});
    fs::create_symlink(outside, folder / "default");
    fs::create_symlink(outside, folder / "left_ptr");
    ASSERT_TRUE(WriteXcursorTheme(root, "T", themeCursors({"default"})).ok());
    EXPECT_EQ(iconfile::test::ReadFile(outside), (Bytes{1, 2, 3}));
    EXPECT_FALSE(fs::is_symlink(folder / "default"));
    EXPECT_EQ(fs::read_symlink(folder / "left_ptr"), fs::path("default"));
}

TEST_F(XcursorThemeFolder, RefusesBadNamesAndRepeatedRoles) {
    for (const char* name : {"", ".", "..", "a/b", "new\nline"}) {
        EXPECT_FALSE(WriteXcursorTheme(dir_.dir(), name, themeCursors({"default"})).ok()) << name;
    }
    EXPECT_FALSE(WriteXcursorTheme(dir_.dir(), "T", themeCursors({"default", "arrow"})).ok());
    EXPECT_FALSE(fs::exists(fs::path(dir_.dir()) / "T"));
}

}  // namespace
}  // namespace gw::anicursor
