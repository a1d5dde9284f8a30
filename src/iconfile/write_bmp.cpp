/*
 * Encodes an image as an uncompressed 24-bit bitmap file: the file header, an info header, then
 * the rows bottom first. Each pixel is written as blue, green, red, and the top colour byte is
 * dropped.
 */
#include "iconfile/write_bmp.h"

#include "iconfile/icon_layout.h"

namespace gw::iconfile {

Bytes WriteBmpFile(const core::Image& image) {
    const int w = image.width(), h = image.height();
    const std::size_t rowSize = ColourRowSize(w, 24);
    const std::size_t pixelBytes = rowSize * static_cast<std::size_t>(h);
    const std::uint32_t offset = kBitmapFileHeaderSize + kBitmapInfoHeaderSize;

    Bytes out;
    out.reserve(offset + pixelBytes);
    AppendU8(out, 'B');
    AppendU8(out, 'M');
    // The file size counts both headers and the padded pixel rows.
    AppendU32(out, static_cast<std::uint32_t>(offset + pixelBytes));
    AppendU16(out, 0);
    AppendU16(out, 0);
    AppendU32(out, offset);
    BitmapInfoHeader header;
    header.width = w;
    header.height = h;
    header.bitCount = 24;
    header.sizeImage = static_cast<std::uint32_t>(pixelBytes);
    AppendBitmapInfoHeader(out, header);

    // The zero fill also sets each row's padding bytes.
    out.resize(offset + pixelBytes, 0);
    for (int y = 0; y < h; ++y) {
        // Image row y goes to file row h - 1 - y, because the file stores the bottom row first.
        std::uint8_t* row = out.data() + offset + static_cast<std::size_t>(h - 1 - y) * rowSize;
        for (int x = 0; x < w; ++x) {
            const core::Color c = image.pixel(x, y);
            row[3 * x] = static_cast<std::uint8_t>(core::Blue(c));
            row[3 * x + 1] = static_cast<std::uint8_t>(core::Green(c));
            row[3 * x + 2] = static_cast<std::uint8_t>(core::Red(c));
        }
    }
    return out;
}

}  // namespace gw::iconfile
