#include "tools/hot_keys.h"

namespace gw::tools {

namespace {

std::optional<HotKeyAction> Letter(char c, int shift) {
    const auto tool = [](Tool t) { return HotKeyAction{t, std::nullopt}; };
    const auto command = [](Command k) { return HotKeyAction{std::nullopt, k}; };
    if (shift == kShiftNone) {
        switch (c) {
            case 'P': return tool(Tool::Pencil);
            case 'E': return tool(Tool::Eraser);
            case 'F': return tool(Tool::FloodFill);
            case 'R': return tool(Tool::Rectangle);
            case 'C': return tool(Tool::Ellipse);
            case 'L': return tool(Tool::Line);
            case 'T': return tool(Tool::Text);
            case 'G': return tool(Tool::Changer);
            case 'I': return tool(Tool::Region);
            case 'Y': return command(Command::Gray);
            case 'S': return command(Command::Inverse);
            case 'B': return command(Command::Blur);
            case 'H': return command(Command::Sharpen);
            default: return std::nullopt;
        }
    }
    if (shift == kShiftShift) {
        switch (c) {
            case 'P': return tool(Tool::Picker);
            case 'R': return tool(Tool::FilledRectangle);
            case 'C': return tool(Tool::FilledEllipse);
            default: return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<HotKeyAction> HotKeyFor(int key, int shift) {
    if (key >= 'A' && key <= 'Z') return Letter(static_cast<char>(key), shift);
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
