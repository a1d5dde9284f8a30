/*
 * Keeps the pointer controller and the selection working on one image, and turns what each
 * selection step leaves into notice bits for the window. A step that changed the image goes to the
 * recorder instead, when one is set.
 */
#include "tools/tool_state.h"

#include "core/grid_render.h"
#include "tools/session_change.h"

namespace gw::tools {

namespace {

// The notices a selection step calls for, apart from the tool.
unsigned NoticesOf(const PointerResult& result) {
    unsigned changes = 0;
    if (result.selectionChanged) changes |= kSelectionChanged;
    if (result.repaintAll) changes |= kImageChanged;
    return changes;
}

}  // namespace

ToolState::ToolState(core::Image& image, Notify notify)
    : pointer_(image), selection_(image), notify_(std::move(notify)) {
    // The controller holds the address of the selection member, which lives as long as this
    // object.
    pointer_.setSelectionHooks(&selection_);
}

void ToolState::select(Tool tool) {
    // The selection is left or restarted before the tool changes, and its result is acted on only
    // afterwards.
    const PointerResult left = tool == Tool::Region ? selection_.enterSelectionMode() : selection_.reset();
    pointer_.setTool(tool);
    follow(left, kToolChanged);
}

void ToolState::cancelSelection() { follow(selection_.cancelSelect(), 0); }

void ToolState::follow(const PointerResult& left, unsigned changes) {
    // With a recorder, the recorder handles the image change and only `changes` is sent, skipped
    // when zero. Without one, select(Tool::Pencil) leaving selectionChanged set sends kToolChanged
    // | kSelectionChanged.
    if (left.pushUndo && record_) {
        record_(left);
        if (changes != 0) notify_(changes);
        return;
    }
    notify_(changes | NoticesOf(left));
}

unsigned ToolState::followSelection(const PointerResult& result) {
    unsigned changes = 0;
    if (result.selectionChanged) changes |= kSelectionChanged;
    if (result.enteredSelectionMode) {
        // Every restart of selection mode shows the Region tool with its cursor.
        pointer_.setTool(Tool::Region);
        changes |= kToolChanged;
    }
    return changes;
}

void ToolState::setButtonColor(int button, core::Color color) {
    (button == kLeftButton ? pointer_.settings().leftColor : pointer_.settings().rightColor) = color;
    notify_(kColorsChanged);
}

void ToolState::chooseDrawingColor(int button, core::Color color, core::Color transparent) {
    if (color == transparent) color = core::Rgb(196, 196, 196);
    // Any button value other than left is turned into the right button.
    setButtonColor(button == kLeftButton ? kLeftButton : kRightButton, color);
    if (pointer_.tool() == Tool::Eraser) pointer_.setTool(Tool::Pencil);
}

void ToolState::followDocument(core::Color transparent, core::Color gridBackground, bool paintsAlpha) {
    pointer_.settings().transparentColor = transparent;
    pointer_.settings().paintsAlpha = paintsAlpha;
    pointer_.settings().gridLineColor = core::GridColorsFor(gridBackground).line;
}

}  // namespace gw::tools
