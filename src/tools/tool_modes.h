#pragma once
// The tool-mode flags of the main window. A tool switch clears them all
// (clear) and sets the tool's own; the eraser sets two.
#include <optional>

#include "tools/pointer_types.h"

namespace gw::tools {

struct ToolModes {
    bool drawsPixels = false;
    bool erases = false;
    bool drawsLine = false;
    bool drawsRectangle = false;
    bool drawsFilledRectangle = false;
    bool drawsEllipse = false;
    bool drawsFilledEllipse = false;
    bool placesText = false;
    bool selectsRegion = false;
    bool floodFills = false;
    bool picksColor = false;
    bool changesColor = false;
    bool floatingSelection = false;

    void clear() { *this = ToolModes{}; }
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
    const char* commandButton;  // objectName of the hidden command button, e.g. "cmdPencil"
    const char* skinButton;  // the tool box button, e.g. "Pencil"
    BrushFrame brushFrame;
    int cursorSlot;          // grid cursor picture 0..4
};

// The twelve selectors in tool-box order.
const ToolSelectorInfo* ToolSelectors();
inline constexpr int kToolSelectorCount = 12;
const ToolSelectorInfo& SelectorFor(Tool tool);

}  // namespace gw::tools
