// The Region tool: its pointer events go to the region selection.
#include "tools/tool_behaviours.h"

namespace gw::tools {

namespace {

// Each handler forwards to the selection hooks. With no hooks set, the Region tool ignores every
// event.
void Press(PointerContext& c, const PointerEvent& ev, PointerResult& out) {
    if (c.hooks) c.hooks->regionPress(ev, out);
}
void Move(PointerContext& c, const PointerEvent& ev, PointerResult& out) {
    if (c.hooks) c.hooks->regionMove(ev, out);
}
void Release(PointerContext& c, const PointerEvent& ev, PointerResult& out) {
    if (c.hooks) c.hooks->regionRelease(ev, out);
}

const PointerBehaviour& RegionBehaviour() {
    // A function-local static is built once, on the first call.
    static const PointerBehaviour kBehaviour{Press, Move, Release};
    return kBehaviour;
}

}  // namespace

const ToolDescriptor& RegionDescriptor() {
    // The row links Tool::Region to these handlers by passing RegionBehaviour itself rather than
    // its result.
    static const ToolDescriptor kRow{Tool::Region, "cmdRegion", "Region", BrushFrame::Unchanged, 2, 'I', kShiftNone,
                                     RegionBehaviour};
    return kRow;
}

}  // namespace gw::tools
