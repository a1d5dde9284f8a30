// The session's steps of the region selection: the selection's work applied
// to the document.
#include "tools/edit_session.h"

namespace gw::tools {

void EditSession::selectAll() { applyPointerResult(tools_.selection().selectAll()); }

void EditSession::copy(PictureClipboard& clipboard) {
    // Each selection step is given the document's clear pixel, and its result goes through
    // applyPointerResult like a pointer event's, so the modified mark, snapshot and notice follow
    // one path.
    applyPointerResult(tools_.selection().copy(clipboard, document_.clearPixel()));
}

void EditSession::cut(PictureClipboard& clipboard) {
    applyPointerResult(tools_.selection().cut(clipboard, document_.clearPixel()));
}

void EditSession::paste(const PictureClipboard& clipboard, const FitPicture& fit) {
    applyPointerResult(tools_.selection().paste(clipboard, document_.clearPixel(), fit));
}

void EditSession::deleteSelection() {
    applyPointerResult(tools_.selection().deleteSelection(document_.clearPixel()));
}

void EditSession::restartSelection() { applyPointerResult(tools_.selection().cancelFromContextMenu()); }

LiftRule EditSession::liftRule() const {
    const core::Image& image = document_.image();
    // Example: a 128x64 image counts as large because 128 is greater than kMaxIconSize. An image
    // that paints alpha lifts at any size.
    const bool large = image.width() > core::kMaxIconSize || image.height() > core::kMaxIconSize;
    return LiftRule{large || document_.paintsAlpha(), document_.clearPixel()};
}

bool EditSession::landFloating() {
    Selection& selection = tools_.selection();
    // The rule is refreshed as on a press, since the image may have changed since the last press.
    selection.setLiftRule(liftRule());
    const PointerResult landed = selection.landFloating();
    applyPointerResult(landed);
    // A result asking for an undo snapshot is the sign that something landed.
    return landed.pushUndo;
}

void EditSession::landLifted() {
    Selection& selection = tools_.selection();
    // Returns at once when nothing is lifted, so a pasted picture keeps floating.
    if (!selection.lifted()) return;
    // Cancel Select lands a lifted picture and keeps the tool.
    cancelSelection();
}

}  // namespace gw::tools
