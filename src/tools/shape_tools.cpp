// The line, rectangle and ellipse tools: a drag shows the rubber band and the
// release draws the shape into the image.
#include <algorithm>

#include "core/rounding.h"
#include "tools/brush.h"
#include "tools/tool_behaviours.h"

namespace gw::tools {

namespace {

// The press position is kept in pointer coordinates; it becomes a cell only when a shape is built.
// Each tool's own drag flag marks that a drag has started.
void StartDrag(PointerContext& c, const PointerEvent& ev, bool& drag) {
    drag = true;
    c.stroke.startX = ev.x;
    c.stroke.startY = ev.y;
}

// A press only starts the drag; nothing is drawn and the result is left untouched.
void LinePress(PointerContext& c, const PointerEvent& ev, PointerResult&) { StartDrag(c, ev, c.stroke.lineDrag); }
void RectanglePress(PointerContext& c, const PointerEvent& ev, PointerResult&) { StartDrag(c, ev, c.stroke.rectDrag); }
void EllipsePress(PointerContext& c, const PointerEvent& ev, PointerResult&) {
    StartDrag(c, ev, c.stroke.ellipseDrag);
}

// The pixels from the press point to `ev`, with the brush.
ShapeParameters ShapeFor(const PointerContext& c, const PointerEvent& ev) {
    const core::GridGeometry g = c.geometry();
    ShapeParameters shape;
    // The radius is clamped to 0..kMaxBrushRadius, so an out-of-range setting never reaches the
    // rasteriser.
    shape.brushRadius = std::clamp(c.settings.brushRadius, 0, kMaxBrushRadius);
    // Both ends go through the same geometry. (x0, y0) is always the press cell, even when the
    // drag went up or left; the ends are not sorted here.
    const core::CellPos start = g.pixelAt(c.stroke.startX, c.stroke.startY);
    const core::CellPos end = g.pixelAt(ev.x, ev.y);
    shape.x0 = start.x;
    shape.y0 = start.y;
    shape.x1 = end.x;
    shape.y1 = end.y;
    return shape;
}

std::optional<ShapeParameters> LineShape(const PointerContext& c, const PointerEvent& ev) {
    // Without a started drag the line has no shape, and Commit then only redraws.
    if (!c.stroke.lineDrag) return std::nullopt;
    ShapeParameters shape = ShapeFor(c, ev);
    shape.kind = ShapeKind::Line;
    return shape;
}

std::optional<ShapeParameters> RectangleShape(const PointerContext& c, const PointerEvent& ev) {
    // Unlike the line, a rectangle is built whether or not the drag flag is set, from the last
    // press position.
    ShapeParameters shape = ShapeFor(c, ev);
    // Both rectangle tools share this function; the current tool decides whether the rectangle is
    // filled.
    shape.kind = c.tool == Tool::FilledRectangle ? ShapeKind::FilledRectangle : ShapeKind::Rectangle;
    return shape;
}

// An ellipse takes its size from the last rubber band, not from `ev`.
std::optional<ShapeParameters> EllipseShape(const PointerContext& c, const PointerEvent& ev) {
    const core::GridGeometry g = c.geometry();
    ShapeParameters shape = ShapeFor(c, ev);
    shape.kind = c.tool == Tool::FilledEllipse ? ShapeKind::FilledEllipse : ShapeKind::Ellipse;
    // The preview size in pixels is rounded half to even and then divided by the cell size. For
    // example, 81.5 rounds to 82, and 82 / 8 gives 10 cells.
    shape.width = static_cast<int>(core::RoundHalfEven(c.stroke.previewWidth) / g.cellWidth);
    shape.height = static_cast<int>(core::RoundHalfEven(c.stroke.previewHeight) / g.cellHeight);
    return shape;
}

void Commit(PointerContext& c, const PointerEvent& ev, PointerResult& out, const std::optional<ShapeParameters>& shape,
            bool& drag) {
    // The drag ends and the rubber band hides before the check, so even a refused ellipse clears
    // its preview.
    drag = false;
    out.preview = PointerResult::PreviewChange::Hide;
    // Whole or nothing: an ellipse that cannot be formed changes nothing and
    // leaves no undo step.
    if (shape && !CanCommitShape(*shape)) return;
    // These are set for a line release without a drag as well, so the grid is redrawn in that case
    // too.
    out.imageModified = true;
    out.repaintAll = true;
    if (!shape) return;  // a line release without a drag only redraws
    // The colour comes from the released buttons, so the left and right buttons draw in different
    // colours.
    DrawShape(c.image, *shape, c.colorFor(ev.buttons));
    // Only a drawn shape adds an undo step.
    out.pushUndo = true;
}

void LineRelease(PointerContext& c, const PointerEvent& ev, PointerResult& out) {
    Commit(c, ev, out, LineShape(c, ev), c.stroke.lineDrag);
}
void RectangleRelease(PointerContext& c, const PointerEvent& ev, PointerResult& out) {
    Commit(c, ev, out, RectangleShape(c, ev), c.stroke.rectDrag);
}
void EllipseRelease(PointerContext& c, const PointerEvent& ev, PointerResult& out) {
    Commit(c, ev, out, EllipseShape(c, ev), c.stroke.ellipseDrag);
}

const PointerBehaviour& LineBehaviour() {
    // Each behaviour is built once, on first use. The shape function is the same one its release
    // hands to Commit.
    static const PointerBehaviour kBehaviour{LinePress, DrawingMove, LineRelease, LineShape};
    return kBehaviour;
}

const PointerBehaviour& RectangleBehaviour() {
    static const PointerBehaviour kBehaviour{RectanglePress, DrawingMove, RectangleRelease, RectangleShape};
    return kBehaviour;
}

const PointerBehaviour& EllipseBehaviour() {
    static const PointerBehaviour kBehaviour{EllipsePress, DrawingMove, EllipseRelease, EllipseShape};
    return kBehaviour;
}

}  // namespace

const ToolDescriptor& LineDescriptor() {
    // Each descriptor is a static built on first call and is returned by reference, so every
    // caller sees the same row.
    static const ToolDescriptor kRow{Tool::Line, "cmdLine", "Line", BrushFrame::Shown, 0, 'L', kShiftNone,
                                     LineBehaviour};
    return kRow;
}

const ToolDescriptor& RectangleDescriptor() {
    static const ToolDescriptor kRow{Tool::Rectangle, "cmdRect", "Rect", BrushFrame::Shown, 2, 'R', kShiftNone,
                                     RectangleBehaviour};
    return kRow;
}

const ToolDescriptor& FilledRectangleDescriptor() {
    // This shares the key 'R' with Rectangle and differs only by kShiftShift. Like the filled
    // ellipse, it hides the brush frame.
    static const ToolDescriptor kRow{Tool::FilledRectangle, "cmdFillBox", "FilledRect", BrushFrame::Hidden, 2, 'R', kShiftShift,
                                     RectangleBehaviour};
    return kRow;
}

const ToolDescriptor& EllipseDescriptor() {
    static const ToolDescriptor kRow{Tool::Ellipse, "cmdCircleDraw", "Ellipse", BrushFrame::Shown, 2, 'C', kShiftNone,
                                     EllipseBehaviour};
    return kRow;
}

const ToolDescriptor& FilledEllipseDescriptor() {
    // This shares 'C' with Ellipse and is told apart by kShiftShift.
    static const ToolDescriptor kRow{Tool::FilledEllipse, "cmdFillCircleDraw", "FilledEllipse", BrushFrame::Hidden, 2, 'C', kShiftShift,
                                     EllipseBehaviour};
    return kRow;
}

}  // namespace gw::tools
