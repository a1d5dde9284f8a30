// The program-file reader on programs built in memory: well-formed ones of
// both kinds, and a table of damaged ones that must give a clean error
// naming what is wrong.
#include <gtest/gtest.h>

#include <functional>

#include "core/color.h"
#include "core/file_test_support.h"
#include "core/terminal_text.h"
#include "iconfile/decode.h"
#include "peicon/best_fit.h"
#include "peicon/group_icon_file.h"
#include "peicon/pe_builder.h"
#include "peicon/program_bytes.h"

namespace {

using namespace gw::peicon;
using namespace gw::peicon::test;
using gw::core::Rgb;

gw::core::Image Solid(int side, gw::core::Color c) {
    return gw::core::Image(side, side, c);
}

// Group "MAIN" (16 and 32 pixels), group 5 (48 pixels), in that order.
std::vector<TestResource> TwoGroups() {
    // Each image has its own depth (8, 24, 4), so a test can tell the images apart by bitCount.
    const Bytes i16 = IconImageBytes(Solid(16, Rgb(255, 0, 0)), 8);
    const Bytes i32 = IconImageBytes(Solid(32, Rgb(0, 0, 255)), 24);
    const Bytes i48 = IconImageBytes(Solid(48, Rgb(0, 255, 0)), 4);
    // BuildPe orders types by first appearance, so typeDirectories[1] is the icon type and
    // typeDirectories[2] the group type. The per-resource offsets follow this list: index 1 is the
    // 32-pixel image, index 3 is MAIN's directory and index 4 is group 5's.
    return {
        {kResourceTypeIcon, "", 1, i16},
        {kResourceTypeIcon, "", 2, i32},
        {kResourceTypeIcon, "", 3, i48},
        {kResourceTypeGroupIcon, "MAIN", 0,
         GroupDirectory({{16, 16, 8, static_cast<std::uint32_t>(i16.size()), 1},
                         {32, 32, 24, static_cast<std::uint32_t>(i32.size()), 2}})},
        {kResourceTypeGroupIcon, "", 5, GroupDirectory({{48, 48, 4, static_cast<std::uint32_t>(i48.size()), 3}})},
    };
}

// The display icon of a program file read in parts, as gwtool reads one.
gw::iconfile::Result<gw::iconfile::Picture> ProgramIconOfFile(const std::string& path) {
    // Either stage's error is returned unchanged, so messages can be compared with those from the
    // byte-vector path.
    auto bytes = ProgramBytes::OpenFile(path);
    if (!bytes) return bytes.error();
    auto pe = PeFile::Parse(bytes.value());
    if (!pe) return pe.error();
    return ProgramIcon(pe.value(), 32);
}

// The parameter is true for a PE32+ program and false for PE32.
class BothKinds : public ::testing::TestWithParam<bool> {};

TEST_P(BothKinds, ReadsGroupsAndTheDisplayIcon) {
    const BuiltPe built = BuildPe(TwoGroups(), GetParam());
    ASSERT_TRUE(LooksLikePe(built.bytes));
    auto pe = PeFile::Parse(built.bytes);
    ASSERT_TRUE(pe.ok()) << pe.error().message();
    EXPECT_EQ(pe->pe32Plus(), GetParam());
    auto groups = ReadIconGroups(pe.value());
    ASSERT_TRUE(groups.ok()) << groups.error().message();
    ASSERT_EQ(groups->size(), 2u);
    EXPECT_EQ(groups.value()[0].name.text(), "MAIN");
    EXPECT_EQ(groups.value()[1].name.text(), "5");
    EXPECT_EQ(groups.value()[0].images[1].bitCount, 24);
    // The display icon comes from the first group's 32-pixel image, which is solid blue and fully
    // opaque.
    auto icon = ProgramIcon(built.bytes, 32);
    ASSERT_TRUE(icon.ok()) << icon.error().message();
    EXPECT_EQ(icon->image.pixel(10, 10), Rgb(0, 0, 255));
    EXPECT_FALSE(icon->hasTransparency());

    gw::core::test::TempDir dir;
    gw::core::test::WriteFile(dir.path("p.exe"), built.bytes);
    auto fromFile = ProgramIconOfFile(dir.path("p.exe"));
    ASSERT_TRUE(fromFile.ok()) << fromFile.error().message();
    // Reading in parts must give the same pixels as reading the whole byte vector.
    EXPECT_EQ(fromFile->image.pixels(), icon->image.pixels());
}

INSTANTIATE_TEST_SUITE_P(Pe, BothKinds, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? std::string("PE32plus") : std::string("PE32"); });

