#pragma once
// The region selection and the floating (pasted) picture, free of any window
// toolkit. It works on the document's image like the pointer controller and
// plugs into the controller's region and floating branches (SelectionHooks).
// Every operation returns what the window must do afterwards in a
// PointerResult: take an undo snapshot, redraw the grid, repaint the
// selection overlay, show a message, show the Region tool as the tool.
//
// Life of a selection: the Region tool is entered (the frame crawls while the
// tool is on) -> a drag on the grid -> a finished selection, framed, with its
// lifted copy -> Copy, Cut, Delete, Cancel Select, a new drag or another tool.
// Paste makes a picture float at the grid's top left; a drag moves it in
// whole cells and the release drops it into the image.
#include <functional>
#include <optional>

#include "core/image.h"
#include "effects/region.h"
#include "tools/floating_picture.h"
#include "tools/picture_clipboard.h"
#include "tools/pointer_types.h"
#include "tools/region_drag.h"
#include "tools/selection_hooks.h"

namespace gw::tools {

// Fits a clipboard picture larger than the icon to at most
// targetWidth x targetHeight pixels (the import window); nothing on Cancel.
using FitPicture =
    std::function<std::optional<core::Image>(const core::Image& picture, int targetWidth, int targetHeight)>;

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
    // The context menu's Cancel Select: selection mode starts again.
    PointerResult cancelFromContextMenu() { return enterSelectionMode(); }

    // --- the colour filters
    // The selected region when a frame is shown, else the whole image.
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
    bool frameVisible() const { return frameVisible_; }
    const FrameRect& frame() const { return frame_; }
    bool liftedCopyVisible() const { return liftedVisible_; }
    // A finished selection that Copy, Cut and Delete work on.
    bool hasSelection() const { return finished_.has_value() && frameVisible_ && !floating_ && !selecting_; }
    const std::optional<FinishedRegion>& finished() const { return finished_; }
    bool selecting() const { return selecting_; }
    // The floating picture and the cell its top-left pixel covers.
    const FloatingPicture* floating() const { return floating_ ? &*floating_ : nullptr; }
    core::CellPos floatingCell() const { return FloatingPicture::CellFor(geometry(), frame_); }
    core::GridGeometry geometry() const { return core::GridGeometry::ForIcon(image_.width(), image_.height()); }

    // --- SelectionHooks
    bool floatingActive() const override { return floating_.has_value(); }
    bool floatingDragging() const override { return moving_; }
    void hover(const PointerEvent& ev, PointerResult& out) override;
    void floatingPress(const PointerEvent& ev, PointerResult& out) override;
    void floatingMove(const PointerEvent& ev, PointerResult& out) override;
    void floatingRelease(const PointerEvent& ev, PointerResult& out) override;
    void regionPress(const PointerEvent& ev, PointerResult& out) override;
    void regionMove(const PointerEvent& ev, PointerResult& out) override;
    void regionRelease(const PointerEvent& ev, PointerResult& out) override;

private:
    void enter(PointerResult& out);
    void clearAll(PointerResult& out);
    // The copied pixels, cut to the image.
    core::Image copiedPixels() const;
    // The selected pixels onto the clipboard; false without a selection or when the clipboard refused.
    bool putOnClipboard(PictureClipboard& clipboard, core::Color transparent) const;
    void clearSelected(core::Color transparent);

    core::Image& image_;
    bool crawling_ = false;
    bool dashDot_ = false;
    bool selecting_ = false;
    RegionDrag drag_;
    bool frameVisible_ = false;
    FrameRect frame_;
    std::optional<FinishedRegion> finished_;
    bool liftedVisible_ = false;
    std::optional<FloatingPicture> floating_;
    bool moving_ = false;
    int grabX_ = 0, grabY_ = 0;
    core::CellPos prev_;
};

}  // namespace gw::tools
