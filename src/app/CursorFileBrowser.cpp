/*
 * Browses for cursor files through three parts: a combo box of mount points, a folder tree of one
 * volume seen through VolumeFolderFilter over a QFileSystemModel, and a list of the chosen
 * folder's *.cur files. setDrive and setFolder pick the volume, narrow the filter and root the
 * tree there. They then set folder_, select it in the tree and refill the list. Because the model
 * loads folders later, followFolder_ keeps re-selecting folder_ after each load until the user
 * presses, scrolls or types in the tree.
 */
#include "app/CursorFileBrowser.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <functional>

// The folder tree of one volume: at the top only the volume's own folder,
// below it every folder inside.
class VolumeFolderFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // top_ is the parent of the volume's folder, so the folder itself is one row under top_, and a
    // tree rooted at top_ shows it as its only top item. Example: root /media/usb gives top_ =
    // /media, under which only /media/usb passes.
    void setVolume(QFileSystemModel* model, const QString& root) {
        root_ = root;
        top_ = model->index(root).parent();
        invalidateFilter();
    }
    QModelIndex topIndex() const { return mapFromSource(QModelIndex(top_)); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        // Rows anywhere except directly under top_ all pass; the filter only trims the volume
        // folder's siblings.
        if (parent != QModelIndex(top_)) return true;
        auto* model = static_cast<QFileSystemModel*>(sourceModel());
        return model->filePath(model->index(row, 0, parent)) == root_;
    }

private:
    QString root_;
    QPersistentModelIndex top_;
};

namespace {

// Passes the type of each event of the watched widgets on, and lets the event through.
class EventWatcher : public QObject {
public:
    EventWatcher(QObject* parent, std::function<void(QEvent::Type)> onEvent)
        : QObject(parent), onEvent_(std::move(onEvent)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        onEvent_(event->type());
        return false;
    }

private:
    std::function<void(QEvent::Type)> onEvent_;
};

}  // namespace

CursorFileBrowser::CursorFileBrowser(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame1"));

    driveList_ = new QComboBox(this);
    driveList_->setObjectName(QStringLiteral("drvDrive"));
    fillDrives();

    model_ = new QFileSystemModel(this);
    // Folders only, so the tree shows no files; listFiles reads the files separately.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QStringLiteral("/"));
    filter_ = new VolumeFolderFilter(this);
    filter_->setSourceModel(model_);
    filter_->setDynamicSortFilter(false);

    folderTree_ = new QTreeView(this);
    folderTree_->setObjectName(QStringLiteral("drDir"));
    folderTree_->setModel(filter_);
    for (int column = 1; column < model_->columnCount(); ++column) folderTree_->hideColumn(column);
    folderTree_->setHeaderHidden(true);
    folderTree_->setMinimumSize(200, 220);
    auto* watcher = new EventWatcher(this, [this](QEvent::Type type) {
        if (type == QEvent::MouseButtonPress || type == QEvent::Wheel || type == QEvent::KeyPress) followFolder_ = false;
        if (type == QEvent::MouseButtonRelease) emit folderListReleased();
    });
    // Mouse presses reach the viewport and drags reach the scroll bar, hence three watched
    // objects; a press, wheel or key in any of them stops the tree following folder_.
    folderTree_->installEventFilter(watcher);
    folderTree_->viewport()->installEventFilter(watcher);
    folderTree_->verticalScrollBar()->installEventFilter(watcher);

    fileList_ = new QListWidget(this);
    fileList_->setObjectName(QStringLiteral("fleFile"));
    fileList_->setMinimumSize(150, 220);
    fileList_->setSortingEnabled(false);

    auto* left = new QVBoxLayout;
    left->addWidget(driveList_);
    left->addWidget(folderTree_, 1);
    auto* row = new QHBoxLayout(this);
    row->addLayout(left, 3);
    row->addWidget(fileList_, 2);

    connect(driveList_, &QComboBox::activated, this, [this](int index) { setDrive(driveList_->itemData(index).toString()); });
    // setFolder sets folder_ before selecting it in the tree, so this lambda sees an equal path
    // and skips, and setFolder's own listFiles does the only listing.
    connect(folderTree_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        const QString path = model_->filePath(filter_->mapToSource(current));
        if (!path.isEmpty() && path != folder_) {
            folder_ = path;
            listFiles();
        }
    });
    // The model reads folders in the background and sorts them afterwards, which
    // moves the rows under the view. Until the user touches the folder list, it
    // keeps the folder shown selected and in view.
    const auto follow = [this] {
        // Deferred to the event loop so the model has finished moving rows; followFolder_ is
        // checked again because the user may have touched the tree meanwhile.
        if (followFolder_) QTimer::singleShot(0, this, [this] { if (followFolder_) showFolderInTree(); });
    };
    connect(model_, &QFileSystemModel::directoryLoaded, this, follow);
    connect(filter_, &QAbstractItemModel::layoutChanged, this, follow);
    connect(filter_, &QAbstractItemModel::rowsInserted, this, follow);
    connect(fileList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit fileClicked(item->text()); });
    connect(fileList_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit fileDoubleClicked(item->text()); });

    // The home folder may be on another volume, and setFolder then switches to it; if it cannot be
    // read, / stays shown.
    setDrive(QStringLiteral("/"));
    setFolder(QDir::homePath());
}

