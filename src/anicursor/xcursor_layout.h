#pragma once
// The fixed parts of an Xcursor file, as libXcursor lays them out: a file
// header, a table of contents with one entry a chunk, and image chunks.
#include <cstdint>

namespace gw::anicursor::xcursor {

constexpr std::uint32_t kMagic = 0x72756358;  // "Xcur", little-endian
constexpr std::uint32_t kFileHeaderBytes = 16;
constexpr std::uint32_t kFileVersion = 0x00010000;
constexpr std::uint32_t kTocEntryBytes = 12;
constexpr std::uint32_t kImageType = 0xFFFD0002;
constexpr std::uint32_t kImageHeaderBytes = 36;
constexpr std::uint32_t kImageVersion = 1;

}  // namespace gw::anicursor::xcursor
