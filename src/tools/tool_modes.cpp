/*
 * Keeps a fixed table of the twelve tool selectors, with lookup by tool, and converts between a
 * Tool and the ToolModes flags. select clears every flag and sets the chosen tool's own, two for
 * the eraser. active reads the flags back in a fixed order, so selecting any tool and asking for
 * the active one gives that same tool.
 */
#include "tools/tool_modes.h"

namespace gw::tools {

namespace {
// The entries are listed in the order ToolSelectors hands them out, and SelectorFor searches them
// by tool.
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
    // A tool missing from the table falls back to the Pencil entry.
    return kSelectors[0];
}

void ToolModes::select(Tool tool) {
    // Clearing first also drops floatingSelection, so after the switch only the chosen tool's one
    // or two flags are set.
    clear();
    switch (tool) {
        case Tool::Pencil: drawsPixels = true; break;
        case Tool::Eraser: erases = drawsPixels = true; break;
        case Tool::Line: drawsLine = true; break;
        case Tool::Rectangle: drawsRectangle = true; break;
        case Tool::FilledRectangle: drawsFilledRectangle = true; break;
        case Tool::Ellipse: drawsEllipse = true; break;
        case Tool::FilledEllipse: drawsFilledEllipse = true; break;
        case Tool::Text: placesText = true; break;
        case Tool::Region: selectsRegion = true; break;
        case Tool::FloodFill: floodFills = true; break;
        case Tool::Picker: picksColor = true; break;
        case Tool::Changer: changesColor = true; break;
    }
}

std::optional<Tool> ToolModes::active() const {
    // Flags are tested in this fixed order, so if several were set by hand the first match wins;
    // floatingSelection is never consulted.
    if (drawsPixels) return erases ? Tool::Eraser : Tool::Pencil;
    if (drawsLine) return Tool::Line;
    if (drawsRectangle) return Tool::Rectangle;
    if (drawsFilledRectangle) return Tool::FilledRectangle;
    if (drawsEllipse) return Tool::Ellipse;
    if (drawsFilledEllipse) return Tool::FilledEllipse;
    if (placesText) return Tool::Text;
    if (selectsRegion) return Tool::Region;
    if (floodFills) return Tool::FloodFill;
    if (picksColor) return Tool::Picker;
    if (changesColor) return Tool::Changer;
    // No tool flag is set, as after clear.
    return std::nullopt;
}

}  // namespace gw::tools