TEST(Parser, ProgramWithoutIconsOrResources) {
    // Type 16 with one 8-byte zeroed resource gives a tree with no icon types, so listing succeeds
    // empty while the display icon fails.
    const BuiltPe noIcons = BuildPe({{16, "", 1, Bytes(8, 0)}}, false);  // a version resource only
    auto pe = PeFile::Parse(noIcons.bytes);
    ASSERT_TRUE(pe.ok());
    auto groups = ReadIconGroups(pe.value());
    ASSERT_TRUE(groups.ok());
    EXPECT_TRUE(groups->empty());
    auto icon = ProgramIcon(noIcons.bytes, 32);
    ASSERT_FALSE(icon.ok());
    EXPECT_EQ(icon.error().message(), "the program holds no icon");

    BuiltPe none = BuildPe(TwoGroups(), true);
    // A zero RVA in the resource directory entry means no resources, yet parsing succeeds and
    // listing gives an empty result, not an error.
    PutU32(none.bytes, none.resourceDirectoryField, 0);
    auto bare = PeFile::Parse(none.bytes);
    ASSERT_TRUE(bare.ok());
    EXPECT_FALSE(bare->resources());
    EXPECT_TRUE(ReadIconGroups(bare.value())->empty());
}

TEST(Parser, LooksLikePeOnlyForPeFiles) {
    EXPECT_FALSE(LooksLikePe(Bytes{}));
    EXPECT_FALSE(LooksLikePe(Bytes{'M', 'Z'}));
    BuiltPe built = BuildPe(TwoGroups(), false);
    // peOffset points at the "PE\0\0" signature; only its second byte changes.
    built.bytes[built.peOffset + 1] = 'X';  // "PX": an old NE or LE program, or no program at all
    EXPECT_FALSE(LooksLikePe(built.bytes));
}

// Each case damages one field of a well-formed program; reading its display
// icon must fail with an error naming that field.
struct Damage {
    const char* name;
    std::function<void(BuiltPe&)> apply;
    const char* errorPart;  // a part of the error message
};

