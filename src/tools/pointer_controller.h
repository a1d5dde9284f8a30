#pragma once
// The grid's three pointer handlers (press, move, release) as one controller,
// free of any window toolkit. It paints into the image it is given and
// reports what the grid widget must do: repaint stamped cells, show or hide
// the shape rubber band, take an undo snapshot, redraw the whole grid, set a
// colour box, open the text dialog, update the read-outs.
//
// The grid geometry follows the image: cells are Round(320 / side) units.
#include <optional>
#include <utility>

#include "core/image.h"
#include "core/geometry.h"
#include "tools/pointer_context.h"
#include "tools/pointer_types.h"
#include "tools/readout.h"
#include "tools/selection_hooks.h"
#include "tools/shapes.h"

namespace gw::tools {

class PointerController {
public:
    // `image` must outlive the controller; it may change size between events.
    explicit PointerController(core::Image& image);

    // Switching tools leaves a stroke or drag in progress, its start point
    // and the last preview size as they are.
    void setTool(Tool tool) { context_.tool = tool; }
    Tool tool() const { return context_.tool; }

    ToolSettings& settings() { return context_.settings; }
    const ToolSettings& settings() const { return context_.settings; }
    void setReadoutTexts(ReadoutTexts texts) { texts_ = std::move(texts); }
    // Not owned; nullptr (the default) disables the selection branches.
    void setSelectionHooks(SelectionHooks* hooks) { context_.hooks = hooks; }

    core::GridGeometry geometry() const { return context_.geometry(); }

    // Each event goes to a dragged or floating picture first, else to the
    // current tool's behaviour (tool_descriptors.h).
    PointerResult press(const PointerEvent& ev);
    PointerResult move(const PointerEvent& ev);
    PointerResult release(const PointerEvent& ev);

    // The shape a release `ev` would commit with the current tool, or nothing
    // when the tool is not a shape tool (or a line is not being dragged).
    // An ellipse takes its size from the last preview, not from `ev`.
    std::optional<ShapeParameters> shapeForRelease(const PointerEvent& ev) const;

    bool strokeInProgress() const { return context_.stroke.canDraw; }
    bool shapeDragInProgress() const {
        return context_.stroke.lineDrag || context_.stroke.rectDrag || context_.stroke.ellipseDrag;
    }

private:
    PointerContext context_;
    ReadoutTexts texts_;
};

}  // namespace gw::tools
