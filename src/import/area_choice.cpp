/*
 * Follows one mouse drag over a picture. press records the start, and move rebuilds the frame from
 * the start and the clamped pointer. release and doubleClick end the drag and offer the frame
 * through take, which turns down frames under 2 pixels a side or outside the picture.
 */
#include "import/area_choice.h"

#include <algorithm>
#include <cstdlib>

namespace gw::import {

namespace {
constexpr int kSmallestSide = 2;
}

void AreaChoice::press(int x, int y) {
    startX_ = x;
    startY_ = y;
    dragging_ = true;
    frame_ = PixelArea{x, y, 0, 0};
}

void AreaChoice::move(int x, int y) {
    if (!dragging_) return;
    // Clamping to width, not width - 1, lets a frame cover the last column.
    x = std::clamp(x, 0, width_);
    y = std::clamp(y, 0, height_);
    frame_ = PixelArea{std::min(x, startX_), std::min(y, startY_), std::abs(x - startX_), std::abs(y - startY_)};
    frameVisible_ = true;
}

std::optional<PixelArea> AreaChoice::take() const {
    if (frame_.width < kSmallestSide || frame_.height < kSmallestSide) return std::nullopt;
    if (!AreaInside(frame_, width_, height_)) return std::nullopt;
    return frame_;
}

std::optional<PixelArea> AreaChoice::release() {
    dragging_ = false;
    return take();
}

std::optional<PixelArea> AreaChoice::doubleClick() {
    dragging_ = false;
    frame_ = PixelArea{0, 0, width_, height_};
    frameVisible_ = true;
    return take();
}

}  // namespace gw::import
