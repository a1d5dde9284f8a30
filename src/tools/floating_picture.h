#pragma once
// A pasted picture floating over the grid until it is dropped into the image.
// Pixels of the transparent colour (as it was when the picture was pasted)
// and wholly transparent pixels (alpha 0, only in images with alpha) are
// holes: they leave the image under them as it is.
#include <cstdint>
#include <vector>

#include "core/image.h"
#include "core/geometry.h"
#include "tools/region_drag.h"

namespace gw::tools {

class FloatingPicture {
public:
    FloatingPicture(core::Image picture, core::Color transparent);

    const core::Image& picture() const { return picture_; }
    int width() const { return picture_.width(); }
    int height() const { return picture_.height(); }
    bool opaqueAt(int x, int y) const {
        return opaque_[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture_.width()) +
                       static_cast<std::size_t>(x)] != 0;
    }

    // The frame that surrounds the picture when it floats at (left, top):
    // the picture's size in grid units plus 4.
    FrameRect frameAt(const core::GridGeometry& g, double left, double top) const;
    // The cell the picture's top-left pixel covers for a frame at (left, top):
    // the pointer mapping of the point 2 units inside the frame's corner.
    static core::CellPos CellFor(const core::GridGeometry& g, const FrameRect& frame);

    // Writes every opaque pixel into `image` with the picture's top-left at
    // (x, y); pixels falling outside the image are dropped.
    void dropInto(core::Image& image, int x, int y) const;

private:
    core::Image picture_;
    std::vector<std::uint8_t> opaque_;  // 1 where the pixel is no hole
};

}  // namespace gw::tools
