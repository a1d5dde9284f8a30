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
#include "core/image.h"
#include "effects/region.h"
#include "tools/pasted_picture.h"
#include "tools/picture_clipboard.h"
#include "tools/pointer_types.h"
#include "tools/region_selection.h"
#include "tools/selection_hooks.h"

namespace gw::tools {

enum class FrameDash { Dotted, DashDot };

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
    void floatingPress(const PointerEvent& ev, PointerResult&) override { pasted_.press(ev); }
    void floatingMove(const PointerEvent& ev, PointerResult& out) override;
    void floatingRelease(const PointerEvent& ev, PointerResult& out) override;
    void regionPress(const PointerEvent& ev, PointerResult& out) override { region_.press(ev, out); }
    void regionMove(const PointerEvent& ev, PointerResult& out) override { region_.move(ev, out); }
    void regionRelease(const PointerEvent& ev, PointerResult& out) override;

private:
    // Selection mode starts (again): everything off, then the frame crawls.
    void enter(PointerResult& out);
    void clearAll(PointerResult& out);

    core::Image& image_;
    RegionSelection region_;
    PastedPicture pasted_;
    bool crawling_ = false;
    bool dashDot_ = false;
};

}  // namespace gw::tools