// Offsets in the cases: peOffset+6 is the section count, peOffset+20 the optional header size, and
// a directory's +12 and +14 are its named and numbered counts. A directory's entries start at +16,
// 8 bytes each, with the offset word at +4. Damage is applied to a fresh PE32+ build each time.
TEST(Parser, MalformedProgramsGiveCleanErrors) {
    const Damage cases[] = {
        {"truncated DOS header", [](BuiltPe& b) { b.bytes.resize(40); }, "DOS header"},
        {"PE header offset past the end", [](BuiltPe& b) { PutU32(b.bytes, 0x3C, 0xFFFFFFF0u); }, "PE header offset"},
        {"truncated PE header", [](BuiltPe& b) { b.bytes.resize(b.peOffset + 10); }, "PE header offset"},
        {"bad optional header magic", [](BuiltPe& b) { PutU16(b.bytes, b.optionalOffset, 0x107); },
         "optional header magic"},
        {"optional header too small", [](BuiltPe& b) { PutU16(b.bytes, b.peOffset + 20, 60); }, "optional header"},
        {"optional header past the end",
         [](BuiltPe& b) {
             // A 65535-byte optional header against a file cut to 0x300 bytes.
             PutU16(b.bytes, b.peOffset + 20, 0xFFFF);
             b.bytes.resize(0x300);
         },
         "optional header"},
        {"huge section count", [](BuiltPe& b) { PutU16(b.bytes, b.peOffset + 6, 0xFFFF); }, "section count"},
        {"section table past the end",
         [](BuiltPe& b) {
             // 96 section headers need 3840 bytes, but only 80 follow the table's start.
             PutU16(b.bytes, b.peOffset + 6, 96);
             b.bytes.resize(b.sectionTableOffset + 80);
         },
         "section table"},
        {"resources in no section", [](BuiltPe& b) { PutU32(b.bytes, b.resourceDirectoryField, 0x9000); },
         "lies in no section"},
        {"section data past the end of the file", [](BuiltPe& b) { b.bytes.resize(b.rsrcOffset + 8); },
         "resource directory"},
        {"huge root entry count", [](BuiltPe& b) { PutU16(b.bytes, b.typeDirectories[0] + 14, 0xFFFF); },
         "resource directory"},
        {"huge name entry count",
         [](BuiltPe& b) {
             // Both counts of the group type's names directory are set to 65535.
             PutU16(b.bytes, b.typeDirectories[2] + 12, 0xFFFF);
             PutU16(b.bytes, b.typeDirectories[2] + 14, 0xFFFF);
         },
         "resource type 14"},
        {"names lead back to the root",
         [](BuiltPe& b) { PutU32(b.bytes, b.typeDirectories[0] + 16 + 8 + 4, 0x80000000u); }, "loop"},
        {"languages lead back to the names",
         [](BuiltPe& b) {
             // The first name entry's offset word points back, with the directory bit, at its own
             // names directory.
             PutU32(b.bytes, b.typeDirectories[2] + 16 + 4,
                    0x80000000u | static_cast<std::uint32_t>(b.typeDirectories[2] - b.rsrcOffset));
         },
         "loop"},
        {"language entry is a directory",
         [](BuiltPe& b) { PutU32(b.bytes, b.languageDirectories[3] + 20, 0x80000000u); }, "points to a directory"},
        {"type entry is data", [](BuiltPe& b) { PutU32(b.bytes, b.typeDirectories[0] + 16 + 8 + 4, 16); },
         "points to data"},
        {"name string past the end", [](BuiltPe& b) { PutU32(b.bytes, b.typeDirectories[2] + 16, 0x8FFFFFF0u); },
         "name"},
        {"data entry past the end", [](BuiltPe& b) { PutU32(b.bytes, b.languageDirectories[3] + 20, 0x7FFFFFF0u); },
         "data entry"},
        {"group data size past the section", [](BuiltPe& b) { PutU32(b.bytes, b.dataEntries[3] + 4, 0x7FFFFFFFu); },
         "icon group 1"},
        {"group data RVA in no section", [](BuiltPe& b) { PutU32(b.bytes, b.dataEntries[3], 0xFFFFFF00u); },
         "lies in no section"},
        {"huge group image count", [](BuiltPe& b) { PutU16(b.bytes, b.dataOffsets[3] + 4, 0xFFFF); },
         "65535 images are more"},
        {"group image count past its data", [](BuiltPe& b) { PutU16(b.bytes, b.dataOffsets[3] + 4, 200); },
         "200 images need"},
        {"group of another type", [](BuiltPe& b) { PutU16(b.bytes, b.dataOffsets[3] + 2, 2); },
         "not an icon directory"},
        {"missing image", [](BuiltPe& b) { PutU16(b.bytes, b.dataOffsets[3] + 6 + 14 + 12, 99); },
         "RT_ICON 99): the program holds no such"},
        {"image size past the end", [](BuiltPe& b) { PutU32(b.bytes, b.dataEntries[1] + 4, 0xFFFFFFFFu); },
         "RT_ICON 2"},
        {"image larger than any icon",
         [](BuiltPe& b) {
             // Declares a 20 MiB image and grows the file by as much, then widens the section so
             // the data lies inside it. This leaves only the size limit to refuse.
             PutU32(b.bytes, b.dataEntries[1] + 4, 20u << 20);
             b.bytes.resize(b.bytes.size() + (20u << 20));
             PutU32(b.bytes, b.sectionTableOffset + 8, 0);  // the section's data reaches the end of the file
             PutU32(b.bytes, b.sectionTableOffset + 16, static_cast<std::uint32_t>(b.bytes.size() - b.rsrcOffset));
         },
         "is larger than"},
        {"image neither bitmap nor PNG", [](BuiltPe& b) { PutU32(b.bytes, b.dataEntries[1] + 4, 12); }, "RT_ICON 2"},
    };
    // One folder serves all cases; each case overwrites damaged.exe.
    gw::core::test::TempDir dir;
    for (const Damage& d : cases) {
        BuiltPe built = BuildPe(TwoGroups(), true);
        d.apply(built);
        auto icon = ProgramIcon(built.bytes, 32);
        ASSERT_FALSE(icon.ok()) << d.name;
        EXPECT_NE(icon.error().message().find(d.errorPart), std::string::npos)
            << d.name << ": " << icon.error().message();
        // Read from the file in parts, the same damage gives the same error.
        gw::core::test::WriteFile(dir.path("damaged.exe"), built.bytes);
        // Both the whole-bytes reader and the reader in parts must give the same message for each
        // case.
        EXPECT_EQ(ProgramIconOfFile(dir.path("damaged.exe")).error().message(), icon.error().message()) << d.name;
    }
}

}  // namespace

