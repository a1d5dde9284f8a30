#pragma once
// Every tool, one line each, in tool-box order. A line `TOOL(Name)` makes
// the value Tool::Name and takes the tool's row of the tool list from
// `const ToolDescriptor& NameDescriptor()`, which the tool's own file
// (src/tools/*_tool.cpp) defines beside its pointer behaviour.
#define GW_TOOL_LIST(TOOL) \
    TOOL(Pencil)           \
    TOOL(Eraser)           \
    TOOL(Line)             \
    TOOL(FloodFill)        \
    TOOL(Rectangle)        \
    TOOL(FilledRectangle)  \
    TOOL(Ellipse)          \
    TOOL(FilledEllipse)    \
    TOOL(Text)             \
    TOOL(Region)           \
    TOOL(Picker)           \
    TOOL(Changer)
