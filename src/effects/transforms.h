#pragma once
// Whole-image mirror images, quarter turns and one-pixel shifts. Each returns
// a new image computed from the source alone; every pixel, the transparent
// colour included, moves like any other, as a whole value with its alpha.
#include "core/image.h"

namespace gw::effects {

// R(x, y) = S(W - 1 - x, y).
core::Image FlipHorizontal(const core::Image& src);
// R(x, y) = S(x, H - 1 - y).
core::Image FlipVertical(const core::Image& src);

// Quarter turn counter-clockwise: the top-right pixel becomes the top-left.
// A W x H image becomes H x W: R(x, y) = S(W - 1 - y, x).
core::Image RotatePlus90(const core::Image& src);
// Quarter turn clockwise: the top-left pixel becomes the top-right.
// A W x H image becomes H x W: R(x, y) = S(y, H - 1 - x).
core::Image RotateMinus90(const core::Image& src);

// One-pixel shifts with wrap-around: nothing is lost and nothing filled in.
core::Image ShiftUp(const core::Image& src);     // row 0 moves to the bottom
core::Image ShiftDown(const core::Image& src);   // the bottom row moves to row 0
core::Image ShiftLeft(const core::Image& src);   // column 0 moves to the right
core::Image ShiftRight(const core::Image& src);  // the right column moves to column 0

}  // namespace gw::effects
