/*
 * Implements Image's sized constructor and its bulk operations: a whole fill, a clipped rectangle
 * fill with inclusive corners, and a clipped copy of a half-open rectangle.
 */
#include "core/image.h"

#include <algorithm>

namespace gw::core {

// A negative size becomes 0, giving an empty image.
Image::Image(int width, int height, Color fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void Image::fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void Image::fillRect(int x0, int y0, int x1, int y1, Color c) {
    // The corners may come in either order, and both stay included after clipping.
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_ - 1);
    y1 = std::min(y1, height_ - 1);
    for (int y = y0; y <= y1; ++y) {
        Color* row = pixels_.data() + index(0, y);
        std::fill(row + x0, row + x1 + 1, c);
    }
}

Image Image::copyRect(int x0, int y0, int x1, int y1) const {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    // A rectangle lying wholly outside the image gives a 0-sized image and copies nothing.
    Image out(std::max(0, x1 - x0), std::max(0, y1 - y0));
    for (int y = 0; y < out.height(); ++y) {
        const Color* row = pixels_.data() + index(x0, y0 + y);
        std::copy(row, row + out.width(), out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width()));
    }
    return out;
}

}  // namespace gw::core
