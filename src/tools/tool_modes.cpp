#include "tools/tool_modes.h"

namespace gw::tools {

namespace {
constexpr ToolSelectorInfo kSelectors[kToolSelectorCount] = {
    {Tool::Pencil, "cmdPencil", "Pencil", BrushFrame::Shown, 0},
    {Tool::Eraser, "cmdErase", "Eraser", BrushFrame::Shown, 1},
    {Tool::Line, "cmdLine", "Line", BrushFrame::Shown, 0},
    {Tool::FloodFill, "cmdFlood", "Flood", BrushFrame::Hidden, 0},
    {Tool::Ellipse, "cmdCircleDraw", "Ellipse", BrushFrame::Shown, 2},
    {Tool::FilledEllipse, "cmdFillCircleDraw", "FilledEllipse", BrushFrame::Hidden, 2},
    {Tool::Rectangle, "cmdRect", "Rect", BrushFrame::Shown, 2},
    {Tool::FilledRectangle, "cmdFillBox", "FilledRect", BrushFrame::Hidden, 2},
    {Tool::Text, "cmdText", "Text", BrushFrame::Hidden, 4},
    {Tool::Region, "cmdRegion", "Region", BrushFrame::Unchanged, 2},
    {Tool::Picker, "cmdPicker", "Picker", BrushFrame::Hidden, 0},
    {Tool::Changer, "cmdChanger", "Changer", BrushFrame::Hidden, 0},
};
}  // namespace

const ToolSelectorInfo* ToolSelectors() { return kSelectors; }

const ToolSelectorInfo& SelectorFor(Tool tool) {
    for (const auto& s : kSelectors)
        if (s.tool == tool) return s;
    return kSelectors[0];
}

void ToolModes::select(Tool tool) {
    setSwitchesFalse();
    switch (tool) {
        case Tool::Pencil: pixelDraw = true; break;
        case Tool::Eraser: eraseIt = pixelDraw = true; break;
        case Tool::Line: lineDraw = true; break;
        case Tool::Rectangle: rectDraw = true; break;
        case Tool::FilledRectangle: fillBoxDraw = true; break;
        case Tool::Ellipse: circleDraw = true; break;
        case Tool::FilledEllipse: fillCircleDraw = true; break;
        case Tool::Text: textDraw = true; break;
        case Tool::Region: selRegion = true; break;
        case Tool::FloodFill: floodDraw = true; break;
        case Tool::Picker: pickColor = true; break;
        case Tool::Changer: ChangeColor = true; break;
    }
}

std::optional<Tool> ToolModes::active() const {
    if (pixelDraw) return eraseIt ? Tool::Eraser : Tool::Pencil;
    if (lineDraw) return Tool::Line;
    if (rectDraw) return Tool::Rectangle;
    if (fillBoxDraw) return Tool::FilledRectangle;
    if (circleDraw) return Tool::Ellipse;
    if (fillCircleDraw) return Tool::FilledEllipse;
    if (textDraw) return Tool::Text;
    if (selRegion) return Tool::Region;
    if (floodDraw) return Tool::FloodFill;
    if (pickColor) return Tool::Picker;
    if (ChangeColor) return Tool::Changer;
    return std::nullopt;
}

}  // namespace gw::tools
