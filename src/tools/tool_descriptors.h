#pragma once
// Every tool, described once: its buttons, how it treats the brush-width
// frame, its grid cursor, its key and its pointer behaviour. The tool box,
// the key table, the command rows and the pointer controller all read this
// list. A tool's row is defined in the tool's own file beside its
// behaviour; tool_list.h names each tool once.
#include <span>

#include "tools/pointer_context.h"
#include "tools/pointer_types.h"

namespace gw::tools {

// How choosing a tool treats the brush-width frame.
enum class BrushFrame { Shown, Hidden, Unchanged };

struct ToolDescriptor {
    Tool tool;
    const char* commandButton;  // objectName of the hidden command button, e.g. "cmdPencil"
    // objectName of the tool box button, the name of its picture and its
    // key in the language files' [ToolTips], e.g. "Pencil"
    const char* skinButton;
    BrushFrame brushFrame;
    int cursorSlot;  // grid cursor picture 0..4
    char key;        // the letter that chooses it ('A'..'Z')
    int keyShift;    // with this modifier state (hot_keys.h: kShiftNone or kShiftShift)
    const PointerBehaviour& (*behaviour)();
};

// The tools in tool-box order.
std::span<const ToolDescriptor> ToolDescriptors();
const ToolDescriptor& DescriptorFor(Tool tool);

}  // namespace gw::tools
