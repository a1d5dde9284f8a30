#include "tools/tool_descriptors.h"

#include "tools/hot_keys.h"
#include "tools/tool_behaviours.h"

namespace gw::tools {

namespace {

constexpr ToolDescriptor kTools[] = {
    {Tool::Pencil, "cmdPencil", "Pencil", BrushFrame::Shown, 0, 'P', kShiftNone, PencilBehaviour},
    {Tool::Eraser, "cmdErase", "Eraser", BrushFrame::Shown, 1, 'E', kShiftNone, PencilBehaviour},
    {Tool::Line, "cmdLine", "Line", BrushFrame::Shown, 0, 'L', kShiftNone, LineBehaviour},
    {Tool::FloodFill, "cmdFlood", "Flood", BrushFrame::Hidden, 0, 'F', kShiftNone, FloodFillBehaviour},
    {Tool::Rectangle, "cmdRect", "Rect", BrushFrame::Shown, 2, 'R', kShiftNone, RectangleBehaviour},
    {Tool::FilledRectangle, "cmdFillBox", "FilledRect", BrushFrame::Hidden, 2, 'R', kShiftShift,
     RectangleBehaviour},
    {Tool::Ellipse, "cmdCircleDraw", "Ellipse", BrushFrame::Shown, 2, 'C', kShiftNone, EllipseBehaviour},
    {Tool::FilledEllipse, "cmdFillCircleDraw", "FilledEllipse", BrushFrame::Hidden, 2, 'C',
     kShiftShift, EllipseBehaviour},
    {Tool::Text, "cmdText", "Text", BrushFrame::Hidden, 4, 'T', kShiftNone, TextBehaviour},
    {Tool::Region, "cmdRegion", "Region", BrushFrame::Unchanged, 2, 'I', kShiftNone, RegionBehaviour},
    {Tool::Picker, "cmdPicker", "Picker", BrushFrame::Hidden, 0, 'P', kShiftShift, PickerBehaviour},
    {Tool::Changer, "cmdChanger", "Changer", BrushFrame::Hidden, 0, 'G', kShiftNone, ChangerBehaviour},
};

}  // namespace

std::span<const ToolDescriptor> ToolDescriptors() { return kTools; }

const ToolDescriptor& DescriptorFor(Tool tool) {
    for (const ToolDescriptor& d : kTools)
        if (d.tool == tool) return d;
    return kTools[0];
}

}  // namespace gw::tools
