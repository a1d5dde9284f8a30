#include "tools/pointer_controller.h"

#include <algorithm>
#include <cmath>

#include "tools/brush.h"
#include "tools/fill.h"
#include "tools/grid_read.h"
#include "core/rounding.h"

namespace gw::tools {

using core::RoundHalfEven;

namespace {

// Positions far beyond any screen are clamped so that every later integer
// conversion stays in range and every shape's work stays bounded.
constexpr double kMaxUnits = 65536.0;

PointerEvent Sanitized(const PointerEvent& ev) {
    auto clampUnit = [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, -kMaxUnits, kMaxUnits); };
    return PointerEvent{ev.buttons, clampUnit(ev.x), clampUnit(ev.y)};
}

bool IsRectTool(Tool t) { return t == Tool::Rectangle || t == Tool::FilledRectangle; }
bool IsEllipseTool(Tool t) { return t == Tool::Ellipse || t == Tool::FilledEllipse; }
bool IsPencilTool(Tool t) { return t == Tool::Pencil || t == Tool::Eraser; }

}  // namespace

PointerController::PointerController(core::Image& image) : image_(image) {}

GridGeometry PointerController::geometry() const {
    return GridGeometry::ForIcon(image_.width(), image_.height());
}

core::Color PointerController::colorFor(int buttons) const {
    return buttons == kLeftButton ? settings_.leftColor : settings_.rightColor;
}

core::Color PointerController::brushColorFor(int buttons) const {
    return tool_ == Tool::Eraser ? settings_.transparentColor : colorFor(buttons);
}

PointerResult PointerController::press(const PointerEvent& raw) {
    const PointerEvent ev = Sanitized(raw);
    PointerResult out;
    previewPenWidth_ = (2 * std::clamp(settings_.brushRadius, 0, kMaxBrushRadius) + 1) * geometry().cellWidth;
    if (hooks_ && hooks_->floatingActive()) {
        hooks_->floatingPress(ev, out);
        return out;
    }
    switch (tool_) {
        case Tool::Changer: changerPress(ev, out); break;
        case Tool::Region:
            if (hooks_) hooks_->regionPress(ev, out);
            break;
        case Tool::Picker: pick(ev, out); break;
        case Tool::Text: textPress(ev, out); break;
        case Tool::FloodFill: floodPress(ev, out); break;
        case Tool::Line:
        case Tool::Rectangle:
        case Tool::FilledRectangle:
        case Tool::Ellipse:
        case Tool::FilledEllipse:
            if (tool_ == Tool::Line) lineDrag_ = true;
            else if (IsRectTool(tool_)) rectDrag_ = true;
            else ellipseDrag_ = true;
            startX_ = ev.x;
            startY_ = ev.y;
            break;
        case Tool::Pencil:
        case Tool::Eraser:
            canDraw_ = true;
            stamp(ev, out);
            break;
    }
    return out;
}

PointerResult PointerController::move(const PointerEvent& raw) {
    const PointerEvent ev = Sanitized(raw);
    PointerResult out;
    const GridGeometry g = geometry();
    out.readoutsChanged = true;
    out.positionReadout = PositionReadout(texts_.positionLabel, texts_.positionJoin, g, ev.x, ev.y);
    out.colorReadout = ColorReadout(texts_.colorLabel, GridColorAt(image_, g, settings_.gridLineColor, ev.x, ev.y));
    if (hooks_) hooks_->hover(ev, out);

    if (hooks_ && hooks_->floatingDragging()) {
        hooks_->floatingMove(ev, out);
    } else if (tool_ == Tool::Region) {
        if (hooks_) hooks_->regionMove(ev, out);
    } else if (tool_ != Tool::Picker && tool_ != Tool::FloodFill) {
        const bool preview = lineDrag_ || (IsRectTool(tool_) && rectDrag_) || (IsEllipseTool(tool_) && ellipseDrag_);
        if (preview) {
            previewMove(ev, out);
        } else if (canDraw_) {
            stamp(ev, out);
        }
    }
    return out;
}

PointerResult PointerController::release(const PointerEvent& raw) {
    const PointerEvent ev = Sanitized(raw);
    PointerResult out;
    if (tool_ == Tool::Picker || tool_ == Tool::FloodFill) return out;
    if (hooks_ && hooks_->floatingDragging()) {
        hooks_->floatingRelease(ev, out);
    } else if (tool_ == Tool::Region) {
        if (hooks_) hooks_->regionRelease(ev, out);
    } else if (tool_ == Tool::Line) {
        commitShape(ev, out);
    } else {
        if (tool_ == Tool::Changer) {
            out.pushUndo = true;
            out.repaintAll = true;
        }
        if (IsRectTool(tool_) || IsEllipseTool(tool_)) {
            commitShape(ev, out);
        } else if (IsPencilTool(tool_)) {
            // Intended: every release with the pencil ends in a snapshot, stroke or
            // not, so each release is one Undo step even when it drew nothing.
            canDraw_ = false;
            out.repaintAll = true;
            out.pushUndo = true;
        }
    }
    return out;
}

void PointerController::stamp(const PointerEvent& ev, PointerResult& out) {
    out.imageModified = true;
    const core::Color c = brushColorFor(ev.buttons);
    const CellPos p = geometry().pixelAt(ev.x, ev.y);
    const IntRect cells = StampBrush(image_, p.x, p.y, settings_.brushRadius, c);
    if (!cells.empty()) out.stamped = StampedCells{cells, c};
}

