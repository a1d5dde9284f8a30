// Xcursor files and themes as bytes and folders: pointer pixels, the file
// layout, what a cursor or animated cursor becomes, and the theme's files,
// links and permissions.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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
using iconfile::Status;
using test::U32At;

TEST(PointerImage, OpaqueAndMaskedPixels) {
    // Row 0: opaque red, transparent, masked over white colour bits (still transparent).
    iconfile::Picture picture;
    picture.image = core::Image(3, 1);
    picture.image.setPixel(0, 0, core::Rgb(255, 0, 0));
    picture.image.setPixel(2, 0, core::Rgb(255, 255, 255));
    // Mask 1 marks a pixel transparent, so the white colour bits under it are stored as 0.
    picture.mask = {0, 1, 1};
    const PointerImage p = PointerFromPicture(picture, {7, -2});
    EXPECT_EQ(p.pixels, (std::vector<std::uint32_t>{0xFFFF0000u, 0u, 0u}));
    // Hot spot 7, -2 is brought into the 3 x 1 picture as 2, 0.
    EXPECT_EQ(p.hotSpot, (iconfile::HotSpot{2, 0})) << "moved inside the picture";

    const core::Image image = iconfile::test::ImageFromGrid({".B", "W."});
    const PointerImage q = PointerFromImage(image, core::kDefaultTransparent, {1, 1});
    // Pixels are ARGB in row order: '.' is the transparent colour and becomes 0, 'B' is 0xFF0000FF
    // and 'W' 0xFFFFFFFF.
    EXPECT_EQ(q.pixels, (std::vector<std::uint32_t>{0u, 0xFF0000FFu, 0xFFFFFFFFu, 0u}));
}

// The file is a 16-byte header, a 12-byte table entry per image, then each image as a 36-byte
// header and 4 bytes per pixel.
TEST(XcursorFile, HeaderTableAndImages) {
    PointerImage wide{3, 2, {2, 1}, {1, 2, 3, 4, 5, 0xFF0000FEu}};
    const std::vector<XcursorImage> images = {{wide, 50}, {wide, 70}};
    const Bytes file = EncodeXcursor(images).value();
    // 36 header bytes plus 6 pixels of 4 bytes each.
    const std::size_t imageBytes = 36 + 4 * 6;
    ASSERT_EQ(file.size(), 16 + 2 * 12 + 2 * imageBytes);
    EXPECT_EQ(test::TextAt(file, 0, 4), "Xcur");
    EXPECT_EQ(U32At(file, 4), 16u);
    EXPECT_EQ(U32At(file, 8), 0x10000u);
    EXPECT_EQ(U32At(file, 12), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(U32At(file, 16 + 12 * i), 0xFFFD0002u);
        EXPECT_EQ(U32At(file, 20 + 12 * i), 3u) << "nominal size: the larger side";
        // The images start at 40, after 16 header bytes and two table entries.
        EXPECT_EQ(U32At(file, 24 + 12 * i), 40 + i * imageBytes);
    }
    // Image header: its length, type, nominal size, version, width, height, hot-spot x and y,
    // delay.
    const std::uint32_t header[] = {36, 0xFFFD0002u, 3, 1, 3, 2, 2, 1, 50};
    for (std::size_t k = 0; k < std::size(header); ++k) EXPECT_EQ(U32At(file, 40 + 4 * k), header[k]) << k;
    EXPECT_EQ(U32At(file, 40 + imageBytes + 32), 70u) << "second delay";
    // Pixel 0 has value 1 and alpha 0, so premultiplying stores it as 0.
    EXPECT_EQ(U32At(file, 76), 0u) << "pixels without alpha are stored clear";
    // Pixel 5 at 76 + 4 * 5 is fully opaque and kept as it is.
    EXPECT_EQ(U32At(file, 76 + 20), 0xFF0000FEu);

    // No images at all, or an image of no pixels, cannot be written.
    EXPECT_FALSE(EncodeXcursor({}).ok());
    const std::vector<XcursorImage> empty = {{PointerImage{}, 0}};
    EXPECT_FALSE(EncodeXcursor(empty).ok());
}

