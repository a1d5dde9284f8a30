#pragma once
// The cursor-file side of the animated-cursor writer (its frame `Frame1`):
// a list of the mounted volumes standing in for drives (`drvDrive`), the
// folders of the chosen volume (`drDir`) and the cursor files (*.cur, any
// case) of the chosen folder (`fleFile`), sorted by name.
#include <QGroupBox>
#include <QString>
#include <QStringList>

class QComboBox;
class QFileSystemModel;
class QListWidget;
class QTreeView;
class VolumeFolderFilter;

class CursorFileBrowser : public QGroupBox {
    Q_OBJECT
public:
    explicit CursorFileBrowser(QWidget* parent = nullptr);

    // The volume shown (its mount point) and the folder whose files are listed.
    QString drive() const;
    QString folder() const { return folder_; }
    // Shows the volume holding `root` and moves to its top folder. A volume
    // that cannot be shown leaves "/" shown instead; false then.
    bool setDrive(const QString& root);
    // Moves to `path` (an existing, readable folder), choosing the volume that
    // holds it; false, changing nothing, otherwise.
    bool setFolder(const QString& path);

    // The file names listed, in order, and the one selected ("" for none).
    QStringList fileNames() const;
    QString selectedFile() const;
    void selectFile(const QString& name);
    QListWidget* fileList() const { return fileList_; }
    QTreeView* folderTree() const { return folderTree_; }
    QComboBox* driveList() const { return driveList_; }

signals:
    void fileClicked(const QString& name);
    void fileDoubleClicked(const QString& name);
    // The mouse was released on the folder list (the folder and volume are
    // then remembered).
    void folderListReleased();

private:
    void fillDrives();
    void listFiles();
    void showFolderInTree();
    int driveIndexFor(const QString& path) const;

    QComboBox* driveList_ = nullptr;
    QTreeView* folderTree_ = nullptr;
    QListWidget* fileList_ = nullptr;
    QFileSystemModel* model_ = nullptr;
    VolumeFolderFilter* filter_ = nullptr;
    QString folder_;
    bool followFolder_ = true;  // keep folder_ in view while the model fills in
};
