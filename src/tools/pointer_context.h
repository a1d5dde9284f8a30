#pragma once
// What every tool's pointer behaviour works with: the image, the colours and
// brush, the selection's hooks and the state of a stroke or drag. A stroke or
// drag survives a tool switch, so its state is shared by all tools rather
// than kept by each.
#include <optional>

#include "core/image.h"
#include "core/geometry.h"
#include "tools/pointer_types.h"
#include "tools/selection_hooks.h"
#include "tools/shapes.h"

namespace gw::tools {

struct StrokeState {
    bool canDraw = false;  // a pencil or eraser stroke is in progress
    bool lineDrag = false;
    bool rectDrag = false;
    bool ellipseDrag = false;
    double startX = 0;
    double startY = 0;
    // The pixel of the stroke's last stamp; a move joins it to the pointer.
    core::CellPos lastStampPixel;
    // Size of the rectangle/oval rubber band as last shown, in grid units.
    double previewWidth = 0;
    double previewHeight = 0;
    int previewPenWidth = 1;  // set on every press from the brush and cell width
};

struct PointerContext {
    explicit PointerContext(core::Image& picture) : image(picture) {}

    core::Image& image;
    Tool tool = Tool::Pencil;
    ToolSettings settings;
    SelectionHooks* hooks = nullptr;  // nullptr: the selection branches do nothing
    StrokeState stroke;

    core::GridGeometry geometry() const { return core::GridGeometry::ForIcon(image.width(), image.height()); }
    // The left colour for button value 1, the right one for any other.
    core::Color colorFor(int buttons) const;
};

// A tool's answer to the grid's three pointer events. A missing press or move
// does nothing; a missing release ignores the release altogether, a dragged
// floating picture included. `shapeForRelease` is the shape a release would
// commit, for the tools that draw one.
struct PointerBehaviour {
    using Step = void (*)(PointerContext& context, const PointerEvent& ev, PointerResult& out);
    Step press = nullptr;
    Step move = nullptr;
    Step release = nullptr;
    std::optional<ShapeParameters> (*shapeForRelease)(const PointerContext& context, const PointerEvent& ev) = nullptr;
};

// The move every drawing tool shares: the rubber band of a shape drag in
// progress (whichever tool started it), else the stroke's line of stamps from
// its last stamp to the pointer.
void DrawingMove(PointerContext& context, const PointerEvent& ev, PointerResult& out);
// One brush stamp at the pointer in the tool's brush colour; the stroke goes
// on from there.
void Stamp(PointerContext& context, const PointerEvent& ev, PointerResult& out);

}  // namespace gw::tools
