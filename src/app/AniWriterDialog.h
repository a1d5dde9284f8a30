#pragma once
// The animated-cursor writer (`frmAni`): cursor files picked from a folder
// become the frames of an .ani file, shown a typed interval each; Create
// writes the file and tries it out as the pointer until the next click.
// Each showing starts with an empty frame list, the volume and folder
// remembered in the settings, the current language texts and the skin.
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "anicursor/frame_list.h"
#include "app/LocalizedDialog.h"

class CursorFileBrowser;
class PointerTryOut;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class AniWriterDialog : public LocalizedDialog {
    Q_OBJECT
public:
    // `previewSize`: the editor's icon size, the size of the preview box.
    AniWriterDialog(DialogContext context, QSize previewSize, QWidget* parent = nullptr);

    // Add: appends the file selected in the file list, or says that none is.
    void addFile();
    // Add all: appends every listed file, in the list's order.
    void addAllFiles();
    // Remove: removes the selected frame (the previous one, or the new first, is then selected).
    void deleteFrame();
    // Remove all: removes every frame.
    void deleteAllFrames();
    // Create ANI & Test: checks the interval (message 30) and the frame list
    // (message 31), asks where to save, writes the file with each frame read
    // from the folder it was added from and starts the try-out, after a
    // warning when the frames differ in size or hot spot.
    void create();
    // Exit: ends a try-out, then closes the dialog.
    void exitDialog();

    // The next showing starts with `names` from `folder` as its frames, the
    // folder shown and `intervalMs` as the interval (instead of an empty list).
    void startWith(const QString& folder, const std::vector<std::string>& names, std::uint32_t intervalMs);

    // Shows `name` of the folder shown (a file or a frame) in the preview box;
    // a file that cannot be read leaves the preview as it was.
    void preview(const QString& name);

    const gw::anicursor::FrameList& frames() const { return frames_; }
    CursorFileBrowser* browser() const { return browser_; }
    QListWidget* frameList() const { return frameList_; }
    QLineEdit* intervalBox() const { return intervalBox_; }
    QLabel* previewBox() const { return previewBox_; }
    PointerTryOut* tryOut() const { return tryOut_; }

protected:
    // The texts, then the move buttons' tooltips and the rate beside the interval.
    void applyLanguageAndSkin() override;
    void prepareShowing() override;

private:
    // Beside the interval, the display rate it gives ("ms = 6/60 s").
    void showRate();
    void showFrames();
    void showPreview(const QImage& picture);
    // Shows the picture of the file at `path`; one that cannot be read leaves the preview as it was.
    void showFile(const QString& path);
    // Where the frame at `index` is read from: the folder it was added from.
    QString framePath(std::size_t index) const;
    void rememberFolder();
    void tell(const QString& text, bool stop);
    bool tryOutFile(const QString& path);

    QSize previewSize_;
    CursorFileBrowser* browser_ = nullptr;
    QListWidget* frameList_ = nullptr;
    QLabel* previewBox_ = nullptr;
    QLineEdit* intervalBox_ = nullptr;
    QLabel* rateLabel_ = nullptr;
    std::vector<QPushButton*> moveButtons_;
    PointerTryOut* tryOut_ = nullptr;
    gw::anicursor::FrameList frames_;
    struct StartFrames {
        QString folder;
        std::vector<std::string> names;
        std::uint32_t intervalMs = 0;
    };
    std::optional<StartFrames> startFrames_;
};
