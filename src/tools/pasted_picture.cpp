/*
 * Keeps one pasted or lifted picture floating over the grid, with its frame in grid units, and
 * drops it into the referenced image. place fits and cuts an oversized picture before placeAt lays
 * out the frame. press, move and release or endDrag carry a drag, and followResize lays the
 * picture out again after the image changes size. The landing cell is never stored; cell() and
 * followResize derive it from the frame through FloatingPicture::CellFor.
 */
#include "tools/pasted_picture.h"

#include <algorithm>

#include "core/rounding.h"

namespace gw::tools {

namespace {

// Half to even: 2.5 gives 2, 3.5 gives 4.
int Nearest(double v) { return static_cast<int>(core::RoundHalfEven(v)); }

// The top-left part of `picture` that fits in width x height.
core::Image CutTo(core::Image picture, int width, int height) {
    // Only a picture exceeding the width or the height is copied; one that fits is moved through
    // whole.
    if (picture.width() <= width && picture.height() <= height) return picture;
    return picture.copyRect(0, 0, width, height);
}

}  // namespace

PastedPicture::PastedPicture(core::Image& image) : image_(image) {}

void PastedPicture::place(core::Image picture, core::Color transparent, const FitPicture& fit, PointerResult& out) {
    if (picture.width() > image_.width() || picture.height() > image_.height()) {
        // With no fit callback an oversized picture is treated as cancelled. Fit's result is cut
        // again so it lies within the image.
        std::optional<core::Image> fitted = fit ? fit(picture, image_.width(), image_.height()) : std::nullopt;
        // An empty result also cancels. Nothing in `out` is set, so no selection change is
        // reported.
        if (!fitted || fitted->empty()) return;  // cancelled: no floating picture
        picture = CutTo(std::move(*fitted), image_.width(), image_.height());
    }
    placeAt(std::move(picture), transparent, core::CellPos{0, 0}, out);
}

void PastedPicture::placeAt(core::Image picture, core::Color transparent, core::CellPos at, PointerResult& out) {
    floating_.emplace(std::move(picture), transparent);
    transparent_ = transparent;
    const core::GridGeometry g = geometry();
    // The frame is placed in grid units: cell (3, 2) with 16-unit cells passes (48, 32) to
    // frameAt.
    frame_ = floating_->frameAt(g, static_cast<double>(at.x) * g.cellWidth, static_cast<double>(at.y) * g.cellHeight);
    frameVisible_ = true;
    // Placing ends any drag in progress, so a new picture never starts out moving.
    moving_ = false;
    out.selectionChanged = true;
}

void PastedPicture::discard() {
    floating_.reset();
    frameVisible_ = false;
    moving_ = false;
}

void PastedPicture::followResize(int oldWidth, int oldHeight, PointerResult& out) {
    if (!floating_) return;
    // The old cell is read with the old size's geometry, because frame_ was laid out in those
    // units.
    const core::CellPos at = FloatingPicture::CellFor(core::GridGeometry::ForIcon(oldWidth, oldHeight), frame_);
    core::Image picture = CutTo(floating_->picture(), image_.width(), image_.height());
    // The cut picture is never wider than the image, so the clamp's range is valid. A 10-wide
    // picture at column 28 of a 32-wide image moves back to column 22.
    const core::CellPos kept{std::clamp(at.x, 0, image_.width() - picture.width()),
                             std::clamp(at.y, 0, image_.height() - picture.height())};
    placeAt(std::move(picture), transparent_, kept, out);
    out.repaintAll = true;
}

void PastedPicture::hover(const PointerEvent& ev, PointerResult& out) const {
    if (floating_ && frame_.contains(ev.x, ev.y)) out.handCursor = true;
}

void PastedPicture::press(const PointerEvent& ev) {
    if (!floating_) return;
    moving_ = true;
    prev_ = geometry().pixelAt(ev.x, ev.y);
    // The grab offset is rounded once, at the press, and the frame then keeps it for the whole
    // drag.
    grabX_ = Nearest(ev.x - frame_.left);
    grabY_ = Nearest(ev.y - frame_.top);
}

bool PastedPicture::move(const PointerEvent& ev, PointerResult& out) {
    if (!moving_) return false;
    const core::CellPos p = geometry().pixelAt(ev.x, ev.y);
    // The frame moves only when the pointer enters another pixel, not on every small motion within
    // one.
    const bool moved = p != prev_;
    if (moved) {
        frameVisible_ = false;
        frame_.left = ev.x - grabX_;
        frame_.top = ev.y - grabY_;
        out.selectionChanged = true;
    }
    prev_ = p;
    return moved;
}

bool PastedPicture::release(PointerResult& out) {
    // A release with no drag under way drops nothing.
    if (!moving_) return false;
    // moving_ stays set here; endDrag clears it and shows the frame again.
    return land(out);
}

void PastedPicture::endDrag() {
    moving_ = false;
    // The frame shows again only while a picture still floats.
    frameVisible_ = floating_.has_value();
}

bool PastedPicture::covers(const PointerEvent& ev) const {
    if (!floating_) return false;
    const core::CellPos p = geometry().pixelAt(ev.x, ev.y);
    const core::CellPos at = cell();
    // The test spans the picture's full width and height, holes included.
    return p.x >= at.x && p.x < at.x + floating_->width() && p.y >= at.y && p.y < at.y + floating_->height();
}

bool PastedPicture::land(PointerResult& out) {
    if (!floating_) return false;
    const core::CellPos at = cell();
    // floating_ is not reset, so the picture still floats after it lands.
    floating_->dropInto(image_, at.x, at.y);
    out.imageModified = true;
    out.pushUndo = true;
    out.repaintAll = true;
    return true;
}

}  // namespace gw::tools