namespace {

// Only the first group makes the display icon: a damaged later group spoils
// the listing, not the icon.
TEST(Parser, DamageInALaterGroupLeavesTheDisplayIcon) {
    BuiltPe built = BuildPe(TwoGroups(), false);
    // dataOffsets[4] is group 5's directory; +6 skips its 6-byte header and +12 is its first
    // entry's icon id, now 42, which names no RT_ICON.
    PutU16(built.bytes, built.dataOffsets[4] + 6 + 12, 42);
    // The display icon still comes from the intact group MAIN.
    EXPECT_TRUE(ProgramIcon(built.bytes, 32).ok());
    auto pe = PeFile::Parse(built.bytes);
    ASSERT_TRUE(pe.ok());
    auto groups = ReadIconGroups(pe.value());
    ASSERT_FALSE(groups.ok());
    // The field counts groups and images from 1 and gives the group's name and the missing id in
    // brackets.
    EXPECT_EQ(groups.error().field, "icon group 2 (5), image 1 (RT_ICON 42)");
}

TEST(Parser, GroupIconFileKeepsTheImagesUnchanged) {
    const auto resources = TwoGroups();
    const BuiltPe built = BuildPe(resources, true);
    auto pe = PeFile::Parse(built.bytes);
    ASSERT_TRUE(pe.ok());
    auto groups = ReadIconGroups(pe.value());
    ASSERT_TRUE(groups.ok());
    // Rebuilds an .ico file from group MAIN, whose images are RT_ICON 1 and 2, that is
    // resources[0] and resources[1].
    auto file = IconFileOfGroup(groups.value()[0]);
    ASSERT_TRUE(file.ok());
    auto directory = gw::iconfile::ReadIconDirectory(file.value());
    ASSERT_TRUE(directory.ok());
    ASSERT_EQ(directory->entries.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& e = directory->entries[i];
        // Each stored image must equal the resource bytes exactly, with no re-encoding.
        const Bytes stored(file->begin() + e.imageOffset, file->begin() + e.imageOffset + e.bytesInImage);
        EXPECT_TRUE(stored == resources[i].data) << i;
    }
    EXPECT_EQ(directory->entries[1].width, 32);
    EXPECT_EQ(directory->entries[1].bitCount, 24);
    // Entry 1 is the 32-pixel solid blue image.
    auto second = gw::iconfile::DecodeIconEntry(file.value(), 1);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second->image.pixel(0, 0), Rgb(0, 0, 255));
}

}  // namespace

namespace {

// Many directory entries naming one long name would cost the reader the name
// once an entry: the names are weighed in bytes before any is converted, for
// the listing and for the display icon (the editor's path) alike.
TEST(Parser, NamesAreWeighedBeforeTheyAreConverted) {
    // 20 groups naming one name of 20000 characters: up to 1.2 MB of UTF-8, past the budget.
    const Bytes bomb = ProgramOfGroupsNamingOneName(20, 20000);
    // Parsing does not read names, so the refusal comes only from the listing and the display
    // icon.
    auto pe = PeFile::Parse(bomb);
    ASSERT_TRUE(pe.ok());
    // 1048576 is the 1 MiB budget stated in the refusal.
    const std::string refusal = "the names together are longer than the 1048576 bytes this program reads";
    auto groups = ReadIconGroups(pe.value());
    ASSERT_FALSE(groups.ok());
    EXPECT_NE(groups.error().message().find(refusal), std::string::npos) << groups.error().message();
    auto icon = ProgramIcon(bomb, 32);
    ASSERT_FALSE(icon.ok());
    EXPECT_NE(icon.error().message().find(refusal), std::string::npos) << icon.error().message();

    // Five fit; the name is read whole, and messages quote it cut short.
    const Bytes fiveGroups = ProgramOfGroupsNamingOneName(5, 20000);
    auto fits = PeFile::Parse(fiveGroups);
    ASSERT_TRUE(fits.ok());
    auto five = ReadIconGroups(fits.value());
    ASSERT_TRUE(five.ok()) << five.error().message();
    ASSERT_EQ(five->size(), 5u);
    // 5 times 20000 one-byte characters is 100000 bytes, well within the budget.
    EXPECT_EQ(five->back().name.name, std::string(20000, 'N'));
    IconGroup empty = five->front();
    empty.images.clear();
    // A group with no images makes GroupPicture fail, so the error field shows how the long name
    // is quoted.
    auto message = GroupPicture(empty, 32);
    ASSERT_FALSE(message.ok());
    EXPECT_EQ(message.error().field, "icon group " + std::string(gw::core::kMaxQuotedTextBytes, 'N') + "...");
}

}  // namespace
