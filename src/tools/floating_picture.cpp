/*
 * Keeps a picture floating over the grid, together with a per-pixel opacity mask built once at
 * construction. frameAt and CellFor convert between the on-screen frame and the grid cell under
 * its top-left corner. dropInto writes only the opaque pixels into an image.
 */
#include "tools/floating_picture.h"

#include <algorithm>

namespace gw::tools {

FloatingPicture::FloatingPicture(core::Image picture, core::Color transparent) : picture_(std::move(picture)) {
    // The mask marks a pixel opaque when it is not the transparent colour and its alpha is
    // nonzero. dropInto writes only those pixels, so the image shows through the rest.
    opaque_.resize(picture_.pixels().size());
    std::transform(picture_.pixels().begin(), picture_.pixels().end(), opaque_.begin(),
                   [transparent](core::Color c) { return static_cast<std::uint8_t>(c != transparent && core::Alpha(c) != 0); });
}

FrameRect FloatingPicture::frameAt(const core::GridGeometry& g, double left, double top) const {
    // The frame adds 2 screen pixels on each side of the cells, which is why CellFor steps in by
    // 2. Example: a 16x16 picture with 10-pixel cells gives a frame 164 wide.
    return FrameRect{left, top, static_cast<double>(g.cellWidth) * width() + 4,
                     static_cast<double>(g.cellHeight) * height() + 4};
}

core::CellPos FloatingPicture::CellFor(const core::GridGeometry& g, const FrameRect& frame) {
    return g.pixelAt(frame.left + 2, frame.top + 2);
}

void FloatingPicture::dropInto(core::Image& image, int x, int y) const {
    // Only the rows and columns that land inside the image are visited, so a
    // picture dragged far off the grid costs nothing.
    const int fromX = std::max(0, -x), toX = std::min(width(), image.width() - x);
    const int fromY = std::max(0, -y), toY = std::min(height(), image.height() - y);
    for (int py = fromY; py < toY; ++py)
        for (int px = fromX; px < toX; ++px)
            if (opaqueAt(px, py)) image.setPixel(x + px, y + py, picture_.pixel(px, py));
}

}  // namespace gw::tools
