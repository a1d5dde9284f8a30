#pragma once
// The animated-cursor writer (`frmAni`): cursor files picked from a folder
// become the frames of an .ani file, shown a typed interval each; Create
// writes the file and tries it out as the pointer until the next click.
// Each showing starts with an empty frame list, the volume and folder
// remembered in the settings, the current language texts and the skin.
#include <QDialog>
#include <QImage>
#include <QSize>
#include <QString>

#include "anicursor/frame_list.h"
#include "app/DialogContext.h"

class CursorFileBrowser;
class PointerTryOut;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class AniWriterDialog : public QDialog {
    Q_OBJECT
public:
    // `previewSize`: the editor's icon size, the size of the preview box.
    AniWriterDialog(DialogContext context, QSize previewSize, QWidget* parent = nullptr);

    // ->: appends the file selected in the file list, or says that none is.
    void cmdAdd_Click();
    // ->>>: appends every listed file, in the list's order.
    void cmdAddAll_Click();
    // <-: removes the selected frame (the previous one, or the new first, is then selected).
    void cmdDelete_Click();
    // <<<-: removes every frame.
    void cmdDeleteAll_Click();
    // Create ANI & Test: checks the interval (message 30) and the frame list
    // (message 31), asks where to save, writes the file with the frames read
    // from the folder shown now and starts the try-out.
    void cmdCreate_Click();
    // Exit: ends a try-out, then closes the dialog.
    void cmdExit_Click();

    // Shows `name` of the folder shown (a file or a frame) in the preview box;
    // a file that cannot be read leaves the preview as it was.
    void preview(const QString& name);

    const gw::anicursor::FrameList& frames() const { return frames_; }
    CursorFileBrowser* browser() const { return browser_; }
    QListWidget* frameList() const { return lstFiles_; }
    QLineEdit* intervalBox() const { return txtInterval_; }
    QLabel* previewBox() const { return picPrev_; }
    PointerTryOut* tryOut() const { return tryOut_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showFrames();
    void showPreview(const QImage& picture);
    void rememberFolder();
    void tell(const QString& text, bool stop);
    bool tryOutFile(const QString& path);

    DialogContext context_;
    QSize previewSize_;
    CursorFileBrowser* browser_ = nullptr;
    QListWidget* lstFiles_ = nullptr;
    QLabel* picPrev_ = nullptr;
    QLineEdit* txtInterval_ = nullptr;
    PointerTryOut* tryOut_ = nullptr;
    gw::anicursor::FrameList frames_;
};
