/*
 * Turns decoded icon pictures or editor images into straight-alpha ARGB buffers. Blank makes a
 * fully clear buffer of the right size with the hot spot moved inside it. Each converter then
 * overwrites only the pixels that show.
 */
#include "anicursor/pointer_image.h"

#include <algorithm>

namespace gw::anicursor {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kClear = 0;

// Packs a colour as opaque 0xFFRRGGBB. The alpha-plane path masks off the top byte and puts its
// own level there.
std::uint32_t Argb(core::Color c) {
    return kOpaque | (static_cast<std::uint32_t>(core::Red(c)) << 16) |
           (static_cast<std::uint32_t>(core::Green(c)) << 8) | static_cast<std::uint32_t>(core::Blue(c));
}

PointerImage Blank(int width, int height, iconfile::HotSpot hotSpot) {
    PointerImage out;
    out.width = width;
    out.height = height;
    // Clamps each coordinate into [0, side - 1]. The max with 0 keeps the range valid for an empty
    // picture, so a 0x0 image gets (0, 0).
    out.hotSpot = {std::clamp(hotSpot.x, 0, std::max(width - 1, 0)), std::clamp(hotSpot.y, 0, std::max(height - 1, 0))};
    out.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kClear);
    return out;
}

}  // namespace

iconfile::HotSpot PointerHotSpot(const iconfile::Picture& picture) {
    // Icons, and cursors with no stored hot spot, point from the middle: a 32x32 picture gives
    // (16, 16).
    if (picture.format != iconfile::PictureFormat::Cursor || !picture.hotSpot) {
        return {picture.width() / 2, picture.height() / 2};
    }
    return {std::clamp(picture.hotSpot->x, 0, std::max(picture.width() - 1, 0)),
            std::clamp(picture.hotSpot->y, 0, std::max(picture.height() - 1, 0))};
}

PointerImage PointerFromPicture(const iconfile::Picture& picture, iconfile::HotSpot hotSpot) {
    PointerImage out = Blank(picture.width(), picture.height(), hotSpot);
    if (!picture.alpha.empty()) {
        const core::Color* colours = picture.image.data();
        for (std::size_t i = 0; i < out.pixels.size(); ++i) {
            // The alpha plane is read with the same row-major index as the output. A zero level
            // leaves the pixel clear and drops its colour bits.
            const std::uint32_t alpha = picture.alpha[i];
            if (alpha != 0) out.pixels[i] = (alpha << 24) | (Argb(colours[i]) & 0x00FFFFFFu);
        }
        return out;
    }
    std::size_t i = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x, ++i) {
            // For mask-only pictures, transparentAt decides whatever the colour bits are.
            if (!picture.transparentAt(x, y)) out.pixels[i] = Argb(picture.image.pixel(x, y));
        }
    }
    return out;
}

PointerImage PointerFromImage(const core::Image& image, core::Color transparent, iconfile::HotSpot hotSpot) {
    PointerImage out = Blank(image.width(), image.height(), hotSpot);
    std::size_t i = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x, ++i) {
            const core::Color c = image.pixel(x, y);
            // Only an exact match with the transparent colour stays clear; every other colour
            // becomes fully opaque.
            if (c != transparent) out.pixels[i] = Argb(c);
        }
    }
    return out;
}

}  // namespace gw::anicursor
