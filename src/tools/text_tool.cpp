// The text tool: a press asks the window for the text dialog.
#include "tools/tool_behaviours.h"

namespace gw::tools {

namespace {

void Press(PointerContext& c, const PointerEvent& ev, PointerResult& out) {
    const core::CellPos p = c.geometry().pixelAt(ev.x, ev.y);
    out.text = TextRequest{p.x, p.y, c.colorFor(ev.buttons)};
    // The mark, the snapshot and the redraw follow the dialog
    // (EditSession::placeText), and only when a text was drawn.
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
