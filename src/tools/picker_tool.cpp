// The colour picker: a press takes the colour under the pointer for the
// button's colour box.
#include "tools/grid_read.h"
#include "tools/tool_behaviours.h"

namespace gw::tools {

namespace {

void Press(PointerContext& c, const PointerEvent& ev, PointerResult& out) {
    const core::GridGeometry g = c.geometry();
    ReadColor read = GridColorAt(c.image, g, c.settings.gridLineColor, ev.x, ev.y);
    // Only the standard line colour counts as a grid line; the pink lines of
    // a pink grid are picked as they are.
    if (read == static_cast<ReadColor>(core::kGridLineColor)) {
        read = GridColorAt(c.image, g, c.settings.gridLineColor, ev.x + 1, ev.y + 1);
    }
    // Off the grid there is no colour to take (the step past a line on the
    // last row or column can leave it): the boxes keep theirs.
    if (read == kNoColor) return;
    const auto color = static_cast<core::Color>(read);
    if (ev.buttons == kLeftButton) {
        c.settings.leftColor = color;
        out.picked = ColorBox::Left;
    } else {
        c.settings.rightColor = color;
        out.picked = ColorBox::Right;
    }
    out.pickedColor = color;
}

const PointerBehaviour& PickerBehaviour() {
    static const PointerBehaviour kBehaviour{Press, nullptr, nullptr};
    return kBehaviour;
}

}  // namespace

const ToolDescriptor& PickerDescriptor() {
    static const ToolDescriptor kRow{Tool::Picker, "cmdPicker", "Picker", BrushFrame::Hidden, 0, 'P', kShiftShift,
                                     PickerBehaviour};
    return kRow;
}

}  // namespace gw::tools
