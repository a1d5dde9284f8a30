/*
 * Implements each flip, quarter turn and wrap-around shift as a pull. For every destination pixel,
 * Remap asks a mapping lambda which source pixel to copy, so each destination pixel is written
 * once and the source never changes. Only the lambdas differ between transforms. The quarter turns
 * swap the result's width and height.
 */
#include "effects/transforms.h"

namespace gw::effects {

namespace {

// Builds a w x h image with R(x, y) = src(map(x, y)).
template <class Map>
core::Image Remap(const core::Image& src, int w, int h, Map&& map) {
    core::Image out(w, h);
    // The map is called only for pixels of a non-empty result, so the modulo in the shifts never
    // divides by zero.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto [sx, sy] = map(x, y);
            out.setPixel(x, y, src.pixel(sx, sy));
        }
    return out;
}

struct Pt {
    int x, y;
};

}  // namespace

core::Image FlipHorizontal(const core::Image& s) {
    const int w = s.width();
    return Remap(s, w, s.height(), [w](int x, int y) { return Pt{w - 1 - x, y}; });
}

core::Image FlipVertical(const core::Image& s) {
    const int h = s.height();
    return Remap(s, s.width(), h, [h](int x, int y) { return Pt{x, h - 1 - y}; });
}

core::Image RotatePlus90(const core::Image& s) {
    const int w = s.width();
    // A 3 x 2 source gives a 2 x 3 result whose (0, 0) comes from the source's top-right (2, 0).
    return Remap(s, s.height(), w, [w](int x, int y) { return Pt{w - 1 - y, x}; });
}

core::Image RotateMinus90(const core::Image& s) {
    const int h = s.height();
    return Remap(s, h, s.width(), [h](int x, int y) { return Pt{y, h - 1 - x}; });
}

core::Image ShiftUp(const core::Image& s) {
    const int h = s.height();
    return Remap(s, s.width(), h, [h](int x, int y) { return Pt{x, (y + 1) % h}; });
}

core::Image ShiftDown(const core::Image& s) {
    const int h = s.height();
    // Adding h before % keeps the row non-negative, since % of a negative number is negative in
    // C++. Row 0 reads row h - 1.
    return Remap(s, s.width(), h, [h](int x, int y) { return Pt{x, (y - 1 + h) % h}; });
}

core::Image ShiftLeft(const core::Image& s) {
    const int w = s.width();
    return Remap(s, w, s.height(), [w](int x, int y) { return Pt{(x + 1) % w, y}; });
}

core::Image ShiftRight(const core::Image& s) {
    const int w = s.width();
    // As for ShiftDown: column 0 reads column w - 1.
    return Remap(s, w, s.height(), [w](int x, int y) { return Pt{(x - 1 + w) % w, y}; });
}

}  // namespace gw::effects
