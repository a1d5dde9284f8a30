#pragma once
// Windows programs built in memory for the parser's tests: the headers of a
// PE32 or PE32+ file, one section ".rsrc" and a resource tree of three
// levels (type, name, one language), laid out as resource compilers lay it
// out. The offsets of every part are kept so that a test can damage exactly
// the field it means.
#include <cstdint>
#include <string>
#include <vector>

#include "core/image.h"
#include "iconfile/byte_io.h"

namespace gw::peicon::test {

using iconfile::Bytes;

struct TestResource {
    std::uint16_t type = 0;
    std::string name;      // named entry when not empty (ASCII)
    std::uint16_t id = 0;  // numbered entry otherwise
    Bytes data;
};

struct BuiltPe {
    Bytes bytes;
    std::size_t peOffset = 0;                // "PE\0\0"
    std::size_t optionalOffset = 0;          // the optional header
    std::size_t resourceDirectoryField = 0;  // RVA and size of the resource directory
    std::size_t sectionTableOffset = 0;
    std::size_t rsrcOffset = 0;  // the file offset of the section's data
    std::uint32_t rsrcRva = 0;
    // File offsets of the directories: [0] the root, then per type the names
    // directory, then per resource its languages directory, in the order the
    // resources are given.
    std::vector<std::size_t> typeDirectories;
    std::vector<std::size_t> languageDirectories;
    std::vector<std::size_t> dataEntries;  // per resource, in the order given
    std::vector<std::size_t> dataOffsets;  // file offsets of each resource's data
};

// Resources are stored in the order given; give named ones first and
// numbers ascending for a well-formed file.
BuiltPe BuildPe(const std::vector<TestResource>& resources, bool pe32Plus);

// An icon image as programs store it: the bitmap of a one-image icon file
// this program writes (its 22-byte directory removed), at `depth`.
Bytes IconImageBytes(const core::Image& image, int depth);

// RT_GROUP_ICON data for images of the given sizes, bit counts, byte counts and RT_ICON numbers.
struct GroupEntryLayout {
    int width = 32;
    int height = 32;
    int bitCount = 8;
    std::uint32_t bytes = 0;
    std::uint16_t iconId = 1;
};
Bytes GroupDirectory(const std::vector<GroupEntryLayout>& entries);

// Hostile layouts that cost a reader much more than their size. Every group's
// directory entry names the first group's name, a string of `nameLength`
// 'N's; each group shows one 32x32 image.
Bytes ProgramOfGroupsNamingOneName(std::size_t groups, std::size_t nameLength);
// `groups` numbered groups of `entries` images each, all naming one RT_ICON
// image of `imageBytes` bytes (a 32x32 bitmap padded with zeros).
Bytes ProgramOfGroupsNamingOneImage(std::size_t groups, std::size_t entries, std::size_t imageBytes);

void PutU16(Bytes& b, std::size_t at, std::uint16_t v);
void PutU32(Bytes& b, std::size_t at, std::uint32_t v);

}  // namespace gw::peicon::test
