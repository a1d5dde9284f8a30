#include "iconfile/key_colour_alpha.h"

namespace gw::iconfile {

RgbaImage AlphaFromKeyColour(const core::Image& image, core::Color transparent) {
    RgbaImage out(image.width(), image.height());
    const core::Color key = transparent & 0x00FFFFFFu;
    for (std::size_t i = 0; i < out.pixels.size(); ++i) {
        const core::Color colour = image.pixels()[i] & 0x00FFFFFFu;
        out.pixels[i] = colour == key ? MakeRgba(0, 0) : MakeRgba(colour, 255);
    }
    return out;
}

}  // namespace gw::iconfile
