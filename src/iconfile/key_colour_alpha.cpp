/*
 * Converts between keyed images, where one 24-bit colour marks transparent pixels, and images that
 * carry alpha per pixel, in both directions. Each function walks the pixels once in index order
 * and builds a new image of the same size.
 */
#include "iconfile/key_colour_alpha.h"

namespace gw::iconfile {

RgbaImage AlphaFromKeyColour(const core::Image& image, core::Color transparent) {
    RgbaImage out(image.width(), image.height());
    // The top byte is masked off both the key and every pixel, so a match ignores any transparency
    // byte. For example, key 0x01FF00FF matches pixel 0x00FF00FF.
    const core::Color key = transparent & 0x00FFFFFFu;
    for (std::size_t i = 0; i < out.pixels.size(); ++i) {
        const core::Color colour = image.pixels()[i] & 0x00FFFFFFu;
        out.pixels[i] = colour == key ? MakeRgba(0, 0) : MakeRgba(colour, 255);
    }
    return out;
}

RgbaImage StraightAlpha(const core::Image& image) {
    RgbaImage out(image.width(), image.height());
    for (std::size_t i = 0; i < out.pixels.size(); ++i) {
        const core::Color c = image.pixels()[i];
        out.pixels[i] = MakeRgba(c, core::Alpha(c));
    }
    return out;
}

core::Image KeyedFromAlpha(const core::Image& image, core::Color transparent) {
    core::Image out(image.width(), image.height());
    for (std::size_t i = 0; i < image.pixels().size(); ++i) {
        const core::Color c = image.pixels()[i];
        // Alpha 0 to 127 gives the key colour, and 128 to 255 keeps the pixel, which splits the
        // alpha range in half.
        out.data()[i] = core::Alpha(c) < 128 ? transparent : core::OpaqueColor(c);
    }
    return out;
}

}  // namespace gw::iconfile
