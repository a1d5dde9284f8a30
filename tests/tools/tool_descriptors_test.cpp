/*
 * Checks the tool descriptor table and the hot-key lookup. The descriptor tests require one row
 * per Tool value, stored in enum order so that DescriptorFor returns the row at that index. Names
 * and key bindings must never collide, and each row needs a behaviour with a press handler. The
 * last test spells out HotKeyFor's result for each key and modifier mix, including the mixes that
 * must map to nothing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "tools/hot_keys.h"
#include "tools/tool_descriptors.h"

using namespace gw::tools;

// Command and skin names share one set, so no name may repeat within either column or between
// them; the address check makes DescriptorFor hand back the row inside ToolDescriptors itself, not
// a copy.
TEST(ToolDescriptors, EachToolHasOneDescriptorWithItsOwnNames) {
    std::set<Tool> tools;
    std::set<std::string> names;
    for (const ToolDescriptor& d : ToolDescriptors()) {
        EXPECT_TRUE(tools.insert(d.tool).second) << d.commandButton;
        EXPECT_TRUE(names.insert(d.commandButton).second) << d.commandButton;
        EXPECT_TRUE(names.insert(d.skinButton).second) << d.skinButton;
        EXPECT_EQ(&DescriptorFor(d.tool), &d) << d.commandButton;
    }
    EXPECT_EQ(tools.size(), 12u);
}

TEST(ToolDescriptors, EveryToolHasARowAndItsOwnKey) {
    // ASSERT stops here if the sizes differ, because the loop below indexes ToolDescriptors by
    // tool value and would otherwise read past the end.
    ASSERT_EQ(ToolDescriptors().size(), static_cast<std::size_t>(kToolCount));
    std::set<std::pair<char, int>> keys;
    for (int i = 0; i < kToolCount; ++i) {
        const Tool tool = static_cast<Tool>(i);
        const ToolDescriptor& d = DescriptorFor(tool);
        EXPECT_EQ(d.tool, tool) << "Tool value " << i << " has no row";
        EXPECT_EQ(&ToolDescriptors()[static_cast<std::size_t>(i)], &d) << "rows follow the list's order";
        // The pair of key and keyShift must be unique, so one letter can belong to two tools only
        // with different shift values.
        EXPECT_TRUE(keys.insert({d.key, d.keyShift}).second) << d.commandButton;
        // The next line calls behaviour, so a null one must end the test here instead of crashing.
        ASSERT_NE(d.behaviour, nullptr) << d.commandButton;
        EXPECT_NE(d.behaviour().press, nullptr) << d.commandButton;
    }
}

// Filled shapes hide the brush frame, matching their indifference to the brush in the shape tests,
// while Region leaves whatever frame was showing; several tools share cursor slots 0 and 2.
TEST(ToolDescriptors, BrushFrameAndCursor) {
    struct Case { Tool tool; BrushFrame frame; int slot; };
    const Case cases[] = {
        {Tool::Pencil, BrushFrame::Shown, 0},        {Tool::Eraser, BrushFrame::Shown, 1},
        {Tool::Line, BrushFrame::Shown, 0},          {Tool::FloodFill, BrushFrame::Hidden, 0},
        {Tool::Ellipse, BrushFrame::Shown, 2},       {Tool::FilledEllipse, BrushFrame::Hidden, 2},
        {Tool::Rectangle, BrushFrame::Shown, 2},     {Tool::FilledRectangle, BrushFrame::Hidden, 2},
        {Tool::Text, BrushFrame::Hidden, 4},         {Tool::Region, BrushFrame::Unchanged, 2},
        {Tool::Picker, BrushFrame::Hidden, 0},       {Tool::Changer, BrushFrame::Hidden, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DescriptorFor(c.tool).brushFrame, c.frame) << DescriptorFor(c.tool).commandButton;
        EXPECT_EQ(DescriptorFor(c.tool).cursorSlot, c.slot) << DescriptorFor(c.tool).commandButton;
    }
}

// An empty optional means the key does nothing; modifiers are bit flags combined with |, so Ctrl
// with Shift is a state of its own and does not fall back to Ctrl alone.
TEST(HotKeys, Table) {
    using A = HotKeyAction;
    // Each case is a key, a modifier mask and the expected action, which names either a tool or a
    // command and leaves the other empty.
    struct Case { int key; int shift; std::optional<A> action; };
    const Case cases[] = {
        {'P', kShiftNone, A{Tool::Pencil, {}}},
        {'P', kShiftShift, A{Tool::Picker, {}}},
        {'P', kShiftCtrl, std::nullopt},
        {'P', kShiftCtrl | kShiftShift, std::nullopt},
        {'E', kShiftNone, A{Tool::Eraser, {}}},
        {'E', kShiftShift, std::nullopt},
        {'F', kShiftNone, A{Tool::FloodFill, {}}},
        {'R', kShiftNone, A{Tool::Rectangle, {}}},
        {'R', kShiftShift, A{Tool::FilledRectangle, {}}},
        {'C', kShiftNone, A{Tool::Ellipse, {}}},
        {'C', kShiftShift, A{Tool::FilledEllipse, {}}},
        {'L', kShiftNone, A{Tool::Line, {}}},
        {'T', kShiftNone, A{Tool::Text, {}}},
        {'G', kShiftNone, A{Tool::Changer, {}}},
        {'I', kShiftNone, A{Tool::Region, {}}},
        {'Y', kShiftNone, A{{}, Command::Gray}},
        {'S', kShiftNone, A{{}, Command::Inverse}},
        {'B', kShiftNone, A{{}, Command::Blur}},
        {'H', kShiftNone, A{{}, Command::Sharpen}},
        {'H', 4, std::nullopt},  // Alt
        {'Q', kShiftNone, std::nullopt},
        {kKeyEscape, kShiftNone, A{{}, Command::CancelSelect}},
        {kKeyEscape, kShiftCtrl, A{{}, Command::CancelSelect}},
        {kKeyEscape, kShiftShift, A{{}, Command::CancelSelect}},
        {kKeyRight, kShiftCtrl, A{{}, Command::ShiftRight}},
        {kKeyLeft, kShiftCtrl, A{{}, Command::ShiftLeft}},
        {kKeyUp, kShiftCtrl, A{{}, Command::ShiftUp}},
        {kKeyDown, kShiftCtrl, A{{}, Command::ShiftDown}},
        {kKeyRight, kShiftNone, std::nullopt},
        {kKeyDown, kShiftShift, std::nullopt},
        {kKeyUp, kShiftCtrl | kShiftShift, std::nullopt},
    };
    // Escape maps to CancelSelect with no modifier, with Ctrl and with Shift, while the arrow keys
    // reach the Shift commands only with Ctrl alone.
    for (const auto& c : cases) EXPECT_EQ(HotKeyFor(c.key, c.shift), c.action) << c.key << " shift " << c.shift;
}