// A 32-bit cursor with a soft shadow and smoothed edges, straight alpha, and
// the premultiplied pixels Xcursor stores for it: (c * a + 127) / 255.
const std::vector<std::uint32_t> kSoftCursor = {0xFF102030u, 0x80FF8040u, 0x40000000u, 0x00FFFFFFu,
                                                0x01FFFFFFu, 0xFE808080u, 0x80010203u, 0x00000000u};
// For 0x80FF8040 with alpha 128: (255 * 128 + 127) / 255 = 128, (128 * 128 + 127) / 255 = 64 and
// (64 * 128 + 127) / 255 = 32, giving 0x80804020.
const std::vector<std::uint32_t> kSoftCursorPremultiplied = {0xFF102030u, 0x80804020u, 0x40000000u, 0u,
                                                             0x01010101u, 0xFE7F7F7Fu, 0x80010102u, 0u};

TEST(XcursorFile, PartialAlphaIsKeptAndPremultiplied) {
    const auto images = XcursorImagesFromFile(test::Cursor32(4, 2, kSoftCursor, 1, 1));
    ASSERT_TRUE(images.ok()) << images.error().message();
    ASSERT_EQ(images->size(), 1u);
    const PointerImage& p = images->front().picture;
    // Only pixels of alpha 0 change, becoming 0; alpha 1 and 254 are kept.
    EXPECT_EQ(p.pixels, (std::vector<std::uint32_t>{0xFF102030u, 0x80FF8040u, 0x40000000u, 0u, 0x01FFFFFFu,
                                                    0xFE808080u, 0x80010203u, 0u}))
        << "straight alpha, every level kept";
    const Bytes file = EncodeXcursor(images.value()).value();
    for (std::size_t i = 0; i < kSoftCursorPremultiplied.size(); ++i) {
        // Pixels start at 64, after the 16-byte header, one table entry and the image header.
        EXPECT_EQ(U32At(file, 16 + 12 + 36 + 4 * i), kSoftCursorPremultiplied[i]) << "pixel " << i;
    }
}

TEST(XcursorConvert, AnAnimatedCursorGivesOneImagePerStep) {
    const std::vector<Bytes> frames = {test::Arrow(), test::Bar()};
    const std::vector<iconfile::ByteSpan> spans(frames.begin(), frames.end());
    // A rate of 6 sixtieths is 6 * 1000 / 60 = 100 ms.
    const Bytes ani = BuildAniFile(spans, 6).value();
    const auto images = XcursorImagesFromFile(ani);
    ASSERT_TRUE(images.ok()) << images.error().message();
    ASSERT_EQ(images->size(), 2u);
    EXPECT_EQ(images.value()[0].delayMs, 100u);
    EXPECT_EQ(images.value()[1].picture.hotSpot, (iconfile::HotSpot{2, 7}));
    EXPECT_EQ(images.value()[1].picture.pixels[2], 0xFFFF0000u) << "the bar's red";
}

// The three single-image cursor files are merged into one cursor file of three images; the reader
// keeps one image per size, preferring the deeper one.
TEST(XcursorConvert, ACursorGivesOneStillImagePerSize) {
    // A cursor file of two 8 x 8 images (1 and 24 bits) and one 4 x 6 image.
    const Bytes small = test::Arrow();
    const Bytes deep = test::Bar();
    const Bytes other = test::CursorFile({"RRRR", "RRRR", "RRRR", "RRRR", "....", "...."}, 1, 5, 8);
    iconfile::test::ByteBuilder b;
    // Cursor file header: reserved 0, type 2, three entries.
    b.u16(0).u16(2).u16(3);
    // Image data starts after the 6-byte header and three 16-byte entries.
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
    // A still cursor image has no delay.
    EXPECT_EQ(images.value()[1].delayMs, 0u);
    // Bytes starting "BM" are neither a cursor nor an animated cursor and are refused.
    EXPECT_FALSE(XcursorImagesFromFile(Bytes{'B', 'M'}).ok());
}

// Names and aliases across all roles must be unique, or a name could lead to two roles.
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
    // An alias such as left_ptr resolves to the role's own name.
    EXPECT_EQ(FindCursorRole("left_ptr")->name, "default");
    EXPECT_EQ(FindCursorRole("no-such-pointer"), nullptr);
}

