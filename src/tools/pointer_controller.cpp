/*
 * Routes the grid's press, move and release either to the floating picture, through the selection
 * hooks, or to the current tool's behaviour from its descriptor. Each event's coordinates are
 * sanitized first, and each result gets the position and colour read-outs after the step. A press
 * also sets the rubber band's pen width before anything else runs.
 */
#include "tools/pointer_controller.h"

#include <algorithm>
#include <cmath>

#include "tools/brush.h"
#include "tools/grid_read.h"
#include "tools/tool_descriptors.h"

namespace gw::tools {

namespace {

// Positions far beyond any screen are clamped so that every later integer
// conversion stays in range and every shape's work stays bounded.
constexpr double kMaxUnits = 65536.0;

PointerEvent Sanitized(const PointerEvent& ev) {
    // NaN becomes 0; infinities and huge values are clamped, so 1e9 gives 65536.
    auto clampUnit = [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, -kMaxUnits, kMaxUnits); };
    return PointerEvent{ev.buttons, clampUnit(ev.x), clampUnit(ev.y)};
}

// The behaviour is looked up on every event, so a tool switch takes effect at the next one.
const PointerBehaviour& BehaviourOf(Tool tool) { return DescriptorFor(tool).behaviour(); }

// The read-outs of the pointer's place, taken once the step is done so that
// they show the pixel as the step left it (a click or a fill changes it).
void ReadOut(const ReadoutTexts& texts, const PointerContext& context, const PointerEvent& ev, PointerResult& out) {
    const core::GridGeometry g = context.geometry();
    out.readoutsChanged = true;
    out.positionReadout = PositionReadout(texts.positionLabel, texts.positionJoin, g, ev.x, ev.y);
    out.colorReadout = ColorReadout(texts.colorLabel, GridColorAt(context.image, g, context.settings.gridLineColor, ev.x, ev.y),
                                    context.settings.paintsAlpha);
}

}  // namespace

PointerController::PointerController(core::Image& image) : context_(image) {}

PointerResult PointerController::press(const PointerEvent& raw) {
    const PointerEvent ev = Sanitized(raw);
    PointerResult out;
    // The radius is clamped to 0..kMaxBrushRadius first. A radius of 2 with cell width 16 gives
    // (2*2+1)*16 = 80.
    context_.stroke.previewPenWidth =
        (2 * std::clamp(context_.settings.brushRadius, 0, kMaxBrushRadius) + 1) * geometry().cellWidth;
    SelectionHooks* hooks = context_.hooks;
    // While a picture floats, it takes the press instead of the tool, whichever tool is chosen.
    if (hooks && hooks->floatingActive()) {
        hooks->floatingPress(ev, out);
    } else if (const auto step = BehaviourOf(context_.tool).press) {
        step(context_, ev, out);
    }
    ReadOut(texts_, context_, ev, out);
    return out;
}

PointerResult PointerController::move(const PointerEvent& raw) {
    const PointerEvent ev = Sanitized(raw);
    PointerResult out;
    SelectionHooks* hooks = context_.hooks;
    // hover runs on every move before the step, so the hand cursor is set whether or not a drag is
    // under way.
    if (hooks) hooks->hover(ev, out);

    // Only a picture drag takes the move from the tool; a picture that merely floats leaves moves
    // to the tool.
    if (hooks && hooks->floatingDragging()) {
        hooks->floatingMove(ev, out);
    } else if (const auto step = BehaviourOf(context_.tool).move) {
        step(context_, ev, out);
    }
    ReadOut(texts_, context_, ev, out);
    return out;
}

PointerResult PointerController::release(const PointerEvent& raw) {
    const PointerEvent ev = Sanitized(raw);
    PointerResult out;
    // The floating release sits inside the tool's release test, so a tool with no release step,
    // such as the flood fill or the picker, never drops a dragged picture.
    if (const auto step = BehaviourOf(context_.tool).release) {
        SelectionHooks* hooks = context_.hooks;
        if (hooks && hooks->floatingDragging()) {
            hooks->floatingRelease(ev, out);
        } else {
            step(context_, ev, out);
        }
    }
    // The read-outs are still taken when no step ran.
    ReadOut(texts_, context_, ev, out);
    return out;
}

std::optional<ShapeParameters> PointerController::shapeForRelease(const PointerEvent& raw) const {
    const auto shape = BehaviourOf(context_.tool).shapeForRelease;
    if (!shape) return std::nullopt;
    // The tool's shape gets the same sanitized position that a release would use.
    return shape(context_, Sanitized(raw));
}

}  // namespace gw::tools
