#include "tools/selection.h"

namespace gw::tools {

Selection::Selection(core::Image& image) : image_(image), region_(image), pasted_(image) {}

void Selection::clearAll(PointerResult& out) {
    // A lifted picture is never lost: it lands where it floats.
    landLifted(out);
    const bool wasFloating = pasted_.active();
    if (frameVisible() || liftedCopyVisible() || wasFloating) out.selectionChanged = true;
    // The floating picture is drawn over the grid: the grid is redrawn at
    // once so none of it stays on screen.
    if (wasFloating) out.repaintAll = true;
    crawling_ = false;
    region_.clear();
    pasted_.discard();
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

// --- the pointer

void Selection::regionRelease(const PointerEvent&, PointerResult& out) {
    if (region_.release(out)) enter(out);
}

void Selection::floatingMove(const PointerEvent& ev, PointerResult& out) {
    // While it is dragged the picture shows without its frame, which stops crawling.
    if (pasted_.move(ev, out)) crawling_ = false;
}

void Selection::floatingRelease(const PointerEvent&, PointerResult& out) {
    if (lift_) {
        // A lifted picture floats on, framed, until it is landed.
        pasted_.endDrag();
        crawling_ = true;
        out.selectionChanged = true;
        return;
    }
    if (pasted_.release(out)) enter(out);
}

// --- commands

PointerResult Selection::imageResized(int oldWidth, int oldHeight) {
    PointerResult out;
    pasted_.followResize(oldWidth, oldHeight, out);
    return out;
}

PointerResult Selection::selectAll() {
    PointerResult out;
    enter(out);
    if (region_.selectAll(out)) enter(out);
    return out;
}

PointerResult Selection::copy(PictureClipboard& clipboard, core::Color transparent) {
    PointerResult out;
    if (!hasSelection() || !region_.putOnClipboard(clipboard, transparent)) return out;
    enter(out);
    out.pushUndo = true;  // an extra step that changes nothing, as every Copy has
    return out;
}

PointerResult Selection::cut(PictureClipboard& clipboard, core::Color transparent) {
    if (!hasSelection() || !region_.putOnClipboard(clipboard, transparent)) return {};
    return deleteSelection(transparent);
}

PointerResult Selection::deleteSelection(core::Color transparent) {
    PointerResult out;
    if (!hasSelection()) return out;
    region_.clearSelected(transparent);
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
    pasted_.place(std::move(*picture), transparent, fit, out);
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
    if (!frameVisible()) return effects::WholeImage(image_);
    const core::GridGeometry g = geometry();
    const FrameRect& f = frame();
    return effects::RegionFromFrame(f.left, f.top, f.width, f.height, g.cellWidth, g.cellHeight);
}

PointerResult Selection::filterApplied() {
    PointerResult out;
    if (region_.hideLiftedCopy()) out.selectionChanged = true;
    return out;
}

bool Selection::tick() {
    if (!crawling_) return false;
    dashDot_ = !dashDot_;
    return frameVisible();
}

}  // namespace gw::tools
