// Programs and libraries built by the mingw-w64 toolchain from our own
// resource script (make_programs.py, run as the test fixture): the groups in
// resource order, every image's bytes as the icon files gave them, and the
// image a desktop shows at 32 x 32.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/file_read.h"
#include "iconfile/decode.h"
#include "peicon/best_fit.h"
#include "peicon/group_icon_file.h"

namespace {

using namespace gw::peicon;
using gw::core::Rgb;
namespace fs = std::filesystem;

fs::path ProgramsDir() {
    const char* dir = std::getenv("GW_PE_PROGRAMS");
    return dir ? fs::path(dir) : fs::path();
}

gw::iconfile::Bytes Read(const std::string& name) {
    auto bytes = gw::core::ReadWholeFile(ProgramsDir() / name);
    EXPECT_TRUE(bytes.ok()) << name << ": " << (bytes.ok() ? "" : bytes.error().message());
    return bytes.ok() ? bytes.value() : gw::iconfile::Bytes{};
}

struct Expected {
    const char* group;     // name or number
    const char* iconFile;  // the icon file the resource script names
    const char* sizes;     // the images as "WxH" in group order
};

std::string Sizes(const IconGroup& g) {
    std::string s;
    for (const IconImage& i : g.images)
        s += (s.empty() ? "" : " ") + std::to_string(i.width) + "x" + std::to_string(i.height);
    return s;
}

class BuiltPrograms : public ::testing::TestWithParam<std::string> {};

TEST_P(BuiltPrograms, GroupsInResourceOrderWithTheirOwnBytes) {
    const std::string file = GetParam();
    const bool library = file.find(".dll") != std::string::npos;
    const std::vector<Expected> expected =
        library ? std::vector<Expected>{{"LIBICON", "lib.ico", "32x32 32x32"},
                                        {"200", "app.ico", "16x16 32x32 32x32 48x48"}}
                : std::vector<Expected>{{"APPICON", "app.ico", "16x16 32x32 32x32 48x48"},
                                        {"7", "small.ico", "16x16"},
                                        {"101", "big.ico", "64x64 48x48 256x256"}};
    const auto bytes = Read(file);
    auto pe = PeFile::Parse(bytes);
    ASSERT_TRUE(pe.ok()) << pe.error().message();
    EXPECT_EQ(pe->pe32Plus(), file.find("64") != std::string::npos);
    auto groups = ReadIconGroups(pe.value());
    ASSERT_TRUE(groups.ok()) << groups.error().message();
    ASSERT_EQ(groups->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const IconGroup& g = groups.value()[i];
        EXPECT_EQ(g.name.text(), expected[i].group);
        EXPECT_EQ(g.name.named, std::isalpha(static_cast<unsigned char>(expected[i].group[0])) != 0);
        EXPECT_EQ(Sizes(g), expected[i].sizes) << expected[i].group;
        // The resource compiler copies the icon file's directory and images:
        // written back as an icon, the group is that file byte for byte.
        auto icon = IconFileOfGroup(g);
        ASSERT_TRUE(icon.ok());
        EXPECT_TRUE(icon.value() == Read(expected[i].iconFile)) << file << " group " << expected[i].group;
    }
}

// Which image of the icon file the 32 x 32 display icon comes from.
TEST_P(BuiltPrograms, DisplayIconIsTheBestFitOfTheFirstGroup) {
    const std::string file = GetParam();
    const bool library = file.find(".dll") != std::string::npos;
    // Programs: APPICON's 32x32 at 32 bits (image 3) beats the one at 8 bits.
    // Libraries: LIBICON's 32x32 PNG (32 bits) beats the 8-bit bitmap.
    const auto source = gw::iconfile::DecodeIconEntry(Read(library ? "lib.ico" : "app.ico"), library ? 0 : 2);
    ASSERT_TRUE(source.ok());
    auto icon = ProgramIcon(Read(file), 32);
    ASSERT_TRUE(icon.ok()) << icon.error().message();
    EXPECT_TRUE(icon->image == source->image);
    EXPECT_EQ(icon->mask, source->mask);
    // The lowest row has alpha 128: opaque, its colour unblended; the row
    // above has alpha 127: transparent.
    EXPECT_FALSE(icon->transparentAt(16, 31));
    EXPECT_EQ(icon->image.pixel(16, 31), library ? Rgb(140, 255, 11) : Rgb(134, 255, 249));
    EXPECT_TRUE(icon->transparentAt(16, 30));
    EXPECT_TRUE(icon->transparentAt(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Mingw, BuiltPrograms, ::testing::Values("prog32.exe", "prog64.exe", "lib32.dll", "lib64.dll"),
                         [](const auto& p) {
                             std::string n = p.param;
                             for (char& c : n)
                                 if (c == '.') c = '_';
                             return n;
                         });

// The other groups: only a smaller image is enlarged; of larger ones the
// nearest (48, not 64 or 256) is scaled down.
TEST(BuiltPrograms, GroupsWithoutAnExactSize) {
    const auto bytes = Read("prog64.exe");
    auto pe = PeFile::Parse(bytes);
    ASSERT_TRUE(pe.ok());
    auto groups = ReadIconGroups(pe.value());
    ASSERT_TRUE(groups.ok());

    const auto small = gw::iconfile::DecodeIconEntry(Read("small.ico"), 0);
    auto enlarged = GroupPicture(groups.value()[1], 32);
    ASSERT_TRUE(small.ok() && enlarged.ok());
    EXPECT_TRUE(enlarged->image == ScaleToSize(small.value(), 32, 32).image);
    EXPECT_EQ(enlarged->image.pixel(31, 31), small->image.pixel(15, 15));

    EXPECT_EQ(ChooseImage(groups.value()[2], 32), 1u);
    const auto big = gw::iconfile::DecodeIconEntry(Read("big.ico"), 1);
    auto reduced = GroupPicture(groups.value()[2], 32);
    ASSERT_TRUE(big.ok() && reduced.ok());
    EXPECT_EQ(reduced->width(), 32);
    EXPECT_TRUE(reduced->image == ScaleToSize(big.value(), 32, 32).image);
}

}  // namespace
