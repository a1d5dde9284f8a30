#pragma once
// A pasted picture: Paste makes it float at the grid's top left, a drag
// moves it in whole cells keeping the offset of the grab, and the release
// drops it into the image. It knows nothing of the region selection or of
// the crawling frame; the Selection (tools/selection.h) decides when it goes.
#include <functional>
#include <optional>

#include "core/image.h"
#include "tools/floating_picture.h"
#include "tools/pointer_types.h"
#include "tools/region_drag.h"

namespace gw::tools {

// Fits a clipboard picture larger than the icon to at most
// targetWidth x targetHeight pixels (the import window); nothing on Cancel.
using FitPicture =
    std::function<std::optional<core::Image>(const core::Image& picture, int targetWidth, int targetHeight)>;

class PastedPicture {
public:
    // `image` must outlive the picture; it may change size between calls.
    explicit PastedPicture(core::Image& image);

    // The picture floats at the grid's top left, framed. A picture wider or
    // taller than the image goes through `fit` first (and is cut to the
    // image); when `fit` gives nothing, nothing floats.
    void place(core::Image picture, core::Color transparent, const FitPicture& fit, PointerResult& out);
    // `picture` floats framed with its top-left pixel on cell `at` (a lifted
    // selection, or a floating picture turned into another shape); its holes
    // are the pixels of `transparent`.
    void placeAt(core::Image picture, core::Color transparent, core::CellPos at, PointerResult& out);
    // The floating picture goes without landing; its frame's position stays.
    void discard();
    // The image took a new size while a picture floats (it was
    // oldWidth x oldHeight): the picture is cut to the image, as Paste cuts
    // it, and stays on its cell, moved back just enough to lie within the
    // image; its frame is laid out for the new cells.
    void followResize(int oldWidth, int oldHeight, PointerResult& out);

    // --- the grid's pointer events while a picture floats
    void hover(const PointerEvent& ev, PointerResult& out) const;
    void press(const PointerEvent& ev);
    // True when the picture moved to another cell (its frame hides while it
    // is dragged).
    bool move(const PointerEvent& ev, PointerResult& out);
    // Drops the dragged picture into the image; true when it landed.
    bool release(PointerResult& out);
    // Ends a drag without a drop: the picture floats on, framed.
    void endDrag();
    // Drops the floating picture into the image where it floats, dragged or
    // not; true when it landed.
    bool land(PointerResult& out);
    // Whether the pointer lies on one of the picture's cells.
    bool covers(const PointerEvent& ev) const;

    // --- state
    bool active() const { return floating_.has_value(); }
    bool dragging() const { return moving_; }
    const FloatingPicture* floating() const { return floating_ ? &*floating_ : nullptr; }
    bool frameVisible() const { return frameVisible_; }
    // The frame around the picture, kept after a drop.
    const FrameRect& frame() const { return frame_; }
    // The cell the picture's top-left pixel covers.
    core::CellPos cell() const { return FloatingPicture::CellFor(geometry(), frame_); }
    core::Color transparent() const { return transparent_; }

private:
    core::GridGeometry geometry() const { return core::GridGeometry::ForIcon(image_.width(), image_.height()); }

    core::Image& image_;
    std::optional<FloatingPicture> floating_;
    core::Color transparent_ = 0;  // the floating picture's holes
    FrameRect frame_;
    bool frameVisible_ = false;
    bool moving_ = false;
    int grabX_ = 0, grabY_ = 0;
    core::CellPos prev_;
};

}  // namespace gw::tools
