/*
 * Encodes pointer pictures as one Xcursor file. EncodeXcursor first checks every picture and
 * totals the file size through XcursorImageBytes and CheckXcursorFileBytes. Only then does it
 * write, in a single pass into a buffer reserved to that total, the header, the table of offsets
 * and the images. Pixels pass through PremultipliedArgb, and NominalSize fills the size field of
 * both the table and the image headers.
 */
#include "anicursor/xcursor_writer.h"

#include <algorithm>
#include <string>

#include "anicursor/xcursor_layout.h"

namespace gw::anicursor {
namespace {

using iconfile::AppendU32;
using xcursor::kFileHeaderBytes;
using xcursor::kFileVersion;
using xcursor::kImageHeaderBytes;
using xcursor::kImageType;
using xcursor::kImageVersion;
using xcursor::kMagic;
using xcursor::kTocEntryBytes;

// This is the same 32767 a side that the refusal message states.
constexpr int kMaxSide = 0x7FFF;

// One channel times alpha over 255, rounded to the nearest.
std::uint32_t Premultiplied(std::uint32_t channel, std::uint32_t alpha) { return (channel * alpha + 127) / 255; }

}  // namespace

std::uint64_t XcursorImageBytes(int width, int height) {
    // Negative sides count as 0, and 64-bit products cannot wrap even at 32767 x 32767. For
    // example, a 32 x 32 image adds 4096 pixel bytes to its table entry and header.
    return kTocEntryBytes + kImageHeaderBytes +
           4 * static_cast<std::uint64_t>(std::max(width, 0)) * static_cast<std::uint64_t>(std::max(height, 0));
}

iconfile::Status CheckXcursorFileBytes(std::uint64_t bytes) {
    if (bytes <= kMaxXcursorBytes) return {};
    return iconfile::MakeError("Xcursor", "the file would take " + std::to_string(bytes) + " bytes, more than the " +
                                              std::to_string(kMaxXcursorBytes) + " this program writes");
}

std::uint32_t PremultipliedArgb(std::uint32_t straight) {
    const std::uint32_t alpha = straight >> 24;
    // For example, alpha 0x80 turns channel 0xFF into (255 * 128 + 127) / 255 = 128. With alpha 0,
    // every channel becomes 0.
    if (alpha == 0xFF) return straight;
    return (alpha << 24) | (Premultiplied((straight >> 16) & 0xFF, alpha) << 16) |
           (Premultiplied((straight >> 8) & 0xFF, alpha) << 8) | Premultiplied(straight & 0xFF, alpha);
}

std::uint32_t NominalSize(const PointerImage& picture) {
    // For example, a 48 x 32 picture has nominal size 48.
    return static_cast<std::uint32_t>(std::max(picture.width, picture.height));
}

iconfile::Result<iconfile::Bytes> EncodeXcursor(std::span<const XcursorImage> images) {
    if (images.empty()) return iconfile::MakeError("Xcursor", "a pointer needs at least one image");
    std::uint64_t total = kFileHeaderBytes;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const PointerImage& p = images[i].picture;
        if (p.width <= 0 || p.height <= 0 || p.width > kMaxSide || p.height > kMaxSide ||
            p.pixels.size() != static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height)) {
            return iconfile::MakeError("image " + std::to_string(i),
                                       "size " + std::to_string(p.width) + "x" + std::to_string(p.height) +
                                           " cannot be stored (1 to 32767 pixels a side)");
        }
        total += XcursorImageBytes(p.width, p.height);
    }
    // The limit is checked before any byte is written, so a refused file costs no allocation.
    if (iconfile::Status s = CheckXcursorFileBytes(total); !s) return s.error();

    iconfile::Bytes out;
    out.reserve(static_cast<std::size_t>(total));
    AppendU32(out, kMagic);
    AppendU32(out, kFileHeaderBytes);
    AppendU32(out, kFileVersion);
    AppendU32(out, static_cast<std::uint32_t>(images.size()));
    // The first image starts after the header and the whole table. Each later offset adds the
    // previous image's header and pixels. The total is at most kMaxXcursorBytes, so the 32-bit
    // cast below cannot lose bits.
    std::uint64_t position = kFileHeaderBytes + kTocEntryBytes * std::uint64_t{images.size()};
    for (const XcursorImage& image : images) {
        AppendU32(out, kImageType);
        AppendU32(out, NominalSize(image.picture));
        AppendU32(out, static_cast<std::uint32_t>(position));
        position += kImageHeaderBytes + 4 * std::uint64_t{image.picture.pixels.size()};
    }
    for (const XcursorImage& image : images) {
        const PointerImage& p = image.picture;
        for (const std::uint32_t field :
             {kImageHeaderBytes, kImageType, NominalSize(p), kImageVersion, static_cast<std::uint32_t>(p.width),
              static_cast<std::uint32_t>(p.height), static_cast<std::uint32_t>(std::clamp(p.hotSpot.x, 0, p.width - 1)),
              static_cast<std::uint32_t>(std::clamp(p.hotSpot.y, 0, p.height - 1)), image.delayMs}) {
            AppendU32(out, field);
        }
        // Pixels are written in the order the picture stores them.
        for (const std::uint32_t pixel : p.pixels) AppendU32(out, PremultipliedArgb(pixel));
    }
    return out;
}

}  // namespace gw::anicursor
