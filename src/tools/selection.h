#pragma once
// The Region tool's selection: either a region selection
// (tools/region_selection.h) or a pasted picture (tools/pasted_picture.h),
// never both, and the crawling frame around whichever is shown. It decides
// when each starts and ends and plugs both into the pointer controller's
// region and floating branches (SelectionHooks). Every step returns what the
// session must do afterwards in a PointerResult: take an undo snapshot,
// redraw the grid, repaint the selection overlay, show a message, show the
// Region tool as the tool.
//
// Life of a selection: the Region tool is entered (the frame crawls while the
// tool is on) -> a drag on the grid -> a finished selection, framed, with its
// lifted copy -> Copy, Cut, Delete, Cancel Select, a new drag or another tool.
// Paste puts the region aside and makes a picture float; its drop starts
// selection mode again.
//
// Where the lift rule allows it (images with alpha, and images larger than
// 64 pixels), a left drag inside a finished selection lifts its pixels: they
// float as a picture, their place takes the transparent value, and the
// picture follows the pointer. It floats on after the release; Enter, a
// click outside it, another tool, Cancel Select or a command that restarts
// selection mode lands it where it floats (the lift, moves and landing are
// one undo step). Undo while it floats puts it back where it came from.
// Flips, turns and shifts then work on the floating picture alone.
#include <functional>
#include <optional>

#include "core/image.h"
#include "effects/region.h"
#include "tools/pasted_picture.h"
#include "tools/picture_clipboard.h"
#include "tools/pointer_types.h"
#include "tools/region_selection.h"
#include "tools/selection_hooks.h"

namespace gw::tools {

enum class FrameDash { Dotted, DashDot };

// Whether a drag inside a finished selection lifts its pixels, and the value
// their place takes (the one Cut and Delete leave).
struct LiftRule {
    bool lifts = false;
    core::Color hole = 0;
};

// A whole-picture transform (flip, quarter turn, shift); the result may have
// another size.
using PictureTransform = core::Image (*)(const core::Image&);

class Selection : public SelectionHooks {
public:
    // `image` must outlive the selection; it may change size between calls.
    explicit Selection(core::Image& image);

    // --- tool switching
    // Everything off: no frame, no lifted copy, no floating picture, no
    // crawling. A floating picture is discarded and the result asks for an
    // immediate redraw. Part of every tool switch.
    PointerResult reset();
    // The Region tool: reset, then the frame crawls. The result carries
    // enteredSelectionMode.
    PointerResult enterSelectionMode();

    // --- commands
    PointerResult selectAll();
    // Copy and Cut put the clipboard first: when it cannot be written, nothing
    // else happens (image, undo history and selection stay as they were).
    PointerResult copy(PictureClipboard& clipboard, core::Color transparent);
    PointerResult cut(PictureClipboard& clipboard, core::Color transparent);
    PointerResult deleteSelection(core::Color transparent);
    // Without a picture on the clipboard, Paste changes nothing at all.
    // A picture wider or taller than the image goes through `fit` first.
    PointerResult paste(const PictureClipboard& clipboard, core::Color transparent, const FitPicture& fit);
    // Edit menu, Esc and every effect: the frame, the lifted copy and a
    // floating picture go; the tool stays.
    PointerResult cancelSelect();
    // The image took a new size (it was oldWidth x oldHeight): a floating
    // picture stays, cut and kept within the new image (PastedPicture::followResize).
    PointerResult imageResized(int oldWidth, int oldHeight);
    // The context menu's Cancel Select: selection mode starts again.
    PointerResult cancelFromContextMenu() { return enterSelectionMode(); }

