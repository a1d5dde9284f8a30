/*
 * Builds inputs for the iconfile tests: images drawn from character grids or from a fixed
 * arithmetic pattern, hand-made BMP headers and files, a one-entry icon directory, and PNG, JPEG
 * and GIF bytes made with libspng, libjpeg and giflib. Grid images look each character up in a
 * legend, DefaultLegend unless the caller passes another. Each encoder writes into memory, copies
 * the result into a Bytes and frees the library's buffer before returning, so callers only ever
 * hold Bytes.
 */
#include "test_support.h"

#include <gif_lib.h>
#include <spng.h>
#include <cstdio>
#include <jpeglib.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace gw::iconfile::test {

// A function-local static, built on the first call and shared after it; '.' and ',' differ by one
// unit of blue, so tests can tell the transparent colour from a near match.
const std::map<char, Color>& DefaultLegend() {
    static const std::map<char, Color> kLegend = {
        {'.', core::kDefaultTransparent}, {',', Rgb(197, 197, 196)}, {'#', Rgb(0, 0, 0)},
        {'W', Rgb(255, 255, 255)},        {'R', Rgb(255, 0, 0)},      {'G', Rgb(0, 255, 0)},
        {'B', Rgb(0, 0, 255)},            {'Y', Rgb(255, 255, 0)},    {'o', Rgb(255, 128, 0)},
        {'s', Rgb(192, 192, 192)}};
    return kLegend;
}

// The width is taken from the first row, and every row must have it or std::invalid_argument is
// thrown; legend.at throws std::out_of_range for a character not in the legend, and an empty list
// gives a 0 x 0 image.
core::Image ImageFromGrid(std::initializer_list<std::string_view> rows, const std::map<char, Color>& legend) {
    const int h = static_cast<int>(rows.size());
    const int w = h ? static_cast<int>(rows.begin()->size()) : 0;
    core::Image image(w, h);
    int y = 0;
    for (std::string_view row : rows) {
        if (static_cast<int>(row.size()) != w) throw std::invalid_argument("ragged grid");
        for (int x = 0; x < w; ++x) image.setPixel(x, y, legend.at(row[static_cast<std::size_t>(x)]));
        ++y;
    }
    return image;
}

core::Image PatternImage(int width, int height, Color transparent) {
    core::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // About one pixel in seven is made transparent, for example (0,0), (7,0) and (1,5),
            // where 3 + 25 = 28; the channels of the others are masked to 0 to 255.
            if ((x * 3 + y * 5) % 7 == 0) {
                image.setPixel(x, y, transparent);
            } else {
                image.setPixel(x, y, Rgb((x * 37 + y * 11) & 0xFF, (x * 5 + y * 41) & 0xFF, (x * y * 13 + 7) & 0xFF));
            }
        }
    }
    return image;
}

// Fields in order: header size, signed width and height, 1 plane, bit count, compression, image
// size 0, both resolutions 0, colours used, important colours 0. That is 40 bytes, and larger
// sizes are padded with zeros, for example 68 zero bytes for size 108.
Bytes InfoHeader(std::int32_t width, std::int32_t height, int bitCount, std::uint32_t compression,
                 std::uint32_t coloursUsed, std::uint32_t size) {
    ByteBuilder b;
    b.u32(size).i32(width).i32(height).u16(1).u16(static_cast<unsigned>(bitCount)).u32(compression).u32(0).i32(0).i32(0)
        .u32(coloursUsed).u32(0);
    if (size > 40) b.zeros(size - 40);
    return b.bytes();
}

Bytes BmpFile(const Bytes& header, const Bytes& between, const Bytes& pixels) {
    // Pixel data starts after the 14-byte file header, the info header and `between`; for example
    // a 40-byte header and an 8-byte palette give offset 62.
    const std::uint32_t offset = static_cast<std::uint32_t>(14 + header.size() + between.size());
    ByteBuilder b;
    // The size field is the whole file (offset plus pixels), followed by two reserved zero words.
    b.str("BM").u32(static_cast<std::uint32_t>(offset + pixels.size())).u16(0).u16(0).u32(offset);
    b.raw(header).raw(between).raw(pixels);
    return b.bytes();
}

