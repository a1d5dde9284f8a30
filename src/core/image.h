#pragma once
// A picture at actual size: width x height pixels of 0x00BBGGRR, row-major,
// (0,0) at the top left. Icons are 1..64 pixels a side; pictures read for
// import may be larger, so the type itself sets no upper bound.
#include <cstddef>
#include <vector>

#include "core/color.h"

namespace gw::core {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Unchecked access; callers keep (x, y) inside the image.
    Color pixel(int x, int y) const { return pixels_[index(x, y)]; }
    void setPixel(int x, int y, Color c) { pixels_[index(x, y)] = c; }
    // Checked forms: reads outside give `outside`, writes outside are dropped.
    Color pixelOr(int x, int y, Color outside) const { return contains(x, y) ? pixel(x, y) : outside; }
    void setPixelClipped(int x, int y, Color c) { if (contains(x, y)) setPixel(x, y, c); }

    void fill(Color c);
    // Fills the rectangle with corners (x0, y0) and (x1, y1), both included, clipped.
    void fillRect(int x0, int y0, int x1, int y1, Color c);
    // The pixels from (x0, y0) up to, not including, (x1, y1), the
    // rectangle held inside the image; empty when nothing of it lies inside.
    Image copyRect(int x0, int y0, int x1, int y1) const;

    Color* data() { return pixels_.data(); }
    const Color* data() const { return pixels_.data(); }
    const std::vector<Color>& pixels() const { return pixels_; }

    bool operator==(const Image& other) const = default;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace gw::core
