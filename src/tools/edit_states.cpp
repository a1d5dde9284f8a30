#include "tools/edit_states.h"

namespace gw::tools {

bool EditStates::item(int index) const {
    switch (index) {
        case 0: return undo;
        case 1: return redo;
        case 3: return cut;
        case 4: return copy;
        case 5: return paste;
        case 7: return deleteSelection;
        case 8: return clearClipboard;
        case 9: return cancelSelect;
        default: return false;
    }
}

EditStates ComputeEditStates(const core::UndoHistory& history, const Selection& selection, bool clipboardHasPicture) {
    EditStates s;
    s.undo = history.canUndo();
    s.redo = history.canRedo();
    s.cut = s.copy = s.deleteSelection = selection.hasSelection();
    s.paste = s.clearClipboard = clipboardHasPicture;
    s.cancelSelect = selection.frameVisible() || selection.floatingActive();
    return s;
}

}  // namespace gw::tools
