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
#include "tools/grid_mapping.h"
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
    void setTool(Tool tool) { tool_ = tool; }
    Tool tool() const { return tool_; }

    ToolSettings& settings() { return settings_; }
    const ToolSettings& settings() const { return settings_; }
    void setReadoutTexts(ReadoutTexts texts) { texts_ = std::move(texts); }
    // Not owned; nullptr (the default) disables the selection branches.
    void setSelectionHooks(SelectionHooks* hooks) { hooks_ = hooks; }

    GridGeometry geometry() const;

    PointerResult press(const PointerEvent& ev);
    PointerResult move(const PointerEvent& ev);
    PointerResult release(const PointerEvent& ev);

    // The shape a release `ev` would commit with the current tool, or nothing
    // when the tool is not a shape tool (or a line is not being dragged).
    // An ellipse takes its size from the last preview, not from `ev`.
    std::optional<ShapeSpec> shapeForRelease(const PointerEvent& ev) const;

    bool strokeInProgress() const { return canDraw_; }
    bool shapeDragInProgress() const { return lineDrag_ || rectDrag_ || ellipseDrag_; }

private:
    core::Color colorFor(int buttons) const;
    core::Color brushColorFor(int buttons) const;
    void stamp(const PointerEvent& ev, PointerResult& out);
    void pick(const PointerEvent& ev, PointerResult& out);
    void changerPress(const PointerEvent& ev, PointerResult& out);
    void floodPress(const PointerEvent& ev, PointerResult& out);
    void textPress(const PointerEvent& ev, PointerResult& out);
    void previewMove(const PointerEvent& ev, PointerResult& out);
    void commitShape(const PointerEvent& ev, PointerResult& out);

    core::Image& image_;
    Tool tool_ = Tool::Pencil;
    ToolSettings settings_;
    ReadoutTexts texts_;
    SelectionHooks* hooks_ = nullptr;

    bool canDraw_ = false;
    bool lineDrag_ = false;
    bool rectDrag_ = false;
    bool ellipseDrag_ = false;
    double startX_ = 0;
    double startY_ = 0;
    // Size of the rectangle/oval rubber band as last shown, in grid units.
    double previewWidth_ = 0;
    double previewHeight_ = 0;
    int previewPenWidth_ = 1;  // set on every press from the brush and cell width
};

}  // namespace gw::tools
