// The colour changer: a press replaces every pixel of the colour under the
// pointer with the button's colour; the release takes the snapshot.
#include "tools/fill.h"
#include "tools/grid_read.h"
#include "tools/tool_behaviours.h"

namespace gw::tools {

namespace {

void Press(PointerContext& c, const PointerEvent& ev, PointerResult& out) {
    out.imageModified = true;
    const ReadColor from = GridColorAt(c.image, c.geometry(), c.settings.gridLineColor, ev.x, ev.y);
    ReplaceColor(c.image, from, c.colorFor(ev.buttons));
}

void Release(PointerContext&, const PointerEvent&, PointerResult& out) {
    out.pushUndo = true;
    out.repaintAll = true;
}

const PointerBehaviour& ChangerBehaviour() {
    // A stroke or shape drag begun with another tool carries on under it.
    static const PointerBehaviour kBehaviour{Press, DrawingMove, Release};
    return kBehaviour;
}

}  // namespace

const ToolDescriptor& ChangerDescriptor() {
    static const ToolDescriptor kRow{Tool::Changer, "cmdChanger", "Changer", BrushFrame::Hidden, 0, 'G', kShiftNone,
                                     ChangerBehaviour};
    return kRow;
}

}  // namespace gw::tools
