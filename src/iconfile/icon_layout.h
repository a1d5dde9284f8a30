#pragma once
// The one-image icon and cursor layout this program writes, and the
// structures every icon, cursor and bitmap file starts with. All numbers are
// little-endian; offsets are from the start of the file.
//
//   0  ICONDIR (6 bytes)          reserved 0, type 1 icon / 2 cursor, image count
//   6  ICONDIRENTRY (16 bytes)    width, height, colour count, reserved,
//                                 planes / hot-spot X, bit count / hot-spot Y,
//                                 bytes in image, image offset (22)
//  22  BITMAPINFOHEADER (40)      height counts colour rows and mask rows together
//  62  palette (4 bytes an entry: blue, green, red, 0)
//      colour rows, bottom row first, each padded to 32 bits
//      AND mask rows, bottom row first, each padded to 32 bits (1 = transparent)
#include <cstddef>
#include <cstdint>

#include "iconfile/byte_io.h"

namespace gw::iconfile {

constexpr std::uint16_t kIconType = 1;
constexpr std::uint16_t kCursorType = 2;
constexpr std::size_t kIconDirSize = 6;
constexpr std::size_t kIconDirEntrySize = 16;
constexpr std::size_t kIconDirRecordSize = kIconDirSize + kIconDirEntrySize;  // 22
constexpr std::size_t kBitmapInfoHeaderSize = 40;
constexpr std::size_t kBitmapFileHeaderSize = 14;

struct IconDir {
    std::uint16_t reserved = 0;
    std::uint16_t type = kIconType;
    std::uint16_t count = 1;
};

struct IconDirEntry {
    std::uint8_t width = 0;        // 0 means 256
    std::uint8_t height = 0;       // 0 means 256
    std::uint8_t colourCount = 0;
    std::uint8_t reserved = 0;
    std::uint16_t planes = 0;      // cursors: hot-spot X
    std::uint16_t bitCount = 0;    // cursors: hot-spot Y
    std::uint32_t bytesInImage = 0;
    std::uint32_t imageOffset = 0;
};

// A side as an entry stores it: one byte, 256 written as 0.
constexpr std::uint8_t EntrySideByte(int side) { return static_cast<std::uint8_t>(side & 0xFF); }

// The ICONDIR and its one entry, written without a gap.
struct IconDirRecord {
    IconDir dir;
    IconDirEntry entry;
};

struct BitmapInfoHeader {
    std::uint32_t size = kBitmapInfoHeaderSize;
    std::int32_t width = 0;
    std::int32_t height = 0;       // icons: twice the image height
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;
};

void AppendIconDir(Bytes& out, const IconDir& dir);
void AppendIconDirRecord(Bytes& out, const IconDirRecord& record);
void AppendBitmapInfoHeader(Bytes& out, const BitmapInfoHeader& header);

// Reads the fixed-size structures; the caller has checked that p holds enough bytes.
IconDir LoadIconDir(const std::uint8_t* p);
IconDirEntry LoadIconDirEntry(const std::uint8_t* p);

// Bytes of one colour row: width * depth bits padded to a multiple of 32 bits.
constexpr std::size_t ColourRowSize(int width, int depth) {
    return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(depth) + 31) / 32) * 4;
}
// Bytes of one AND-mask row: 4 up to width 32, 8 from 33 to 64.
constexpr std::size_t MaskRowSize(int width) { return ColourRowSize(width, 1); }

}  // namespace gw::iconfile