// The directory is reserved 0, `type` and count 1, then one entry with the width and height bytes,
// colours 0, reserved 0, 1 plane, 32 bits, the image size and offset 22 (6 + 16), which places the
// image right after the entry.
Bytes IconFileAround(const Bytes& image, int type, int width, int height) {
    ByteBuilder b;
    b.u16(0).u16(static_cast<unsigned>(type)).u16(1);
    b.u8(static_cast<unsigned>(width)).u8(static_cast<unsigned>(height)).u8(0).u8(0).u16(1).u16(32);
    b.u32(static_cast<std::uint32_t>(image.size())).u32(22);
    b.raw(image);
    return b.bytes();
}

// The libspng encoder writes an 8-bit RGBA PNG, optionally Adam7-interlaced, into a buffer of its
// own; `rgba` must hold width * height * 4 bytes.
Bytes EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba, bool interlaced) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = static_cast<std::uint32_t>(width);
    ihdr.height = static_cast<std::uint32_t>(height);
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    ihdr.interlace_method = interlaced ? SPNG_INTERLACE_ADAM7 : SPNG_INTERLACE_NONE;
    spng_set_ihdr(ctx, &ihdr);
    const int err = spng_encode_image(ctx, rgba.data(), rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    std::size_t len = 0;
    int getErr = 0;
    // The buffer from spng_get_png_buffer passes to the caller, so it stays valid after
    // spng_ctx_free and is released here with free().
    auto* buf = static_cast<std::uint8_t*>(spng_get_png_buffer(ctx, &len, &getErr));
    spng_ctx_free(ctx);
    // A failed encode, or a missing buffer, throws std::runtime_error.
    if (err != 0 || buf == nullptr) throw std::runtime_error("PNG encode failed");
    Bytes out(buf, buf + len);
    free(buf);
    return out;
}

// jpeg_mem_dest makes libjpeg allocate and grow the output buffer; after jpeg_finish_compress,
// `buffer` and `size` describe the whole file, which is copied out and freed. The TRUE passed to
// jpeg_set_quality forces baseline tables.
Bytes EncodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgb, int quality) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Row next_scanline starts 3 * width bytes per row into `rgb`; the const_cast is there
        // because libjpeg takes non-const rows, and `rgb` must hold width * height * 3 bytes.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + static_cast<std::size_t>(cinfo.next_scanline) * 3 * static_cast<std::size_t>(width));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes out(buffer, buffer + size);
    free(buffer);
    return out;
}

namespace {
// The giflib output callback: UserData is the Bytes given to EGifOpen, and returning n reports
// that all n bytes were written.
int AppendGifBytes(GifFileType* gif, const GifByteType* data, int n) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + n);
    return n;
}
}  // namespace

// Writes a GIF89a file with one global colour map taken from `colours`, a colour resolution of 8,
// background index 0, and a single full-size frame at 0,0 without a local map; `indexes` must hold
// width * height entries.
Bytes EncodeGif(int width, int height, const std::vector<std::uint8_t>& indexes, const std::vector<Color>& colours,
                int transparentIndex, bool interlaced) {
    Bytes out;
    int err = 0;
    GifFileType* gif = EGifOpen(&out, AppendGifBytes, &err);
    std::vector<GifColorType> entries;
    for (Color c : colours) {
        entries.push_back(GifColorType{static_cast<GifByteType>(core::Red(c)), static_cast<GifByteType>(core::Green(c)),
                                       static_cast<GifByteType>(core::Blue(c))});
    }
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(entries.size()), entries.data());
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    // A graphics control extension is written only when a transparent index is given (0 or more),
    // and it must come before the image descriptor it applies to.
    if (transparentIndex >= 0) {
        GraphicsControlBlock gcb{};
        gcb.TransparentColor = transparentIndex;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
    }
    EGifPutImageDesc(gif, 0, 0, width, height, interlaced, nullptr);
    const auto putRow = [&](int y) {
        std::vector<GifPixelType> row(indexes.begin() + y * width, indexes.begin() + (y + 1) * width);
        EGifPutLine(gif, row.data(), width);
    };
    if (interlaced) {
        // Interlaced rows are written in GIF's four-pass order, with passes starting at rows 0, 4,
        // 2, 1 and stepping 8, 8, 4, 2; for height 3 that gives row 0, then row 2, then row 1.
        const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass) {
            for (int y = start[pass]; y < height; y += step[pass]) putRow(y);
        }
    } else {
        for (int y = 0; y < height; ++y) putRow(y);
    }
    // Closing writes the trailer and frees the GifFileType; the map made above is freed separately
    // after it.
    EGifCloseFile(gif, &err);
    GifFreeMapObject(map);
    return out;
}

}  // namespace gw::iconfile::test
