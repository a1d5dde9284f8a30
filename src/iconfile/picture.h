#pragma once
// A decoded picture: the colour plane, a per-pixel transparency mask and what
// the file said about itself. Icons and cursors are shown by the icon rule
// (ComposeOver); every other format is opaque except where its own alpha or
// transparent index says otherwise.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "core/image.h"

namespace gw::iconfile {

enum class PictureFormat { Icon, Cursor, Bmp, Png, Jpeg, Gif };

// Short lower-case name: "icon", "cursor", "bmp", "png", "jpeg", "gif".
std::string_view FormatName(PictureFormat format);
// The type as file names show it to users: "ICO", "CUR", "BMP", "PNG", "JPEG", "GIF".
std::string_view FileTypeName(PictureFormat format);

// Pixels from the image's left and top edges.
struct HotSpot {
    int x = 0;
    int y = 0;
    bool operator==(const HotSpot&) const = default;
};

// The directory entry an icon or cursor picture came from, as stored.
struct IconEntryInfo {
    int width = 0;           // stored byte, 0 meaning 256, already turned into 256
    int height = 0;
    int colourCount = 0;
    int planesOrHotSpotX = 0;
    int bitCountOrHotSpotY = 0;
    std::uint32_t bytesInImage = 0;
    std::uint32_t imageOffset = 0;
    bool png = false;        // the entry's image is PNG data rather than a bitmap
};

struct Picture {
    // Colour bits (the XOR plane for icons), width x height, 0x00BBGGRR.
    core::Image image;
    // One byte per pixel, row-major from the top: 1 = transparent (AND bit set
    // or alpha below 128), 0 = opaque. Always width * height long.
    std::vector<std::uint8_t> mask;
    PictureFormat format = PictureFormat::Bmp;
    // Bits per pixel of the stored data (PNG and JPEG: bits per channel times channels).
    int bitCount = 0;
    // Number of images in the file; the first one is the picture.
    int imageCount = 1;
    std::optional<HotSpot> hotSpot;       // cursors only
    std::optional<IconEntryInfo> entry;   // icons and cursors only

    int width() const { return image.width(); }
    int height() const { return image.height(); }
    bool transparentAt(int x, int y) const {
        return mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) +
                    static_cast<std::size_t>(x)] != 0;
    }
    bool hasTransparency() const;
};

// The picture drawn over a surface of colour `background` by the icon rule:
// a mask bit 0 gives the pixel's own colour, a mask bit 1 gives background
// XOR the colour bits (the background itself where those bits are black, as
// they are for every transparent pixel this program writes).
core::Image ComposeOver(const Picture& picture, core::Color background);

}  // namespace gw::iconfile
