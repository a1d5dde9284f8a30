#pragma once
// The animated-cursor viewer (`ViewAni`): Open picks an .ani file and tries
// it out as the pointer until the next click, which does nothing else. The
// open dialog starts where the last file was opened. Each showing takes the
// current language texts and the skin.
#include <QDialog>

#include "app/DialogContext.h"

class PointerTryOut;

class AniViewerDialog : public QDialog {
    Q_OBJECT
public:
    explicit AniViewerDialog(DialogContext context, QWidget* parent = nullptr);

    // Open .ani file: asks for the file; a file that is read becomes the
    // pointer at once; one that is not is reported ("Error # ...") and no
    // try-out starts.
    void cmdOpen_Click();
    // Exit: closes the dialog.
    void cmdExit_Click();

    // Reads `path` and starts (or, during a try-out, switches) the try-out; false
    // after reporting why the file cannot be shown.
    bool tryOut(const QString& path);
    PointerTryOut* pointerTryOut() const { return tryOut_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    DialogContext context_;
    PointerTryOut* tryOut_ = nullptr;
};
