#pragma once
// The animated-cursor viewer (`ViewAni`): Open picks an .ani file and tries
// it out as the pointer until the next click, which does nothing else. The
// open dialog starts where the last file was opened. Each showing takes the
// current language texts and the skin.
#include <QString>

#include "app/LocalizedDialog.h"

class PointerTryOut;

class AniViewerDialog : public LocalizedDialog {
    Q_OBJECT
public:
    explicit AniViewerDialog(DialogContext context, QWidget* parent = nullptr);

    // Open .ani file: asks for the file; a file that is read becomes the
    // pointer at once; one that is not is reported ("Error # ...") and no
    // try-out starts.
    void openAndTryOut();
    // Exit: closes the dialog.
    void exitDialog();

    // Reads `path` and starts (or, during a try-out, switches) the try-out; false
    // after reporting why the file cannot be shown.
    bool tryOut(const QString& path);
    PointerTryOut* pointerTryOut() const { return tryOut_; }

private:
    PointerTryOut* tryOut_ = nullptr;
};
