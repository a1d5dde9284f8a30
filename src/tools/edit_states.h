#pragma once
// Which Edit commands are available, kept current from the real undo
// history, selection and clipboard (so their keys work whenever their item
// would be enabled, whether or not the Edit menu has been opened).
#include "core/undo_history.h"
#include "tools/selection.h"

namespace gw::tools {

struct EditStates {
    bool undo = false;
    bool redo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool deleteSelection = false;
    bool clearClipboard = false;
    bool cancelSelect = false;

    bool operator==(const EditStates&) const = default;
};

// Undo with more than one snapshot or a lifted selection floating, Redo with a non-empty redo list; Cut,
// Copy and Delete with a finished selection; Paste and Clear Clipboard with a
// picture on the clipboard; Cancel Select while a frame or a floating
// picture is shown.
EditStates ComputeEditStates(const core::UndoHistory& history, const Selection& selection, bool clipboardHasPicture);

}  // namespace gw::tools
