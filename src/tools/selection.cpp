#include "tools/selection.h"

#include <algorithm>

#include "core/rounding.h"
#include "core/message_numbers.h"

namespace gw::tools {

namespace {

using core::kMessageRightClickSelection;
using core::kMessageSelectionTooSmall;

// Select All drags from just inside the top-left cell to far beyond the
// bottom-right one; the clamps make that the whole image.
constexpr double kSelectAllStart = 1;

int Nearest(double v) { return static_cast<int>(core::RoundHalfEven(v)); }

// The top-left part of `picture` that fits in width x height.
core::Image CutTo(core::Image picture, int width, int height) {
    if (picture.width() <= width && picture.height() <= height) return picture;
    core::Image out(std::min(picture.width(), width), std::min(picture.height(), height));
    for (int y = 0; y < out.height(); ++y)
        std::copy_n(picture.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width()),
                    out.width(), out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width()));
    return out;
}

}  // namespace

Selection::Selection(core::Image& image) : image_(image) {}

void Selection::clearAll(PointerResult& out) {
    const bool wasFloating = floating_.has_value();
    if (frameVisible_ || liftedVisible_ || wasFloating) out.selectionChanged = true;
    // The floating picture is drawn over the grid: the grid is redrawn at
    // once so none of it stays on screen.
    if (wasFloating) out.repaintAll = true;
    crawling_ = false;
    selecting_ = false;
    frameVisible_ = false;
    finished_.reset();
    liftedVisible_ = false;
    floating_.reset();
    moving_ = false;
}

void Selection::enter(PointerResult& out) {
    clearAll(out);
    crawling_ = true;
    out.enteredSelectionMode = true;
}

PointerResult Selection::reset() {
    PointerResult out;
    clearAll(out);
    return out;
}

PointerResult Selection::enterSelectionMode() {
    PointerResult out;
    enter(out);
    return out;
}

// --- the region drag

void Selection::regionPress(const PointerEvent& ev, PointerResult& out) {
    if (liftedVisible_ && finished_) {
        const FrameRect& lifted = finished_->lifted;
        const bool inside = ev.x >= lifted.left && ev.x < lifted.left + lifted.width && ev.y >= lifted.top &&
                            ev.y < lifted.top + lifted.height;
        if (inside) {
            if (ev.buttons == kRightButton) out.contextMenu = true;
            else out.message = kMessageRightClickSelection;
            return;
        }
    }
    // A press outside the lifted copy starts a new selection.
    if (frameVisible_ || liftedVisible_) out.selectionChanged = true;
    finished_.reset();
    liftedVisible_ = false;
    frameVisible_ = false;
    selecting_ = true;
    drag_.press(geometry(), ev.x, ev.y);
    frame_ = drag_.frame();
}

void Selection::regionMove(const PointerEvent& ev, PointerResult& out) {
    if (!selecting_) return;
    drag_.move(geometry(), ev.x, ev.y);
    frame_ = drag_.frame();
    frameVisible_ = true;
    out.selectionChanged = true;
}

void Selection::regionRelease(const PointerEvent&, PointerResult& out) {
    // A release that ends no drag (after a press on the lifted copy) leaves
    // the selection as it is.
    if (!selecting_) return;
    selecting_ = false;
    const std::optional<FinishedRegion> region = drag_.finish(geometry());
    if (!region) {
        out.message = kMessageSelectionTooSmall;
        enter(out);
        return;
    }
    finished_ = region;
    liftedVisible_ = true;
    frame_ = region->frame;
    frameVisible_ = true;
    out.selectionChanged = true;
}

// --- the floating picture

void Selection::hover(const PointerEvent& ev, PointerResult& out) {
    if (floating_ && frame_.contains(ev.x, ev.y)) out.handCursor = true;
}

void Selection::floatingPress(const PointerEvent& ev, PointerResult&) {
    if (!floating_) return;
    moving_ = true;
    prev_ = geometry().pixelAt(ev.x, ev.y);
    grabX_ = Nearest(ev.x - frame_.left);
    grabY_ = Nearest(ev.y - frame_.top);
}

void Selection::floatingMove(const PointerEvent& ev, PointerResult& out) {
    if (!moving_) return;
    const core::CellPos p = geometry().pixelAt(ev.x, ev.y);
    if (p != prev_) {
        // While it is dragged the picture shows without its frame.
        crawling_ = false;
        frameVisible_ = false;
        frame_.left = ev.x - grabX_;
        frame_.top = ev.y - grabY_;
        out.selectionChanged = true;
    }
    prev_ = p;
}

