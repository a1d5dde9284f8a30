/*
 * Keeps the Region tool's selection state for the image. A press starts a RegionDrag unless it
 * lands on the lifted copy, each move resizes the frame, and the release turns the drag into a
 * FinishedRegion whose rectangles the clipboard, Cut and Delete helpers read. The geometry is
 * recomputed from the image's current size on every call. selectAll replays a press, a move and a
 * release. hasSelection depends on selecting_, frameVisible_ and finished_.
 */
#include "tools/region_selection.h"

#include <algorithm>

#include "core/message_numbers.h"

namespace gw::tools {

namespace {

// Select All drags from just inside the top-left cell to far beyond the
// bottom-right one; the clamps make that the whole image.
constexpr double kSelectAllStart = 1;

}  // namespace

RegionSelection::RegionSelection(core::Image& image) : image_(image) {}

void RegionSelection::clear() {
    selecting_ = false;
    frameVisible_ = false;
    finished_.reset();
    liftedVisible_ = false;
}

// The test is half-open: the left and top edges count as on the copy, the right and bottom edges
// do not, unlike the strict FrameRect::contains.
bool RegionSelection::onLiftedCopy(const PointerEvent& ev) const {
    if (!liftedVisible_ || !finished_) return false;
    const FrameRect& lifted = finished_->lifted;
    return ev.x >= lifted.left && ev.x < lifted.left + lifted.width && ev.y >= lifted.top &&
           ev.y < lifted.top + lifted.height;
}

void RegionSelection::press(const PointerEvent& ev, PointerResult& out) {
    if (onLiftedCopy(ev)) {
        // Only the right-button value opens the menu; every other button shows the message.
        if (ev.buttons == kRightButton) out.contextMenu = true;
        else out.message = core::kMessageRightClickSelection;
        return;
    }
    // A press outside the lifted copy starts a new selection.
    if (frameVisible_ || liftedVisible_) out.selectionChanged = true;
    finished_.reset();
    liftedVisible_ = false;
    frameVisible_ = false;
    selecting_ = true;
    drag_.press(geometry(), ev.x, ev.y);
    // The frame keeps its old position with a size of 0 x 0, but it stays hidden until the first
    // move.
    frame_ = drag_.frame();
}

void RegionSelection::move(const PointerEvent& ev, PointerResult& out) {
    if (!selecting_) return;
    drag_.move(geometry(), ev.x, ev.y);
    frame_ = drag_.frame();
    frameVisible_ = true;
    out.selectionChanged = true;
}

bool RegionSelection::release(PointerResult& out) {
    // A release that ends no drag (after a press on the lifted copy) leaves
    // the selection as it is.
    if (!selecting_) return false;
    selecting_ = false;
    const std::optional<FinishedRegion> region = drag_.finish(geometry());
    // A click without a drag leaves the frame flags that earlier moves set unchanged here.
    if (!region) {
        out.message = core::kMessageSelectionTooSmall;
        return true;
    }
    finished_ = region;
    liftedVisible_ = true;
    frame_ = region->frame;
    frameVisible_ = true;
    out.selectionChanged = true;
    return false;
}

bool RegionSelection::selectAll(PointerResult& out) {
    const core::GridGeometry g = geometry();
    // Twice the larger grid extent plus 10 lies past both edges whatever the image's shape, and
    // RegionDrag's clamps pull it back to the grid's edge. With a scale of 320, for example, far
    // is 650.
    const double far = 2.0 * std::max(g.scaleWidth(), g.scaleHeight()) + 10;
    press(PointerEvent{kLeftButton, kSelectAllStart, kSelectAllStart}, out);
    move(PointerEvent{kLeftButton, far, far}, out);
    return release(out);
}

core::IntRect RegionSelection::selectedInImage() const {
    if (!finished_) return {};
    const core::IntRect& box = finished_->selected;
    // The clamps keep the rectangle inside the image's current size, which can change after the
    // selection finished.
    return core::IntRect{std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, image_.width()),
                         std::min(box.y1, image_.height())};
}

core::Image RegionSelection::copiedPixels() const {
    const core::IntRect& box = finished_->copied;
    return image_.copyRect(box.x0, box.y0, box.x1, box.y1);
}

bool RegionSelection::putOnClipboard(PictureClipboard& clipboard, core::Color transparent) const {
    if (!hasSelection()) return false;
    const core::Image pixels = copiedPixels();
    return !pixels.empty() && clipboard.setPicture(pixels, transparent);
}

void RegionSelection::clearSelected(core::Color transparent) {
    const core::IntRect& box = finished_->selected;
    // The selected rectangle is half-open, so its last column and row are x1 - 1 and y1 - 1. A box
    // from 2 to 5 fills columns 2 to 4.
    image_.fillRect(box.x0, box.y0, box.x1 - 1, box.y1 - 1, transparent);
}

bool RegionSelection::hideLiftedCopy() {
    // frame_ and finished_ stay, so hasSelection does not change. The return value tells the
    // caller whether anything was hidden.
    const bool shown = liftedVisible_;
    liftedVisible_ = false;
    return shown;
}

}  // namespace gw::tools