void CursorFileBrowser::fillDrives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath())) roots << volume.rootPath();
    }
    // / is always listed, and sorting puts it ahead of every longer mount point.
    if (!roots.contains(QStringLiteral("/"))) roots << QStringLiteral("/");
    roots.sort();
    for (const QString& root : roots) driveList_->addItem(root, root);
}

int CursorFileBrowser::driveIndexFor(const QString& path) const {
    // The volume mounted deepest along the path holds it.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < driveList_->count(); ++i) {
        const QString root = driveList_->itemData(i).toString();
        // The added '/' keeps /media/usb from holding /media/usb2/a. Example: for /media/usb/pics,
        // the roots / (length 1) and /media/usb (length 10) both hold the path, so /media/usb
        // wins. Since / is always listed and holds any path, -1 comes back only for an empty list.
        const bool holds = path == root || root == QLatin1String("/") || path.startsWith(root + QLatin1Char('/'));
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

QString CursorFileBrowser::drive() const { return driveList_->currentData().toString(); }

bool CursorFileBrowser::setDrive(const QString& root) {
    const int index = driveList_->findData(root);
    const QFileInfo info(root);
    if (index < 0 || !info.isDir() || !info.isReadable() || !info.isExecutable()) {
        // The root check ends the recursion when / itself cannot be shown; false is returned even
        // when / is shown instead.
        if (root != QLatin1String("/")) setDrive(QStringLiteral("/"));
        return false;
    }
    driveList_->setCurrentIndex(index);
    filter_->setVolume(model_, root);
    folderTree_->setRootIndex(filter_->topIndex());
    // Cleared so that, if setFolder fails on the new volume, no folder of the old volume is kept.
    folder_.clear();
    setFolder(root);
    return true;
}

bool CursorFileBrowser::setFolder(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable()) return false;
    // The canonical path has links and '..' resolved, so the prefix match against mount points and
    // the comparison with the model's paths both work.
    const QString folder = info.canonicalFilePath();
    const int drive = driveIndexFor(folder);
    if (drive < 0) return false;
    if (drive != driveList_->currentIndex()) {
        driveList_->setCurrentIndex(drive);
        filter_->setVolume(model_, driveList_->itemData(drive).toString());
        folderTree_->setRootIndex(filter_->topIndex());
    }
    folder_ = folder;
    // Each explicit move resumes following until the user touches the tree again.
    followFolder_ = true;
    showFolderInTree();
    listFiles();
    return true;
}

void CursorFileBrowser::showFolderInTree() {
    const QModelIndex index = filter_->mapFromSource(model_->index(folder_));
    // Invalid while the model has not yet loaded that folder; the follow retry set up in the
    // constructor shows it once loading is done.
    if (!index.isValid()) return;
    folderTree_->setCurrentIndex(index);
    folderTree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    folderTree_->expand(index);
}

void CursorFileBrowser::listFiles() {
    QDir dir(folder_);
    dir.setNameFilters({QStringLiteral("*.cur")});
    // Only readable files are listed; without the CaseSensitive flag, *.cur matches any case.
    dir.setFilter(QDir::Files | QDir::Readable);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    fileList_->clear();
    fileList_->addItems(dir.entryList());
}

QStringList CursorFileBrowser::fileNames() const {
    QStringList names;
    for (int i = 0; i < fileList_->count(); ++i) names << fileList_->item(i)->text();
    return names;
}

QString CursorFileBrowser::selectedFile() const {
    QListWidgetItem* item = fileList_->currentItem();
    // The current item can be unselected; only a selected one counts.
    return item != nullptr && item->isSelected() ? item->text() : QString();
}

void CursorFileBrowser::selectFile(const QString& name) {
    const QList<QListWidgetItem*> found = fileList_->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty()) fileList_->setCurrentItem(found.first());
}