    // --- lifting (tools/selection_lift.cpp)
    void setLiftRule(LiftRule rule) { liftRule_ = rule; }
    const LiftRule& liftRule() const { return liftRule_; }
    // A lifted selection floats (not yet landed).
    bool lifted() const { return lift_.has_value(); }
    // Enter: a lifted picture, or any floating picture where the rule lifts,
    // lands where it floats and selection mode starts again. Nothing
    // otherwise.
    PointerResult landFloating();
    // The lifted pixels go back to the cells they came from, exactly as they
    // were, and selection mode starts again; nothing without a lifted picture.
    PointerResult putBackLifted();
    // Where the rule lifts: `apply` works on the floating picture, a finished
    // selection being lifted first. A picture whose sides swap keeps its
    // centre, moved back inside the image as far as it fits. False (nothing
    // done) without a selection or a floating picture, or where the rule does
    // not lift: the whole image is meant.
    bool transformSelected(PictureTransform apply, PointerResult& out);
    // Where the rule lifts and a picture floats: `apply` changes the floating
    // picture's pixels in place. False (nothing done) otherwise.
    bool changeFloating(const std::function<void(core::Image&)>& apply, PointerResult& out);

    // --- the colour filters
    // The framed cells when a frame is shown, else the whole image.
    effects::Region effectRegion() const;
    // After a filter the frame stays where it was; the lifted copy goes.
    PointerResult filterApplied();

    // --- the 500 ms timer
    bool crawling() const { return crawling_; }
    // One timer tick: the frame swaps its dash pattern. True when a frame is
    // shown that needs repainting.
    bool tick();
    FrameDash frameDash() const { return dashDot_ ? FrameDash::DashDot : FrameDash::Dotted; }

    // --- state, for drawing and for the Edit states
    bool frameVisible() const { return region_.frameVisible() || pasted_.frameVisible(); }
    // The floating picture's frame while one floats, else the region's.
    const FrameRect& frame() const { return pasted_.active() ? pasted_.frame() : region_.frame(); }
    bool liftedCopyVisible() const { return region_.liftedCopyVisible(); }
    // A finished selection that Copy, Cut and Delete work on.
    bool hasSelection() const { return region_.hasSelection() && !pasted_.active(); }
    const std::optional<FinishedRegion>& finished() const { return region_.finished(); }
    bool selecting() const { return region_.selecting(); }
    // The floating picture and the cell its top-left pixel covers (after a
    // drop, the cell it landed on).
    const FloatingPicture* floating() const { return pasted_.floating(); }
    core::CellPos floatingCell() const { return pasted_.cell(); }
    core::GridGeometry geometry() const { return core::GridGeometry::ForIcon(image_.width(), image_.height()); }

    // --- SelectionHooks
    bool floatingActive() const override { return pasted_.active(); }
    bool floatingDragging() const override { return pasted_.dragging(); }
    void hover(const PointerEvent& ev, PointerResult& out) override { pasted_.hover(ev, out); }
    void floatingPress(const PointerEvent& ev, PointerResult& out) override;
    void floatingMove(const PointerEvent& ev, PointerResult& out) override;
    void floatingRelease(const PointerEvent& ev, PointerResult& out) override;
    void regionPress(const PointerEvent& ev, PointerResult& out) override;
    void regionMove(const PointerEvent& ev, PointerResult& out) override { region_.move(ev, out); }
    void regionRelease(const PointerEvent& ev, PointerResult& out) override;

private:
    // Selection mode starts (again): everything off, then the frame crawls.
    void enter(PointerResult& out);
    void clearAll(PointerResult& out);
    // The finished selection becomes a floating picture on its own cells and
    // its cells take the hole value.
    void lift(PointerResult& out);
    // A lifted picture lands where it floats; true when one did.
    bool landLifted(PointerResult& out);

    // Where a lifted picture came from, to put it back.
    struct LiftOrigin {
        core::IntRect cells;
        core::Image pixels;
    };

    core::Image& image_;
    RegionSelection region_;
    PastedPicture pasted_;
    bool crawling_ = false;
    bool dashDot_ = false;
    LiftRule liftRule_;
    std::optional<LiftOrigin> lift_;
};

}  // namespace gw::tools