void Selection::floatingRelease(const PointerEvent&, PointerResult& out) {
    if (!moving_ || !floating_) return;
    const core::CellPos at = floatingCell();
    floating_->dropInto(image_, at.x, at.y);
    out.imageModified = true;
    out.pushUndo = true;
    out.repaintAll = true;
    enter(out);
}

// --- commands

PointerResult Selection::selectAll() {
    PointerResult out;
    enter(out);
    const core::GridGeometry g = geometry();
    const double far = 2.0 * std::max(g.scaleWidth(), g.scaleHeight()) + 10;
    regionPress(PointerEvent{kLeftButton, kSelectAllStart, kSelectAllStart}, out);
    regionMove(PointerEvent{kLeftButton, far, far}, out);
    regionRelease(PointerEvent{kLeftButton, far, far}, out);
    return out;
}

core::Image Selection::copiedPixels() const {
    const PixelBox& box = finished_->copied;
    const int x0 = std::max(box.x0, 0), y0 = std::max(box.y0, 0);
    const int x1 = std::min(box.x1, image_.width() - 1), y1 = std::min(box.y1, image_.height() - 1);
    core::Image out(std::max(0, x1 - x0 + 1), std::max(0, y1 - y0 + 1));
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, image_.pixel(x0 + x, y0 + y));
    return out;
}

void Selection::clearSelected(core::Color transparent) {
    const PixelBox& box = finished_->selected;
    image_.fillRect(box.x0, box.y0, box.x1, box.y1, transparent);
}

bool Selection::putOnClipboard(PictureClipboard& clipboard, core::Color transparent) const {
    if (!hasSelection()) return false;
    const core::Image pixels = copiedPixels();
    return !pixels.empty() && clipboard.setPicture(pixels, transparent);
}

PointerResult Selection::copy(PictureClipboard& clipboard, core::Color transparent) {
    PointerResult out;
    if (!putOnClipboard(clipboard, transparent)) return out;
    enter(out);
    out.pushUndo = true;  // an extra step that changes nothing, as every Copy has
    return out;
}

PointerResult Selection::cut(PictureClipboard& clipboard, core::Color transparent) {
    if (!putOnClipboard(clipboard, transparent)) return {};
    return deleteSelection(transparent);
}

PointerResult Selection::deleteSelection(core::Color transparent) {
    PointerResult out;
    if (!hasSelection()) return out;
    clearSelected(transparent);
    out.imageModified = true;
    out.repaintAll = true;
    out.pushUndo = true;
    enter(out);
    return out;
}

PointerResult Selection::paste(const PictureClipboard& clipboard, core::Color transparent, const FitPicture& fit) {
    PointerResult out;
    std::optional<core::Image> picture = clipboard.picture(transparent);
    if (!picture || picture->empty()) return out;
    out.imageModified = true;
    enter(out);
    if (picture->width() > image_.width() || picture->height() > image_.height()) {
        std::optional<core::Image> fitted = fit ? fit(*picture, image_.width(), image_.height()) : std::nullopt;
        if (!fitted || fitted->empty()) return out;  // cancelled: no floating picture
        picture = CutTo(std::move(*fitted), image_.width(), image_.height());
    }
    floating_.emplace(std::move(*picture), transparent);
    frame_ = floating_->frameAt(geometry(), 0, 0);
    frameVisible_ = true;
    out.selectionChanged = true;
    return out;
}

PointerResult Selection::cancelSelect() {
    PointerResult out;
    const bool crawling = crawling_;
    clearAll(out);
    crawling_ = crawling;
    return out;
}

// --- filters and timer

effects::Region Selection::effectRegion() const {
    if (!frameVisible_) return effects::WholeImage(image_);
    const core::GridGeometry g = geometry();
    return effects::RegionFromFrame(frame_.left, frame_.top, frame_.width, frame_.height, g.cellWidth, g.cellHeight);
}

PointerResult Selection::filterApplied() {
    PointerResult out;
    if (liftedVisible_) out.selectionChanged = true;
    liftedVisible_ = false;
    return out;
}

bool Selection::tick() {
    if (!crawling_) return false;
    dashDot_ = !dashDot_;
    return frameVisible_;
}

}  // namespace gw::tools
