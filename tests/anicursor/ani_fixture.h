#pragma once
// Cursor files drawn as text grids, written where the animated-cursor tests
// need them, and little-endian reads of the files they write.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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
