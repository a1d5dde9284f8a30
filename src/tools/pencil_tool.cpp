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

}  // namespace

const PointerBehaviour& PencilBehaviour() {
    static const PointerBehaviour kBehaviour{Press, DrawingMove, Release};
    return kBehaviour;
}

}  // namespace gw::tools
