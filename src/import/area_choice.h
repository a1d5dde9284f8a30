#pragma once
// Choosing the area of a picture with the mouse: a press starts a frame, a
// drag stretches it (held inside the picture, its far edges included), the
// release takes it as the area when it is at least 2 x 2 pixels; a double
// click takes the whole picture. Positions are picture pixels.
#include <optional>

#include "import/area.h"

namespace gw::import {

class AreaChoice {
public:
    AreaChoice(int pictureWidth, int pictureHeight) : width_(pictureWidth), height_(pictureHeight) {}

    void press(int x, int y);
    void move(int x, int y);
    // The frame as the new area, or nothing when it is under 2 pixels in
    // either direction (an area chosen before then stays chosen).
    std::optional<PixelArea> release();
    std::optional<PixelArea> doubleClick();

    bool dragging() const { return dragging_; }
    // The red frame shown over the picture.
    const PixelArea& frame() const { return frame_; }
    bool frameVisible() const { return frameVisible_; }

private:
    std::optional<PixelArea> take() const;

    int width_;
    int height_;
    bool dragging_ = false;
    bool frameVisible_ = false;
    int startX_ = 0, startY_ = 0;
    PixelArea frame_;
};

}  // namespace gw::import
