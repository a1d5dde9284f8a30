/*
 * Maps a key and its modifier state to either a tool to select or a command to run. Letters check
 * the tool list first, then a small table of plain-letter commands. Esc cancels the selection
 * under any modifiers, and the arrow keys shift the image only with Ctrl alone.
 */
#include "tools/hot_keys.h"

#include "tools/tool_descriptors.h"

namespace gw::tools {

namespace {

std::optional<HotKeyAction> Letter(char c, int shift) {
    // The tool list is searched before the command letters, and the shift must match exactly, so
    // 'P' gives the pencil with no modifier and the picker with Shift.
    for (const ToolDescriptor& d : ToolDescriptors())
        if (d.key == c && d.keyShift == shift) return HotKeyAction{d.tool, std::nullopt};
    const auto command = [](Command k) { return HotKeyAction{std::nullopt, k}; };
    // Command letters take no modifier: Shift with 'Y' finds nothing.
    if (shift != kShiftNone) return std::nullopt;
    switch (c) {
        case 'Y': return command(Command::Gray);
        case 'S': return command(Command::Inverse);
        case 'B': return command(Command::Blur);
        case 'H': return command(Command::Sharpen);
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<HotKeyAction> HotKeyFor(int key, int shift) {
    if (key >= 'A' && key <= 'Z') return Letter(static_cast<char>(key), shift);
    // Esc is tested before the Ctrl check below, so any modifier state still cancels.
    if (key == kKeyEscape) return HotKeyAction{std::nullopt, Command::CancelSelect};
    if (shift != kShiftCtrl) return std::nullopt;
    switch (key) {
        case kKeyRight: return HotKeyAction{std::nullopt, Command::ShiftRight};
        case kKeyLeft: return HotKeyAction{std::nullopt, Command::ShiftLeft};
        case kKeyUp: return HotKeyAction{std::nullopt, Command::ShiftUp};
        case kKeyDown: return HotKeyAction{std::nullopt, Command::ShiftDown};
        default: return std::nullopt;
    }
}

}  // namespace gw::tools
