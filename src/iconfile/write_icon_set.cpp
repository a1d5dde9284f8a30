/*
 * Encodes each image of an icon or cursor set as one of three things: PNG, a 32-bit bitmap with
 * alpha, or the key-colour bitmap of write_icon.h. It then assembles them into one file.
 * EncodeIconSetImage picks the form and fills the directory entry. KeyedImage turns alpha into the
 * key colour, both for the key-colour writers and for PNG below 32 bits. WriteIconSet checks every
 * image and encodes it, then puts PNG images first. It writes the directory and the data in that
 * same order, counting offsets as it goes.
 */
#include "iconfile/write_icon_set.h"

#include <string>

#include "iconfile/icon_layout.h"
#include "iconfile/palette.h"
#include "iconfile/write_icon.h"
#include "iconfile/write_png.h"

namespace gw::iconfile {
namespace {

// The first four bytes of the PNG signature, used to tell encoded PNG data from the bitmaps
// written here.
bool IsPngData(const Bytes& data) { return data.size() >= 4 && data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G'; }


// 32 bits as a bitmap: header, BGRA rows and the AND mask, bottom row first.
Bytes ThirtyTwoBitImage(const RgbaImage& px) {
    const int w = px.width, h = px.height;
    const std::size_t colourRow = ColourRowSize(w, 32), maskRow = MaskRowSize(w);
    BitmapInfoHeader header;
    header.width = w;
    // An icon bitmap header counts colour rows and mask rows together, hence twice the height.
    header.height = 2 * h;
    header.planes = 1;
    header.bitCount = 32;
    header.sizeImage = static_cast<std::uint32_t>((colourRow + maskRow) * static_cast<std::size_t>(h));
    Bytes out;
    out.reserve(kBitmapInfoHeaderSize + header.sizeImage);
    AppendBitmapInfoHeader(out, header);
    const std::size_t colourStart = out.size();
    const std::size_t maskStart = colourStart + colourRow * static_cast<std::size_t>(h);
    // Zero-filling leaves every mask bit clear (opaque). The loop sets bits only where alpha is 0.
    out.resize(maskStart + maskRow * static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y) {
        // Rows are stored bottom first: picture row 0 goes to file row h - 1.
        const std::size_t fileRow = static_cast<std::size_t>(h - 1 - y);
        std::uint8_t* colour = out.data() + colourStart + fileRow * colourRow;
        std::uint8_t* mask = out.data() + maskStart + fileRow * maskRow;
        for (int x = 0; x < w; ++x) {
            const Rgba p = px.at(x, y);
            colour[4 * x] = static_cast<std::uint8_t>(core::Blue(p));
            colour[4 * x + 1] = static_cast<std::uint8_t>(core::Green(p));
            colour[4 * x + 2] = static_cast<std::uint8_t>(core::Red(p));
            colour[4 * x + 3] = static_cast<std::uint8_t>(AlphaOf(p));
            // Mask bits run from the high bit, so x = 10 sets 0x20 in byte 1.
            if (AlphaOf(p) == 0) mask[x / 8] = static_cast<std::uint8_t>(mask[x / 8] | (0x80 >> (x % 8)));
        }
    }
    return out;
}

// Below 32 bits as PNG: the colours the depth's palette gives, alpha 0 where
// the key colour makes a pixel transparent.
RgbaImage ReducedForPng(const IconSetImage& image) {
    // Keying first means that pixels with alpha below 128, and opaque pixels already of the key
    // colour, both end up transparent.
    const core::Image keyed = KeyedImage(image.pixels, image.transparent);
    const auto palette = FixedPalette(image.depth);
    NearestColourFinder finder(palette);
    RgbaImage out(keyed.width(), keyed.height());
    const core::Color key = image.transparent & 0x00FFFFFFu;
    for (int y = 0; y < keyed.height(); ++y) {
        for (int x = 0; x < keyed.width(); ++x) {
            const core::Color c = keyed.pixel(x, y) & 0x00FFFFFFu;
            if (c == key) continue;  // transparent black
            // Every other pixel takes its nearest palette entry, with alpha 255. An empty palette
            // keeps the colour unchanged.
            const core::Color shown = palette.empty() ? c : palette[static_cast<std::size_t>(finder.indexOf(c))];
            out.at(x, y) = MakeRgba(shown, 255);
        }
    }
    return out;
}

}  // namespace

Result<EncodedIconImage> EncodeIconSetImage(const IconSetImage& image, bool asPng) {
    const int w = image.pixels.width, h = image.pixels.height;
    EncodedIconImage out;
    if (asPng) {
        // A 32-bit image goes to PNG as it is, alpha included. Lower depths pass through their
        // palette first.
        Result<Bytes> png = WritePngFile(image.depth == 32 ? image.pixels : ReducedForPng(image));
        if (!png) return png.error();
        out.data = std::move(png).value();
        out.entry.width = EntrySideByte(w);
        out.entry.height = EntrySideByte(h);
        // A PNG entry says planes 1 and bit count 32, whatever the image's depth.
        out.entry.planes = 1;
        out.entry.bitCount = 32;
    } else if (image.depth == 32) {
        out.data = ThirtyTwoBitImage(image.pixels);
        out.entry.width = EntrySideByte(w);
        out.entry.height = EntrySideByte(h);
        out.entry.planes = 1;
        out.entry.bitCount = 32;
    } else {
        // The single-image writer, so that its layout stays the one source of truth.
        Result<Bytes> file = WriteIconFile(KeyedImage(image.pixels, image.transparent), image.transparent, image.depth);
        if (!file) return file.error();
        // The single-image file is its directory header, one entry, then the image. The entry is
        // read back, and the bytes after that record become the data.
        out.entry = LoadIconDirEntry(file->data() + kIconDirSize);
        out.data.assign(file->begin() + static_cast<std::ptrdiff_t>(kIconDirRecordSize), file->end());
    }
    // Set from the data actually kept, so all three branches agree with the sizes WriteIconSet
    // writes.
    out.entry.bytesInImage = static_cast<std::uint32_t>(out.data.size());
    return out;
}

bool IsIconSetDepth(int depth) { return depth == 32 || IsIconDepth(depth); }

core::Image KeyedImage(const RgbaImage& pixels, core::Color transparent) {
    core::Image out(pixels.width, pixels.height);
    core::Color* dst = out.data();
    for (std::size_t i = 0; i < pixels.pixels.size(); ++i) {
        const Rgba p = pixels.pixels[i];
        // Alpha 127 takes the key colour with its top byte cleared, while alpha 128 keeps its own
        // colour. Only the 24 bits are what the key-colour writers compare.
        dst[i] = AlphaOf(p) < 128 ? (transparent & 0x00FFFFFFu) : ColourOf(p);
    }
    return out;
}

Result<Bytes> WriteIconSet(std::span<const IconSetImage> images, const IconSetOptions& options) {
    if (images.empty()) return MakeError("image count", "an icon needs at least one image");
    if (images.size() > 0xFFFF) return MakeError("image count", std::to_string(images.size()) + " images; at most 65535");
    const bool cursor = options.kind == IconSetKind::Cursor;
    std::vector<EncodedIconImage> encoded;
    encoded.reserve(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconSetImage& image = images[i];
        const std::string name = images.size() > 1 ? "image " + std::to_string(i + 1) + " " : "";
        const int w = image.pixels.width, h = image.pixels.height;
        if (w < 1 || h < 1 || w > kMaxIconSide || h > kMaxIconSide) {
            return MakeError(name + "size", std::to_string(w) + "x" + std::to_string(h) + "; an icon image has 1 to 256 pixels a side");
        }
        if (!IsIconSetDepth(image.depth)) {
            return MakeError(name + "depth", std::to_string(image.depth) + " bits per pixel; icons are written at 1, 4, 8, 24 or 32");
        }
        if (cursor && (image.hotSpot.x < 0 || image.hotSpot.y < 0 || image.hotSpot.x >= w || image.hotSpot.y >= h)) {
            return MakeError(name + "hot spot", std::to_string(image.hotSpot.x) + "," + std::to_string(image.hotSpot.y) +
                                                    " lies outside the " + std::to_string(w) + "x" + std::to_string(h) + " image");
        }
        // Either side at 256 makes PNG, so 256x48 is PNG while 255x255 stays a bitmap.
        const bool asPng = options.pngFor256 && (w == kMaxIconSide || h == kMaxIconSide);
        Result<EncodedIconImage> one = EncodeIconSetImage(image, asPng);
        if (!one) return MakeError(name + one.error().field, one.error().reason);
        // The hot spot goes in after encoding, overwriting the planes and bit count that
        // EncodeIconSetImage filled in.
        if (cursor) {
            one->entry.planes = static_cast<std::uint16_t>(image.hotSpot.x);
            one->entry.bitCount = static_cast<std::uint16_t>(image.hotSpot.y);
        }
        encoded.push_back(std::move(one).value());
    }

    // PNG images come first, in the directory and in the data: gdk-pixbuf
    // (2.42) reads no PNG image and, when one follows the bitmap it shows,
    // takes that bitmap's pixels from the wrong place. icotool numbers images
    // in the order of their data, so the directory keeps the same order.
    std::vector<std::size_t> order;
    // Two passes, PNG then bitmap, each keeping the given order. For example, images [16 bitmap,
    // 256 PNG, 32 bitmap] become order 1, 0, 2.
    for (int png = 1; png >= 0; --png) {
        for (std::size_t i = 0; i < encoded.size(); ++i) {
            if (IsPngData(encoded[i].data) == (png == 1)) order.push_back(i);
        }
    }
    std::uint64_t offset = kIconDirSize + kIconDirEntrySize * encoded.size();
    std::uint64_t total = offset;
    for (const EncodedIconImage& e : encoded) total += e.data.size();
    // Offsets in the directory are 32 bits, hence this limit.
    if (total > 0xFFFFFFFFu) return MakeError("file size", "the images need more than 4 GB");
    Bytes out;
    out.reserve(static_cast<std::size_t>(total));
    AppendIconDir(out, IconDir{0, cursor ? kCursorType : kIconType, static_cast<std::uint16_t>(encoded.size())});
    for (std::size_t i : order) {
        const IconDirEntry& d = encoded[i].entry;
        AppendU8(out, d.width);
        AppendU8(out, d.height);
        AppendU8(out, d.colourCount);
        AppendU8(out, d.reserved);
        AppendU16(out, d.planes);
        AppendU16(out, d.bitCount);
        AppendU32(out, d.bytesInImage);
        AppendU32(out, static_cast<std::uint32_t>(offset));
        // Offsets follow the reordered sequence, so the data loop below must walk order as well.
        offset += encoded[i].data.size();
    }
    for (std::size_t i : order) out.insert(out.end(), encoded[i].data.begin(), encoded[i].data.end());
    return out;
}

}  // namespace gw::iconfile