class XcursorThemeFolder : public ::testing::Test {
protected:
    // Under umask 077 a folder made by default comes out 0700, so modes of 0755 and 0644 show the
    // writer sets them itself; TearDown restores the old mask.
    void SetUp() override { oldMask_ = ::umask(077); }  // a strict umask must not leak into the theme
    void TearDown() override { ::umask(oldMask_); }

    std::vector<ThemeCursor> themeCursors(std::initializer_list<const char*> roles) {
        std::vector<ThemeCursor> out;
        // Each cursor's file is the four bytes "Xcur", which the tests compare after following
        // links.
        for (const char* role : roles) out.push_back({FindCursorRole(role), Bytes{'X', 'c', 'u', 'r'}});
        return out;
    }
    // Gives the permission bits, setuid, setgid and sticky included, of p, following links.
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
    // The modes are set explicitly despite the strict umask of SetUp.
    for (const fs::path& f : {root, root / "Mine", folder}) EXPECT_EQ(Mode(f), 0755u) << f;
    for (const fs::path& f : {root / "Mine" / "index.theme", folder / "default", folder / "text"}) {
        EXPECT_EQ(Mode(f), 0644u) << f;
    }
    // Each alias of a given role is a link to the role's file by its bare name.
    for (const auto& [link, target] : {std::pair{"left_ptr", "default"}, {"arrow", "default"}, {"xterm", "text"}}) {
        ASSERT_TRUE(fs::is_symlink(folder / link)) << link;
        EXPECT_EQ(fs::read_symlink(folder / link), fs::path(target)) << "relative link";
    }
    // Aliases are linked only for roles that have a cursor.
    EXPECT_FALSE(fs::exists(folder / "hand2")) << "no links for roles not given";

    // The theme folder moved elsewhere still resolves its links.
    fs::rename(root / "Mine", fs::path(dir_.dir()) / "Moved");
    EXPECT_EQ(iconfile::test::ReadFile(fs::path(dir_.dir()) / "Moved" / "cursors" / "left_ptr"),
              (Bytes{'X', 'c', 'u', 'r'}));
}

// default and left_ptr start as links to a file outside the theme; default must become a regular
// file, left_ptr a link to it, and the outside file keep its three bytes.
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

// Empty, dot, dot-dot, slash and newline names are refused; "arrow" is an alias of "default", so
// the two name one role, and nothing is created.
TEST_F(XcursorThemeFolder, RefusesBadNamesAndRepeatedRoles) {
    for (const char* name : {"", ".", "..", "a/b", "new\nline"}) {
        EXPECT_FALSE(WriteXcursorTheme(dir_.dir(), name, themeCursors({"default"})).ok()) << name;
    }
    EXPECT_FALSE(WriteXcursorTheme(dir_.dir(), "T", themeCursors({"default", "arrow"})).ok());
    EXPECT_FALSE(fs::exists(fs::path(dir_.dir()) / "T"));
}

// A folder elsewhere that a link in the theme's place points at: it must keep
// its mode and gain nothing.
struct Victim {
    fs::path folder;
    // lstat checks the folder itself, not what it might link to, for mode 0700 and the single file
    // "private".
    void expectUntouched() const {
        struct stat st {};
        ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u) << folder;
        const std::vector<fs::path> entries{fs::directory_iterator(folder), fs::directory_iterator()};
        ASSERT_EQ(entries.size(), 1u) << folder;
        EXPECT_EQ(entries[0].filename(), "private");
    }
};

// The victim folder is mode 0700 holding one file; first the theme folder is a link to it, then
// the cursors folder inside a real theme folder is.
TEST_F(XcursorThemeFolder, LinksInPlaceOfTheFoldersAreRefused) {
    const fs::path root = fs::path(dir_.dir()) / "shared";
    const Victim victim{fs::path(dir_.dir()) / "victim"};
    fs::create_directories(victim.folder);
    fs::permissions(victim.folder, fs::perms::owner_all, fs::perm_options::replace);
    iconfile::test::WriteFile(victim.folder / "private", Bytes{7});

    fs::create_directories(root);
    fs::create_directory_symlink(victim.folder, root / "Mine");
    const Status linkedTheme = WriteXcursorTheme(root, "Mine", themeCursors({"default"}));
    ASSERT_FALSE(linkedTheme.ok());
    EXPECT_NE(linkedTheme.error().message().find("not a real folder"), std::string::npos) << linkedTheme.error().message();
    victim.expectUntouched();

    fs::create_directories(root / "Yours");
    fs::create_directory_symlink(victim.folder, root / "Yours" / "cursors");
    EXPECT_FALSE(WriteXcursorTheme(root, "Yours", themeCursors({"default"})).ok());
    victim.expectUntouched();
    // The refusal comes before index.theme is written.
    EXPECT_FALSE(fs::exists(root / "Yours" / "index.theme"));
}

