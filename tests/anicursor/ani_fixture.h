#pragma once
// Cursor files drawn as text grids, written where the animated-cursor tests
// need them, and little-endian reads of the files they write.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "anicursor/ani_layout.h"
#include "iconfile/byte_io.h"
#include "iconfile/cursor.h"
#include "iconfile/test_support.h"

namespace gw::anicursor::test {

using iconfile::Bytes;
using iconfile::test::TempDir;

// A cursor file of the grid (legend of iconfile's test support) at `depth`
// bits with hot spot (x, y).
inline Bytes CursorFile(std::initializer_list<std::string_view> rows, int x, int y, int depth = 1) {
    const core::Image image = iconfile::test::ImageFromGrid(rows);
    return iconfile::WriteCursorImage(image, core::kDefaultTransparent, depth, {x, y}).value();
}

// A small arrow and a small bar, both 8 x 8 and of even length at 1 bit.
inline Bytes Arrow() {
    return CursorFile({"#.......", "##......", "#W#.....", "#WW#....", "#WWW#...", "#WW##...", "#.#W#...", "....#..."},
                      0, 0);
}
inline Bytes Bar() {
    return CursorFile({"..RR....", "..RR....", "..RR....", "..RR....", "..RR....", "..RR....", "..RR....", "..RR...."},
                      2, 7, 24);
}

// A 32-bit cursor file of width x height straight-alpha 0xAARRGGBB pixels
// (rows from the top) with hot spot (x, y); the AND mask marks the pixels of
// alpha 0.
inline Bytes Cursor32(int width, int height, const std::vector<std::uint32_t>& argb, int x, int y) {
    iconfile::test::ByteBuilder image;
    image.raw(iconfile::test::InfoHeader(width, 2 * height, 32));
    for (int row = height - 1; row >= 0; --row) {
        for (int col = 0; col < width; ++col) image.u32(argb[static_cast<std::size_t>(row * width + col)]);
    }
    const int maskRowBytes = (width + 31) / 32 * 4;
    for (int row = height - 1; row >= 0; --row) {
        Bytes mask(static_cast<std::size_t>(maskRowBytes), 0);
        for (int col = 0; col < width; ++col) {
            if ((argb[static_cast<std::size_t>(row * width + col)] >> 24) == 0) {
                mask[static_cast<std::size_t>(col / 8)] |= static_cast<std::uint8_t>(0x80 >> (col % 8));
            }
        }
        image.raw(mask);
    }
    Bytes file = iconfile::test::IconFileAround(image.bytes(), 2, width, height);
    iconfile::StoreU16(file.data() + 10, static_cast<std::uint16_t>(x));
    iconfile::StoreU16(file.data() + 12, static_cast<std::uint16_t>(y));
    return file;
}

// An .ani file of these cursor files, each shown `rate` sixtieths of a second.
inline Bytes AniFileOf(const std::vector<Bytes>& frames, std::uint32_t rate) {
    const std::vector<iconfile::ByteSpan> spans(frames.begin(), frames.end());
    return BuildAniFile(spans, rate).value();
}

inline std::uint32_t U32At(const Bytes& bytes, std::size_t offset) {
    return iconfile::LoadU32(bytes.data() + offset);
}
inline std::string TextAt(const Bytes& bytes, std::size_t offset, std::size_t length) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                       bytes.begin() + static_cast<std::ptrdiff_t>(offset + length));
}

// Little RIFF files built chunk by chunk, as other writers lay them out.
struct Riff {
    static Bytes Chunk(std::string_view code, const Bytes& data, bool pad = true) {
        iconfile::test::ByteBuilder b;
        b.str(code).u32(static_cast<std::uint32_t>(data.size())).raw(data);
        if (pad && data.size() % 2) b.u8(0);
        return b.bytes();
    }
    static Bytes List(std::string_view type, const std::vector<Bytes>& chunks) {
        Bytes body(type.begin(), type.end());
        for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
        return Chunk("LIST", body);
    }
    static Bytes Anih(std::uint32_t frames, std::uint32_t steps, std::uint32_t rate, std::uint32_t flags) {
        iconfile::test::ByteBuilder b;
        for (std::uint32_t v : {36u, frames, steps, 0u, 0u, 0u, 0u, rate, flags}) b.u32(v);
        return Chunk("anih", b.bytes());
    }
    static Bytes Table(std::string_view code, const std::vector<std::uint32_t>& values) {
        iconfile::test::ByteBuilder b;
        for (std::uint32_t v : values) b.u32(v);
        return Chunk(code, b.bytes());
    }
    static Bytes File(const std::vector<Bytes>& chunks) {
        Bytes body{'A', 'C', 'O', 'N'};
        for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
        return Chunk("RIFF", body);
    }
};

}  // namespace gw::anicursor::test
