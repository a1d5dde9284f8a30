// The text tool: a press asks the window for the text dialog.
#include "tools/tool_behaviours.h"

namespace gw::tools {

namespace {

void Press(PointerContext& c, const PointerEvent& ev, PointerResult& out) {
    out.imageModified = true;
    const core::CellPos p = c.geometry().pixelAt(ev.x, ev.y);
    out.text = TextRequest{p.x, p.y, c.colorFor(ev.buttons)};
    // The snapshot and redraw follow the dialog, whether it ends in OK or Cancel:
    // intended, a cancelled text is an Undo step that changes nothing.
    out.pushUndo = true;
    out.repaintAll = true;
}

void Release(PointerContext&, const PointerEvent&, PointerResult&) {}

const PointerBehaviour& TextBehaviour() {
    // A stroke or shape drag begun with another tool carries on under it.
    static const PointerBehaviour kBehaviour{Press, DrawingMove, Release};
    return kBehaviour;
}

}  // namespace

const ToolDescriptor& TextDescriptor() {
    static const ToolDescriptor kRow{Tool::Text, "cmdText", "Text", BrushFrame::Hidden, 4, 'T', kShiftNone,
                                     TextBehaviour};
    return kRow;
}

}  // namespace gw::tools
