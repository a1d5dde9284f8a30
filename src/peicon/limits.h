#pragma once
// Fixed bounds of the program-file reader. A file from anywhere is hostile
// input: every count is checked against these before anything is allocated
// or looped over, so no file makes the reader work or allocate without end.
#include <cstddef>
#include <cstdint>

namespace gw::peicon {

// The Windows loader refuses programs with more sections.
constexpr std::size_t kMaxSections = 96;
// Directory entries read while walking one resource type (types, names and
// languages together); shell libraries hold a few thousand.
constexpr std::size_t kMaxResourceEntries = std::size_t{1} << 16;
// Bytes of the resource names of one type together, as UTF-8. A name is
// charged 3 bytes a UTF-16 unit (the most it can take) before it is
// converted, so a directory of many entries naming one long name cannot make
// the reader build gigabytes of copies; real programs use a few kilobytes.
constexpr std::uint64_t kMaxResourceNameBytes = std::uint64_t{1} << 20;
// Images of one icon group; real groups hold a dozen or two.
constexpr std::size_t kMaxImagesPerGroup = 256;
// Images of all groups of one program together.
constexpr std::size_t kMaxImagesPerProgram = std::size_t{1} << 16;
// A multi-image icon file written from a group.
constexpr std::uint64_t kMaxGroupFileBytes = std::uint64_t{64} << 20;
// The icon files of all groups of one program together (extract --all-groups).
constexpr std::uint64_t kMaxAllGroupsBytes = std::uint64_t{256} << 20;
// Bytes of one icon image (a 1024 x 1024 bitmap of 32 bits is 4.1 MiB).
constexpr std::uint64_t kMaxImageBytes = std::uint64_t{16} << 20;
// Sides of one icon image decoded for display.
constexpr std::uint32_t kMaxImageSide = 1024;

}  // namespace gw::peicon
