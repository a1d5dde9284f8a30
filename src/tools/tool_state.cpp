#include "tools/tool_state.h"

#include "core/grid_render.h"
#include "tools/session_change.h"

namespace gw::tools {

ToolState::ToolState(core::Image& image, Notify notify) : pointer_(image), notify_(std::move(notify)) {}

void ToolState::select(Tool tool) {
    modes_.select(tool);
    pointer_.setTool(tool);
    notify_(kToolChanged);
}

void ToolState::setButtonColor(int button, core::Color color) {
    (button == kLeftButton ? pointer_.settings().leftColor : pointer_.settings().rightColor) = color;
    notify_(kColorsChanged);
}

void ToolState::chooseDrawingColor(int button, core::Color color, core::Color transparent) {
    if (color == transparent) color = core::Rgb(196, 196, 196);
    setButtonColor(button == kLeftButton ? kLeftButton : kRightButton, color);
    if (modes_.erases) {
        modes_.erases = false;
        pointer_.setTool(Tool::Pencil);
    }
}

void ToolState::followDocument(core::Color transparent, core::Color gridBackground) {
    pointer_.settings().transparentColor = transparent;
    pointer_.settings().gridLineColor = core::GridColorsFor(gridBackground).line;
}

}  // namespace gw::tools
