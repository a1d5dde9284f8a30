/*
 * Carries out the drawing steps the pointer tools share. A press stamps the brush once; each later
 * move either draws a shape drag's rubber band or joins the last stamp to the pointer with a line
 * of stamps. The stroke state links the calls: Stamp sets lastStampPixel, and every stamping move
 * reads it and advances it. Colours come from the button pressed through PaintValue; the eraser
 * always paints the transparent colour.
 */
#include "tools/pointer_context.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/brush.h"
#include "tools/raster.h"

namespace gw::tools {

core::Color PointerContext::colorFor(int buttons) const {
    // Only kLeftButton picks the left colour; any other buttons value, two buttons together
    // included, picks the right.
    return PaintValue(settings, buttons == kLeftButton ? settings.leftColor : settings.rightColor);
}

namespace {

bool IsRectTool(Tool t) { return t == Tool::Rectangle || t == Tool::FilledRectangle; }
bool IsEllipseTool(Tool t) { return t == Tool::Ellipse || t == Tool::FilledEllipse; }

void PreviewMove(PointerContext& c, const PointerEvent& ev, PointerResult& out) {
    StrokeState& s = c.stroke;
    ShapePreview p;
    p.color = c.colorFor(ev.buttons);
    // The pen width comes from the stroke state, where each press sets it.
    p.penWidthPixels = s.previewPenWidth;
    if (s.lineDrag) {
        p.kind = ShapePreview::Kind::Line;
        p.x0 = s.startX;
        p.y0 = s.startY;
        p.x1 = ev.x;
        p.y1 = ev.y;
    } else {
        // Sizes are distances from the press point, so dragging up-left gives the same size as
        // down-right. They are kept in the stroke state as the last shown size.
        const double w = std::fabs(ev.x - s.startX);
        const double h = std::fabs(ev.y - s.startY);
        s.previewWidth = w;
        s.previewHeight = h;
        // DrawingMove reaches the else branch only for an ellipse tool in an ellipse drag, so a
        // rectangle drag always takes this branch.
        if (s.rectDrag && IsRectTool(c.tool)) {
            p.kind = ShapePreview::Kind::Rectangle;
            p.filled = c.tool == Tool::FilledRectangle;
            // The corner is the smaller coordinate: press (10, 10) with pointer (4, 20) gives x0
            // 4, y0 10, width 6, height 10.
            p.x0 = ev.x > s.startX ? s.startX : ev.x;
            p.y0 = ev.y > s.startY ? s.startY : ev.y;
        } else {
            // Centred on the press point; the pointer lies outside the oval.
            p.kind = ShapePreview::Kind::Oval;
            p.filled = c.tool == Tool::FilledEllipse;
            // For press (20, 20) and pointer (26, 24): width 6, height 4, and the oval spans (17,
            // 18) to (23, 22), leaving the pointer outside.
            p.x0 = s.startX - w / 2;
            p.y0 = s.startY - h / 2;
        }
        p.x1 = p.x0 + w;
        p.y1 = p.y0 + h;
    }
    out.preview = PointerResult::PreviewChange::Show;
    out.previewShape = p;
}

core::Color StrokeColor(const PointerContext& c, int buttons) {
    // The eraser ignores the button and always paints the transparent colour.
    return c.tool == Tool::Eraser ? PaintValue(c.settings, c.settings.transparentColor) : c.colorFor(buttons);
}

// Stamps the brush at every pixel of the line from the last stamp (already
// painted, so left alone) to the pointer, so a fast drag leaves no gaps. A
// move within the last stamp's pixel stamps it once more.
void StampLineToPointer(PointerContext& c, const PointerEvent& ev, PointerResult& out) {
    // Set before any stamp, so it is reported even when every pixel of the line is skipped.
    out.imageModified = true;
    const core::Color color = StrokeColor(c, ev.buttons);
    const core::CellPos from = c.stroke.lastStampPixel;
    const core::CellPos to = c.geometry().pixelAt(ev.x, ev.y);
    // Advanced before stamping, so the next move's line starts at this pointer pixel.
    c.stroke.lastStampPixel = to;
    StampedCells stamped{{}, color, {}};
    RasterLine(from.x, from.y, to.x, to.y, [&](int x, int y) {
        // The start pixel was stamped by the previous step and is skipped. When the pointer has
        // not left that pixel, it is the line's only pixel and is stamped again.
        if (core::CellPos{x, y} == from && !(from == to)) return;
        const core::IntRect cells = StampBrush(c.image, x, y, c.settings.brushRadius, color);
        // A stamp that changed no cells adds nothing to the list or the box.
        if (cells.empty()) return;
        core::IntRect& box = stamped.cells;
        // The first stamp sets the box and each later one widens it: stamps (2,2,4,4) and
        // (5,1,7,3) give (2,1,7,4).
        box = stamped.stamps.empty()
                  ? cells
                  : core::IntRect{std::min(box.x0, cells.x0), std::min(box.y0, cells.y0),
                                  std::max(box.x1, cells.x1), std::max(box.y1, cells.y1)};
        stamped.stamps.push_back(cells);
    });
    // stamped is reported only when at least one stamp changed cells.
    if (!stamped.stamps.empty()) out.stamped = std::move(stamped);
}

}  // namespace

void Stamp(PointerContext& c, const PointerEvent& ev, PointerResult& out) {
    out.imageModified = true;
    const core::Color color = StrokeColor(c, ev.buttons);
    const core::CellPos p = c.geometry().pixelAt(ev.x, ev.y);
    c.stroke.lastStampPixel = p;
    const core::IntRect cells = StampBrush(c.image, p.x, p.y, c.settings.brushRadius, color);
    // A single stamp is both the repainted box and the only entry in the stamp list.
    if (!cells.empty()) out.stamped = StampedCells{cells, color, {cells}};
}

void DrawingMove(PointerContext& c, const PointerEvent& ev, PointerResult& out) {
    const StrokeState& s = c.stroke;
    // A line drag previews under any tool, but a rectangle or ellipse drag previews only while a
    // tool of its own kind is chosen.
    const bool preview =
        s.lineDrag || (IsRectTool(c.tool) && s.rectDrag) || (IsEllipseTool(c.tool) && s.ellipseDrag);
    if (preview) {
        PreviewMove(c, ev, out);
    } else if (s.canDraw) {
        StampLineToPointer(c, ev, out);
    }
}

}  // namespace gw::tools
