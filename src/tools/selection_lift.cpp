// The Selection's lifted pictures: a drag inside a finished selection lifts
// its pixels into a floating picture; flips, turns and shifts then work on
// that picture alone.
#include <algorithm>

#include "tools/selection.h"

namespace gw::tools {

namespace {

// The top-left cell of a picture of newSize that keeps the centre of one of
// oldSize at `at`, moved back inside `limit` cells as far as it fits. A side
// that keeps its size keeps its place.
int KeptCentre(int at, int oldSize, int newSize, int limit) {
    if (oldSize == newSize) return at;
    const int moved = at + (oldSize - newSize) / 2;
    return std::clamp(moved, 0, std::max(0, limit - newSize));
}

}  // namespace

void Selection::regionPress(const PointerEvent& ev, PointerResult& out) {
    if (liftRule_.lifts && ev.buttons == kLeftButton && region_.hasSelection() && region_.onLiftedCopy(ev)) {
        lift(out);
        pasted_.press(ev);
        return;
    }
    region_.press(ev, out);
}

void Selection::floatingPress(const PointerEvent& ev, PointerResult& out) {
    // A click outside a lifted picture lands it; the click does nothing else.
    if (lift_ && !pasted_.covers(ev)) {
        if (landLifted(out)) enter(out);
        return;
    }
    pasted_.press(ev);
}

void Selection::lift(PointerResult& out) {
    const core::IntRect cells = region_.selectedInImage();
    if (cells.empty()) return;
    core::Image pixels = image_.copyRect(cells.x0, cells.y0, cells.x1, cells.y1);
    region_.clearSelected(liftRule_.hole);
    lift_ = LiftOrigin{cells, pixels};
    region_.clear();
    pasted_.placeAt(std::move(pixels), liftRule_.hole, core::CellPos{cells.x0, cells.y0}, out);
    out.repaintAll = true;  // the hole shows in the image
    out.imageModified = true;
}

bool Selection::landLifted(PointerResult& out) {
    if (!lift_) return false;
    lift_.reset();
    return pasted_.land(out);
}

PointerResult Selection::landFloating() {
    PointerResult out;
    if (!pasted_.active() || !(lift_ || liftRule_.lifts)) return out;
    lift_.reset();
    if (pasted_.land(out)) enter(out);
    return out;
}

PointerResult Selection::putBackLifted() {
    PointerResult out;
    if (!lift_) return out;
    const LiftOrigin origin = std::move(*lift_);
    lift_.reset();
    for (int y = 0; y < origin.pixels.height(); ++y)
        for (int x = 0; x < origin.pixels.width(); ++x)
            image_.setPixelClipped(origin.cells.x0 + x, origin.cells.y0 + y, origin.pixels.pixel(x, y));
    out.repaintAll = true;
    enter(out);
    return out;
}

bool Selection::transformSelected(PictureTransform apply, PointerResult& out) {
    if (!liftRule_.lifts || (!hasSelection() && !pasted_.active())) return false;
    if (!pasted_.active()) lift(out);
    const FloatingPicture* floating = pasted_.floating();
    if (floating == nullptr) return false;
    const core::CellPos at = pasted_.cell();
    core::Image turned = apply(floating->picture());
    const core::CellPos to{KeptCentre(at.x, floating->width(), turned.width(), image_.width()),
                           KeptCentre(at.y, floating->height(), turned.height(), image_.height())};
    pasted_.placeAt(std::move(turned), pasted_.transparent(), to, out);
    out.repaintAll = true;
    return true;
}

bool Selection::changeFloating(const std::function<void(core::Image&)>& apply, PointerResult& out) {
    const FloatingPicture* floating = pasted_.floating();
    if (!liftRule_.lifts || floating == nullptr) return false;
    core::Image picture = floating->picture();
    apply(picture);
    pasted_.placeAt(std::move(picture), pasted_.transparent(), pasted_.cell(), out);
    out.repaintAll = true;
    return true;
}

}  // namespace gw::tools
