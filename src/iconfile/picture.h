#pragma once
// A decoded picture: the colour plane, a per-pixel transparency mask and what
// the file said about itself. Icons and cursors are transparent where their
// mask is set (ComposeOver); every other format is opaque except where its
// own alpha or transparent index says otherwise.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "core/image.h"
#include "iconfile/rgba_image.h"

namespace gw::iconfile {

enum class PictureFormat { Icon, Cursor, Bmp, Png, Jpeg, Gif, Wmf };

// Short lower-case name: "icon", "cursor", "bmp", "png", "jpeg", "gif", "wmf".
std::string_view FormatName(PictureFormat format);
// The type as file names show it to users: "ICO", "CUR", "BMP", "PNG", "JPEG", "GIF".
std::string_view FileTypeName(PictureFormat format);

// How a stored image is transparent: not at all, through a mask (an icon's
// AND mask, GIF's transparent index) or through an alpha channel.
enum class AlphaUse { None, Mask, Alpha };

// "no", "mask", "alpha".
std::string_view AlphaUseName(AlphaUse use);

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
    // Pictures without an alpha plane have black colour bits wherever the
    // file marks a pixel transparent without giving it a colour (PNG alpha
    // of files that store none is not kept); with an alpha plane every pixel
    // keeps the colour the file stores for it.
    core::Image image;
    // One byte per pixel, row-major from the top: 1 = transparent (AND bit set
    // or alpha below 128), 0 = opaque. Always width * height long.
    std::vector<std::uint8_t> mask;
    // The stored alpha, one byte per pixel, row-major from the top; empty when
    // the file stores none (then the mask alone says what is transparent).
    std::vector<std::uint8_t> alpha;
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

// The picture over a surface of colour `background`: a mask bit 0 gives the
// pixel's own colour, a mask bit 1 the background itself. Windows would draw
// a masked pixel whose colour bits are not black as the screen XOR that
// colour, but real icons use near-black values such as (4, 4, 4) as
// transparency, and other readers show every masked pixel transparent, so
// this program does too, in every path that reads an icon or cursor.
core::Image ComposeOver(const Picture& picture, core::Color background);
// The same, taking the picture's pixels over instead of copying them (for
// pictures of many megapixels); `picture` is left empty.
core::Image ComposeOver(Picture&& picture, core::Color background);

// The picture with straight alpha: the stored alpha where there is an alpha
// plane, else 0 under mask bits and 255 elsewhere; the colour bits as stored.
RgbaImage ToRgba(const Picture& picture);

// The same as an editor image that keeps alpha: each pixel's colour with its
// alpha in the transparency byte (core/color.h).
core::Image ToAlphaImage(const Picture& picture);

}  // namespace gw::iconfile
