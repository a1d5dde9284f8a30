// The pencil and the eraser: a stroke of brush stamps from press to release.
#include "tools/tool_behaviours.h"

namespace gw::tools {

namespace {

void Press(PointerContext& c, const PointerEvent& ev, PointerResult& out) {
    c.stroke.canDraw = true;
    Stamp(c, ev, out);
}

void Release(PointerContext& c, const PointerEvent&, PointerResult& out) {
    // Intended: every release ends in a snapshot, stroke or not, so each
    // release is one Undo step even when it drew nothing.
    c.stroke.canDraw = false;
    out.repaintAll = true;
    out.pushUndo = true;
}

const PointerBehaviour& PencilBehaviour() {
    static const PointerBehaviour kBehaviour{Press, DrawingMove, Release};
    return kBehaviour;
}

}  // namespace

const ToolDescriptor& PencilDescriptor() {
    static const ToolDescriptor kRow{Tool::Pencil, "cmdPencil", "Pencil", BrushFrame::Shown, 0, 'P', kShiftNone,
                                     PencilBehaviour};
    return kRow;
}

const ToolDescriptor& EraserDescriptor() {
    static const ToolDescriptor kRow{Tool::Eraser, "cmdErase", "Eraser", BrushFrame::Shown, 1, 'E', kShiftNone,
                                     PencilBehaviour};
    return kRow;
}

}  // namespace gw::tools