TEST_F(XcursorThemeFolder, AnotherUsersFolderIsRefused) {
    // Only root can give a folder to another user with chown.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a folder to another user";
    const fs::path root = dir_.dir();
    // Once the theme folder itself, once only its cursors folder belongs to uid 65534; the theme
    // name is the first component of the path.
    for (const char* sub : {"Theirs", "Half/cursors"}) {
        const fs::path folder = root / sub;
        fs::create_directories(folder);
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        const std::string name = fs::path(sub).begin()->string();
        const Status s = WriteXcursorTheme(root, name, themeCursors({"default"}));
        ASSERT_FALSE(s.ok()) << sub;
        EXPECT_NE(s.error().message().find("another user"), std::string::npos) << s.error().message();
        EXPECT_TRUE(fs::is_empty(folder)) << sub;
    }
}

// Folders that already exist keep their 0700 mode; only the new cursor file gets 0644.
TEST_F(XcursorThemeFolder, AnExistingFolderKeepsItsMode) {
    const fs::path theme = fs::path(dir_.dir()) / "Mine";
    fs::create_directories(theme / "cursors");  // 0700 under the test's umask
    ASSERT_TRUE(WriteXcursorTheme(dir_.dir(), "Mine", themeCursors({"default"})).ok());
    EXPECT_EQ(Mode(theme), 0700u);
    EXPECT_EQ(Mode(theme / "cursors"), 0700u);
    EXPECT_EQ(Mode(theme / "cursors" / "default"), 0644u);
}

// Runs the theme write in a child process whose files may not grow past a
// few bytes, as on a full disk; true when the write failed as it should.
bool WriteFailsOnAFullDisk(const fs::path& dir, const std::vector<ThemeCursor>& cursors) {
    // The child ignores SIGXFSZ so a write past RLIMIT_FSIZE of 16 bytes fails with an error
    // instead of killing it, and leaves with _exit so none of the parent's exit handlers run.
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(WriteXcursorTheme(dir, "Mine", cursors).ok() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A crash or a successful write both give false; only a normal exit with 1 counts.
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST_F(XcursorThemeFolder, AFailedWriteLeavesNothingHalf) {
    auto cursors = themeCursors({"default", "text"});
    // The four-byte first file fits under the 16-byte limit; 1000 bytes do not.
    cursors[1].xcursorFile.assign(1000, 'x');  // the first file fits, the second does not
    const fs::path root = fs::path(dir_.dir()) / "themes";
    fs::create_directories(root);
    ASSERT_TRUE(WriteFailsOnAFullDisk(root, cursors));
    // Failing on a fresh root leaves no theme folder and no temporary folder.
    EXPECT_TRUE(fs::is_empty(root)) << "no theme and no temporary folder";

    ASSERT_TRUE(WriteXcursorTheme(root, "Mine", themeCursors({"default"})).ok());
    // Changing default's content shows whether the failed write below replaced it.
    iconfile::test::WriteFile(root / "Mine" / "cursors" / "default", Bytes{1});
    ASSERT_TRUE(WriteFailsOnAFullDisk(root, cursors));
    const fs::path folder = root / "Mine" / "cursors";
    // The first file would fit, yet the old one stays until every file is written.
    EXPECT_EQ(iconfile::test::ReadFile(folder / "default"), Bytes{1}) << "replaced only when all are written";
    EXPECT_FALSE(fs::exists(folder / "text"));
    for (const fs::path& f : {root / "Mine", folder}) {
        // No file or folder with ".tmp" in its name may remain in the theme or cursors folder.
        for (const auto& entry : fs::directory_iterator(f)) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
        }
    }
}

}  // namespace
}  // namespace gw::anicursor
