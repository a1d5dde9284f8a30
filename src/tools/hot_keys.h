#pragma once
// The main window's key table. Keys are given as the letter they carry
// ('A'..'Z') or one of the key constants below; the modifier state must match
// exactly (0 none, 1 Shift, 2 Ctrl), except Esc, which works with any. The
// tools' letters come from the tool list (tool_descriptors.h).
#include <optional>

#include "tools/pointer_types.h"

namespace gw::tools {

// The keys other than letters, numbered past 'Z' so that no letter meets them.
inline constexpr int kKeyEscape = 0x100;
inline constexpr int kKeyLeft = 0x101;
inline constexpr int kKeyUp = 0x102;
inline constexpr int kKeyRight = 0x103;
inline constexpr int kKeyDown = 0x104;

inline constexpr int kShiftNone = 0;
inline constexpr int kShiftShift = 1;
inline constexpr int kShiftCtrl = 2;

enum class Command { Gray, Inverse, Blur, Sharpen, CancelSelect, ShiftUp, ShiftDown, ShiftLeft, ShiftRight };

struct HotKeyAction {
    std::optional<Tool> tool;        // select this tool
    std::optional<Command> command;  // or run this command
    bool operator==(const HotKeyAction&) const = default;
};

std::optional<HotKeyAction> HotKeyFor(int key, int shift);

}  // namespace gw::tools
