// The session's steps of the region selection: the selection's work applied
// to the document.
#include "tools/edit_session.h"

namespace gw::tools {

void EditSession::selectAll() { applyPointerResult(tools_.selection().selectAll()); }

void EditSession::copy(PictureClipboard& clipboard) {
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

}  // namespace gw::tools
