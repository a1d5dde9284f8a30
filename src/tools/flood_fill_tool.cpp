// The flood fill: a press fills the pixel's area with the button's colour.
#include "tools/fill.h"
#include "tools/tool_behaviours.h"

namespace gw::tools {

namespace {

void Press(PointerContext& c, const PointerEvent& ev, PointerResult& out) {
    out.imageModified = true;
    const core::CellPos p = c.geometry().pixelAt(ev.x, ev.y);
    FloodFill(c.image, p.x, p.y, c.colorFor(ev.buttons));
    out.pushUndo = true;
    out.repaintAll = true;
}

const PointerBehaviour& FloodFillBehaviour() {
    static const PointerBehaviour kBehaviour{Press, nullptr, nullptr};
    return kBehaviour;
}

}  // namespace

const ToolDescriptor& FloodFillDescriptor() {
    static const ToolDescriptor kRow{Tool::FloodFill, "cmdFlood", "Flood", BrushFrame::Hidden, 0, 'F', kShiftNone,
                                     FloodFillBehaviour};
    return kRow;
}

}  // namespace gw::tools
