#pragma once
// Helpers for the iconfile tests: pictures drawn as text grids, and a small
// little-endian byte builder for hand-made files.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "core/file_test_support.h"
#include "core/image.h"
#include "iconfile/byte_io.h"

namespace gw::iconfile::test {

using core::Color;
using core::Rgb;

// The grid legend: '.' transparent (197,197,197), ',' its near twin
// (197,197,196), '#' black, 'W' white, 'R' red, 'G' green, 'B' blue,
// 'Y' yellow, 'o' orange (255,128,0), 's' silver (192,192,192).
const std::map<char, Color>& DefaultLegend();

core::Image ImageFromGrid(std::initializer_list<std::string_view> rows,
                          const std::map<char, Color>& legend = DefaultLegend());

// A width x height image of varied colours (a different colour per pixel,
// some of them the transparent colour), for round trips.
core::Image PatternImage(int width, int height, Color transparent = core::kDefaultTransparent);

class ByteBuilder {
public:
    ByteBuilder& u8(unsigned v) { AppendU8(bytes_, static_cast<std::uint8_t>(v)); return *this; }
    ByteBuilder& u16(unsigned v) { AppendU16(bytes_, static_cast<std::uint16_t>(v)); return *this; }
    ByteBuilder& u32(std::uint32_t v) { AppendU32(bytes_, v); return *this; }
    ByteBuilder& i32(std::int32_t v) { AppendI32(bytes_, v); return *this; }
    ByteBuilder& str(std::string_view s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); return *this; }
    ByteBuilder& raw(const Bytes& b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); return *this; }
    ByteBuilder& zeros(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); return *this; }
    std::size_t size() const { return bytes_.size(); }
    Bytes bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// A BITMAPINFOHEADER-style header of `size` bytes (40, 52, 56, 108, 124).
Bytes InfoHeader(std::int32_t width, std::int32_t height, int bitCount, std::uint32_t compression = 0,
                 std::uint32_t coloursUsed = 0, std::uint32_t size = 40);

// A BMP file: file header (pixel offset computed), `header`, then `between`
// (palette and masks), then `pixels`.
Bytes BmpFile(const Bytes& header, const Bytes& between, const Bytes& pixels);

// A one-image icon (type 1) or cursor (type 2) around `image` bytes.
Bytes IconFileAround(const Bytes& image, int type = 1, int width = 0, int height = 0);

// PNG bytes of an RGBA picture, 4 bytes per pixel, rows from the top.
Bytes EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba, bool interlaced = false);

// JPEG bytes of an RGB picture, 3 bytes per pixel, rows from the top.
Bytes EncodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgb, int quality = 95);

// GIF bytes of one frame of palette indexes (rows from the top), with an
// optional transparent index; `colours` holds 2, 4, ..., 256 RGB entries.
Bytes EncodeGif(int width, int height, const std::vector<std::uint8_t>& indexes, const std::vector<Color>& colours,
                int transparentIndex = -1, bool interlaced = false);

// Files in a fresh temporary folder, and whole-file helpers (core's).
using core::test::ReadFile;
using core::test::TempDir;
using core::test::WriteFile;

}  // namespace gw::iconfile::test
