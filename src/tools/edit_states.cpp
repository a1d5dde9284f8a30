/*
 * Derives each Edit command's availability from the undo history, the selection and the clipboard
 * flag, without changing any of them.
 */
#include "tools/edit_states.h"

namespace gw::tools {

EditStates ComputeEditStates(const core::UndoHistory& history, const Selection& selection, bool clipboardHasPicture) {
    EditStates s;
    s.undo = history.canUndo() || selection.lifted();  // undo puts a lifted selection back
    s.redo = history.canRedo();
    s.cut = s.copy = s.deleteSelection = selection.hasSelection();
    s.paste = s.clearClipboard = clipboardHasPicture;
    // Cancel Select is also offered for a floating picture shown without a frame.
    s.cancelSelect = selection.frameVisible() || selection.floatingActive();
    return s;
}

}  // namespace gw::tools
