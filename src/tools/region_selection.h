#pragma once
// The region selection: a drag of the Region tool frames cells of the
// image; once the drag ends, the framed cells show as a lifted copy that
// Copy, Cut and Delete work on. It knows nothing of pasted pictures or of
// the crawling frame; the Selection (tools/selection.h) decides when it
// starts again.
#include <optional>

#include "core/image.h"
#include "tools/picture_clipboard.h"
#include "tools/pointer_types.h"
#include "tools/region_drag.h"

namespace gw::tools {

class RegionSelection {
public:
    // `image` must outlive the selection; it may change size between calls.
    explicit RegionSelection(core::Image& image);

    // No frame, no lifted copy, no drag. The last frame's position stays.
    void clear();

    // --- the Region tool's pointer events
    // A press on the lifted copy asks for the context menu (right button) or
    // explains it (message 26); elsewhere it starts a new drag.
    void press(const PointerEvent& ev, PointerResult& out);
    void move(const PointerEvent& ev, PointerResult& out);
    // Ends the drag. True when the frame was too small for a selection
    // (message 23): selection mode must start again.
    bool release(PointerResult& out);
    // A drag over the whole image; true as for release.
    bool selectAll(PointerResult& out);

    // Whether the pointer lies on the lifted copy of a finished selection.
    bool onLiftedCopy(const PointerEvent& ev) const;

    // --- the selected pixels
    // The selected pixels' rectangle, held inside the image.
    core::IntRect selectedInImage() const;
    // The copied pixels, cut to the image, onto the clipboard; false when
    // there are none or the clipboard refused them.
    bool putOnClipboard(PictureClipboard& clipboard, core::Color transparent) const;
    // The selected pixels become `transparent`.
    void clearSelected(core::Color transparent);
    // After a filter the frame stays where it was; the lifted copy goes.
    // True when the lifted copy was shown.
    bool hideLiftedCopy();

    // --- state
    // A finished selection that Copy, Cut and Delete can work on.
    bool hasSelection() const { return finished_.has_value() && frameVisible_ && !selecting_; }
    bool frameVisible() const { return frameVisible_; }
    const FrameRect& frame() const { return frame_; }
    bool liftedCopyVisible() const { return liftedVisible_; }
    const std::optional<FinishedRegion>& finished() const { return finished_; }
    bool selecting() const { return selecting_; }

private:
    core::GridGeometry geometry() const { return core::GridGeometry::ForIcon(image_.width(), image_.height()); }
    core::Image copiedPixels() const;

    core::Image& image_;
    bool selecting_ = false;
    RegionDrag drag_;
    bool frameVisible_ = false;
    FrameRect frame_;
    std::optional<FinishedRegion> finished_;
    bool liftedVisible_ = false;
};

}  // namespace gw::tools
