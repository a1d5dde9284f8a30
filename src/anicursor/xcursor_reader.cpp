/*
 * Parses an Xcursor table of contents and its image chunks for a preview. ListXcursorImages checks
 * the header, the table and each image header against the byte count and the limits, using 64-bit
 * sums. DecodeXcursorImage then turns one entry's premultiplied ARGB words into straight-alpha
 * pixels.
 */
#include "anicursor/xcursor_reader.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "anicursor/xcursor_layout.h"

namespace gw::anicursor {
namespace {

using namespace iconfile;

using xcursor::kFileHeaderBytes;
using xcursor::kImageHeaderBytes;
using xcursor::kImageType;

Error CutShort(const std::string& field) { return MakeError(ErrorKind::CutShort, field, "the file ends before it"); }

}  // namespace

// Checks only the first four bytes; ListXcursorImages checks the rest.
bool LooksLikeXcursor(ByteSpan data) { return data.size() >= 4 && std::memcmp(data.data(), "Xcur", 4) == 0; }

Result<std::vector<XcursorEntry>> ListXcursorImages(ByteSpan data, const XcursorReadLimits& limits) {
    if (!LooksLikeXcursor(data)) return MakeError(ErrorKind::NotAPicture, "", "not an Xcursor file");
    if (data.size() < kFileHeaderBytes) return CutShort("file header");
    // The header length sits at byte 4 and the entry count at byte 12; the version between them is
    // not checked.
    const std::uint32_t headerBytes = LoadU32(data.data() + 4);
    const std::uint32_t count = LoadU32(data.data() + 12);
    if (headerBytes < kFileHeaderBytes || headerBytes > data.size()) return MakeError("header length", "does not fit the file");
    if (count > limits.maxEntries) {
        return MakeError(ErrorKind::TooLarge, "table", std::to_string(count) + " entries; at most " +
                                                           std::to_string(limits.maxEntries) + " are read");
    }
    if (std::uint64_t{headerBytes} + std::uint64_t{count} * xcursor::kTocEntryBytes > data.size()) return CutShort("table");

    std::vector<XcursorEntry> entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* row = data.data() + headerBytes + std::size_t{i} * xcursor::kTocEntryBytes;
        // Rows of any other type are skipped and take no image number.
        if (LoadU32(row) != kImageType) continue;
        const std::string field = "image " + std::to_string(entries.size() + 1);
        // The table row supplies only the chunk's offset. The nominal size comes from the image
        // header at byte 8.
        const std::uint32_t offset = LoadU32(row + 8);
        if (std::uint64_t{offset} + kImageHeaderBytes > data.size()) return CutShort(field + " header");
        const std::uint8_t* header = data.data() + offset;
        if (LoadU32(header) != kImageHeaderBytes || LoadU32(header + 4) != kImageType) {
            return MakeError(field + " header", "is not an image header");
        }
        const std::uint32_t width = LoadU32(header + 16);
        const std::uint32_t height = LoadU32(header + 20);
        const auto side = static_cast<std::uint32_t>(limits.maxSide);
        // Zero sides are refused too, so every listed image has at least one pixel.
        if (width == 0 || height == 0 || width > side || height > side) {
            return MakeError(ErrorKind::TooLarge, field, std::to_string(width) + "x" + std::to_string(height) +
                                                             " pixels; 1 to " + std::to_string(side) + " a side are read");
        }
        // At four bytes a pixel, a 32x32 image needs 36 + 4096 bytes from its offset.
        if (std::uint64_t{offset} + kImageHeaderBytes + std::uint64_t{width} * height * 4 > data.size()) {
            return CutShort(field + " pixels");
        }
        entries.push_back({LoadU32(header + 8), static_cast<int>(width), static_cast<int>(height), offset,
                           LoadU32(header + 24), LoadU32(header + 28), LoadU32(header + 32)});
    }
    if (entries.empty()) return MakeError("table", "holds no image");
    return entries;
}

Result<RgbaImage> DecodeXcursorImage(ByteSpan data, const XcursorEntry& entry) {
    const std::uint64_t pixels = static_cast<std::uint64_t>(entry.width) * static_cast<std::uint64_t>(entry.height);
    // Rechecked here, so that an entry that does not match these bytes is refused instead of read
    // past the end.
    if (entry.width <= 0 || entry.height <= 0 || std::uint64_t{entry.offset} + kImageHeaderBytes + pixels * 4 > data.size()) {
        return CutShort("image pixels");
    }
    RgbaImage image(entry.width, entry.height);
    const std::uint8_t* p = data.data() + entry.offset + kImageHeaderBytes;
    for (Rgba& out : image.pixels) {
        const std::uint32_t argb = LoadU32(p);
        p += 4;
        const std::uint32_t a = argb >> 24;
        // Premultiplied: a colour channel above alpha is damage; clamp rather than refuse a preview.
        auto straight = [a](std::uint32_t c) -> std::uint32_t { return a == 0 ? 0 : std::min(255u, (c * 255 + a / 2) / a); };
        const std::uint32_t r = straight((argb >> 16) & 0xFF), g = straight((argb >> 8) & 0xFF), b = straight(argb & 0xFF);
        // Repacked with red in the lowest byte, then green, then blue, and alpha in the highest.
        out = r | (g << 8) | (b << 16) | (a << 24);
    }
    return image;
}

}  // namespace gw::anicursor
