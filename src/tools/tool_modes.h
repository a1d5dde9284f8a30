#pragma once
// The tool-mode flags of the main window. A tool switch clears them all
// (setSwitchesFalse) and sets the tool's own; the eraser sets two.
#include <optional>

#include "tools/pointer_types.h"

namespace gw::tools {

struct ToolModes {
    bool pixelDraw = false;
    bool eraseIt = false;
    bool lineDraw = false;
    bool rectDraw = false;
    bool fillBoxDraw = false;
    bool circleDraw = false;
    bool fillCircleDraw = false;
    bool textDraw = false;
    bool selRegion = false;
    bool floodDraw = false;
    bool pickColor = false;
    bool ChangeColor = false;
    bool okToMove = false;

    void setSwitchesFalse() { *this = ToolModes{}; }
    // Clears every flag, then sets the ones of `tool`.
    void select(Tool tool);
    // The tool the flags describe (the eraser's two flags give Eraser).
    std::optional<Tool> active() const;
    bool operator==(const ToolModes&) const = default;
};

// How a tool selector treats the brush-width frame.
enum class BrushFrame { Shown, Hidden, Unchanged };

struct ToolSelectorInfo {
    Tool tool;
    const char* selector;    // the selector's name, e.g. "cmdPencil"
    const char* skinButton;  // the tool box button, e.g. "Pencil"
    BrushFrame brushFrame;
    int cursorSlot;          // grid cursor picture 0..4
};

// The twelve selectors in tool-box order.
const ToolSelectorInfo* ToolSelectors();
inline constexpr int kToolSelectorCount = 12;
const ToolSelectorInfo& SelectorFor(Tool tool);

}  // namespace gw::tools
