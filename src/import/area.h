#pragma once
// Sizes and rectangles of picture import, in pixels of the source picture.

namespace gw::import {

// A rectangle of whole pixels: columns left .. left + width - 1, rows likewise.
struct PixelArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelArea&) const = default;
};

// The area lies inside a picture of `width` x `height` and holds pixels.
inline bool AreaInside(const PixelArea& a, int width, int height) {
    return !a.empty() && a.left >= 0 && a.top >= 0 && a.width <= width - a.left && a.height <= height - a.top;
}

}  // namespace gw::import