void PointerController::pick(const PointerEvent& ev, PointerResult& out) {
    const GridGeometry g = geometry();
    ReadColor c = GridColorAt(image_, g, settings_.gridLineColor, ev.x, ev.y);
    // Only the standard line colour counts as a grid line; the pink lines of
    // a pink grid are picked as they are.
    if (c == static_cast<ReadColor>(core::kGridLineColor)) {
        c = GridColorAt(image_, g, settings_.gridLineColor, ev.x + 1, ev.y + 1);
    }
    // Off the grid there is no colour to take (the step past a line on the
    // last row or column can leave it): the boxes keep theirs.
    if (c == kNoColor) return;
    const auto color = static_cast<core::Color>(c);
    if (ev.buttons == kLeftButton) {
        settings_.leftColor = color;
        out.picked = ColorBox::Left;
    } else {
        settings_.rightColor = color;
        out.picked = ColorBox::Right;
    }
    out.pickedColor = color;
}

void PointerController::changerPress(const PointerEvent& ev, PointerResult& out) {
    out.imageModified = true;
    const ReadColor from = GridColorAt(image_, geometry(), settings_.gridLineColor, ev.x, ev.y);
    ReplaceColor(image_, from, colorFor(ev.buttons));
}

void PointerController::floodPress(const PointerEvent& ev, PointerResult& out) {
    out.imageModified = true;
    const CellPos p = geometry().pixelAt(ev.x, ev.y);
    FloodFill(image_, p.x, p.y, colorFor(ev.buttons));
    out.pushUndo = true;
    out.repaintAll = true;
}

void PointerController::textPress(const PointerEvent& ev, PointerResult& out) {
    out.imageModified = true;
    const CellPos p = geometry().pixelAt(ev.x, ev.y);
    out.text = TextRequest{p.x, p.y, colorFor(ev.buttons)};
    // The snapshot and redraw follow the dialog, whether it ends in OK or Cancel:
    // intended, a cancelled text is an Undo step that changes nothing.
    out.pushUndo = true;
    out.repaintAll = true;
}

void PointerController::previewMove(const PointerEvent& ev, PointerResult& out) {
    ShapePreview s;
    s.color = colorFor(ev.buttons);
    s.penWidthPixels = previewPenWidth_;
    if (lineDrag_) {
        s.kind = ShapePreview::Kind::Line;
        s.x0 = startX_;
        s.y0 = startY_;
        s.x1 = ev.x;
        s.y1 = ev.y;
    } else {
        const double w = std::fabs(ev.x - startX_);
        const double h = std::fabs(ev.y - startY_);
        previewWidth_ = w;
        previewHeight_ = h;
        if (rectDrag_ && IsRectTool(tool_)) {
            s.kind = ShapePreview::Kind::Rectangle;
            s.filled = tool_ == Tool::FilledRectangle;
            s.x0 = ev.x > startX_ ? startX_ : ev.x;
            s.y0 = ev.y > startY_ ? startY_ : ev.y;
        } else {
            // Centred on the press point; the pointer lies outside the oval.
            s.kind = ShapePreview::Kind::Oval;
            s.filled = tool_ == Tool::FilledEllipse;
            s.x0 = startX_ - w / 2;
            s.y0 = startY_ - h / 2;
        }
        s.x1 = s.x0 + w;
        s.y1 = s.y0 + h;
    }
    out.preview = PointerResult::PreviewChange::Show;
    out.previewShape = s;
}

std::optional<ShapeSpec> PointerController::shapeForRelease(const PointerEvent& raw) const {
    const PointerEvent ev = Sanitized(raw);
    const GridGeometry g = geometry();
    ShapeSpec spec;
    spec.brushRadius = std::clamp(settings_.brushRadius, 0, kMaxBrushRadius);
    const CellPos start = g.pixelAt(startX_, startY_);
    const CellPos end = g.pixelAt(ev.x, ev.y);
    spec.x0 = start.x;
    spec.y0 = start.y;
    spec.x1 = end.x;
    spec.y1 = end.y;
    switch (tool_) {
        case Tool::Line:
            if (!lineDrag_) return std::nullopt;
            spec.kind = ShapeKind::Line;
            return spec;
        case Tool::Rectangle: spec.kind = ShapeKind::Rectangle; return spec;
        case Tool::FilledRectangle: spec.kind = ShapeKind::FilledRectangle; return spec;
        case Tool::Ellipse:
        case Tool::FilledEllipse:
            spec.kind = tool_ == Tool::Ellipse ? ShapeKind::Ellipse : ShapeKind::FilledEllipse;
            spec.width = static_cast<int>(RoundHalfEven(previewWidth_) / g.cellWidth);
            spec.height = static_cast<int>(RoundHalfEven(previewHeight_) / g.cellHeight);
            return spec;
        default: return std::nullopt;
    }
}

void PointerController::commitShape(const PointerEvent& ev, PointerResult& out) {
    const std::optional<ShapeSpec> spec = shapeForRelease(ev);
    if (tool_ == Tool::Line) lineDrag_ = false;
    else if (IsRectTool(tool_)) rectDrag_ = false;
    else ellipseDrag_ = false;
    out.preview = PointerResult::PreviewChange::Hide;
    // Whole or nothing: an ellipse that cannot be formed changes nothing and
    // leaves no undo step.
    if (spec && !CanCommitShape(*spec)) return;
    out.imageModified = true;
    out.repaintAll = true;
    if (!spec) return;  // a line release without a drag only redraws
    DrawShape(image_, *spec, colorFor(ev.buttons));
    out.pushUndo = true;
}

}  // namespace gw::tools
