// Form1: opening, saving, the command-line file and dropped files.
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "app/Form1.h"
#include "app/GridView.h"
#include "app/AppSettings.h"
#include "core/command_line.h"
#include "core/long_file_name.h"
#include "core/resize.h"
#include "iconfile/atomic_write.h"
#include "iconfile/decode.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"
#include "platform/user_prompts.h"

namespace {

// A busy pointer for the length of a scope.
struct BusyPointer {
    // The pointer is set on construction and restored on destruction, so every exit from the
    // enclosing scope, early returns included, gives the normal pointer back.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

const QStringList kOpenFilters = {QStringLiteral("Icons (*.ico *.cur)"),
                                  QStringLiteral("Images (*.bmp *.png *.jpg *.jpeg *.gif)")};
const QStringList kSaveFilters = {QStringLiteral("Icons (*.ico)"), QStringLiteral("Bitmaps (*.bmp)"),
                                  QStringLiteral("Cursors (*.cur)")};
// Indexed by the save filter index minus one, in the order of kSaveFilters: 1 is .ico, 2 is .bmp,
// 3 is .cur.
const char* const kSaveExtensions[] = {".ico", ".bmp", ".cur"};

// The error number shown for a file that cannot be written or read.
constexpr int kFileAccessError = 75;

}  // namespace

// Besides the Open action, drops are enabled on the window and on the picture container; the
// container's events pass through this window's event filter.
void Form1::wireFiles() {
    const std::pair<const char*, void (Form1::*)()> menu[] = {{"mnuOpen", &Form1::mnuOpen_Click}};
    for (const auto& [name, handler] : menu)
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, handler);
    setAcceptDrops(true);
    picContainer_->setAcceptDrops(true);
    picContainer_->installEventFilter(this);
}

void Form1::processCommandLine() {
    const std::string file = gw::core::CommandFileFrom(options_.commandLine.toStdString());
    // An empty result means the command line names no file, and nothing happens.
    if (file.empty()) return;
    commandFile_ = QString::fromStdString(gw::core::LongFileName(file));
    // The long form of the name is kept, and the current path becomes its icon path. The route
    // then decides whether the file is opened as a picture or handed to extraction.
    setCurrentPath(QString::fromStdString(gw::core::IconPathFor(commandFile_.toStdString())));
    if (gw::core::RouteFor(commandFile_.toStdString()) == gw::core::OpenRoute::OpenFile)
        OPEN_FILE(commandFile_);
    else
        EXTRACT_FILE(commandFile_);
}

// Returns true when the caller may go on: the document is unmodified, or the answer is Yes
// (whatever the save dialog then does) or No. Only Cancel stops.
bool Form1::AskSaveChanges() {
    if (!doc_.modified) return true;
    const auto answer = prompts().askYesNoCancel(this, message(24), message(25));
    if (answer == gw::platform::Answer::Yes) mnuSave_Click();  // saved or not, the caller goes on
    return answer != gw::platform::Answer::Cancel;
}

void Form1::mnuOpen_Click() {
    pushUndo();
    clearUndo();
    if (!AskSaveChanges()) return;
    AppSettings settings;
    // The folder and filter last used for Open start the dialog; without them it opens at filter
    // 1.
    const auto start = settings.table().dialogStart(gw::settings::FileDialog::Open);
    const auto chosen = prompts().openFile(this, start ? QString::fromStdString(start->folder) : QString(),
                                           kOpenFilters, start ? start->filterIndex : 1);
    if (!chosen) return;
    // The chosen folder and filter are remembered only after a file is picked.
    settings.table().rememberDialog(gw::settings::FileDialog::Open, chosen->path.toStdString(), chosen->filterIndex);
    OPEN_FILE(chosen->path);
}

void Form1::clearUndo() {
    doc_.clearUndo();
    updateEditStates();
}

// On a decode failure its message is shown and the document is left unchanged. On success the
// image is replaced, the size and grid follow, the path is set, the pencil is chosen, a fresh undo
// state is pushed, and the document counts as unmodified before the path joins the recent list.
void Form1::OPEN_FILE(const QString& path) {
    lastOpenRequest_ = path;
    // Held in an optional so the busy pointer can be released before any message box and right
    // after redrawing.
    std::optional<BusyPointer> busy(std::in_place);
    auto picture = gw::iconfile::DecodePictureFile(path.toStdString());
    if (!picture) {
        busy.reset();
        prompts().inform(this, QStringLiteral("Error:") + QString::fromStdString(picture.error().message()),
                         QStringLiteral("Glyphwright"));
        return;
    }
    const gw::core::Image& image = picture->image;
    if (image.width() > gw::core::kMaxIconSize || image.height() > gw::core::kMaxIconSize) {
        // Pictures larger than an icon are imported by choosing an area of them.
        busy.reset();
        // A false return ends the open here, with the document untouched.
        if (!importPicture(path, picture.value())) return;
    } else {
        doc_.setPicture(gw::iconfile::ComposeOver(picture.value(), doc_.transparentColor));
    }
    applySize();
    refreshGrid();
    busy.reset();
    setCurrentPath(QString::fromStdString(gw::core::IconPathFor(path.toStdString())));
    cmdPencil_Click();
    pushUndo();
    doc_.modified = false;
    AddRecentFile(path);
}

// Always declines: it reports the name and size, for example "photo.png is 640 x 480 pixels", and
// returns false, so an oversize picture is never opened.
bool Form1::importPicture(const QString& path, const gw::iconfile::Picture& picture) {
    prompts().inform(this,
                     QStringLiteral("%1 is %2 x %3 pixels. Icons are at most 64 x 64 pixels; the picture was not opened.")
                         .arg(QFileInfo(path).fileName())
                         .arg(picture.image.width())
                         .arg(picture.image.height()),
                     QStringLiteral("Glyphwright"));
    return false;
}

// Only records the path; nothing else is done with it here.
void Form1::EXTRACT_FILE(const QString& path) { lastExtractRequest_ = path; }

// --- saving

bool Form1::writeFile(const QString& path, const gw::iconfile::Bytes& bytes) {
    // On failure the message shows error number 75 followed by the writer's own text.
    const auto status = gw::iconfile::WriteFileAtomically(path.toStdString(), bytes);
    if (status) return true;
    prompts().inform(this,
                     QStringLiteral("Error # %1 - %2").arg(kFileAccessError).arg(QString::fromStdString(status.error().message())),
                     QStringLiteral("Glyphwright"));
    return false;
}

bool Form1::writeIcon(const QString& path) {
    BusyPointer busy;
    auto bytes = gw::iconfile::WriteIconFile(doc_.image(), doc_.transparentColor, SaveBitDepth_);
    // A failed encode shows message 11, and no file is written.
    if (!bytes) {
        prompts().inform(this, message(11), QStringLiteral("Glyphwright"));
        return false;
    }
    return writeFile(path, bytes.value());
}

// Reloads a just-saved file so the grid shows what was stored. If it is larger than the current
// icon size, askSize makes the user confirm first; then the image is resized by nearest neighbour
// to that size. A decode failure or any answer but Yes returns false.
bool Form1::readBack(const QString& path, bool askSize) {
    auto picture = gw::iconfile::DecodePictureFile(path.toStdString());
    if (!picture) return false;
    const auto& g = doc_.geometry();
    gw::core::Image shown = gw::iconfile::ComposeOver(picture.value(), doc_.transparentColor);
    if (shown.width() > g.iconWidth || shown.height() > g.iconHeight) {
        if (askSize) {
            const QString size = QStringLiteral("%1x%2").arg(g.iconWidth).arg(g.iconHeight);
            // Cursors get message 12 before the size. For example, a 32x32 icon gives " 32x32 "
            // followed by message 13.
            const QString text = picture->format == gw::iconfile::PictureFormat::Cursor
                                     ? message(12) + QLatin1Char(' ') + size + QLatin1Char(' ') + message(13)
                                     : QLatin1Char(' ') + size + QLatin1Char(' ') + message(13);
            if (prompts().askYesNo(this, text, message(14)) != gw::platform::Answer::Yes) return false;
        }
        shown = gw::core::ResizeNearest(shown, g.iconWidth, g.iconHeight);
    }
    doc_.setPicture(shown);
    refreshGrid();
    return true;
}

void Form1::mnuNormalSave_Click() {
    if (currentPath_.isEmpty()) {
        mnuSave_Click();
        return;
    }
    // The last three characters, upper-cased, choose the format, so "a.Ico" saves as an icon; any
    // other ending falls back to Save As.
    const QString ext = currentPath_.right(3).toUpper();
    if (ext == QLatin1String("ICO")) {
        if (!writeIcon(currentPath_)) return;
        // The result of the read-back is ignored; the document still counts as saved.
        readBack(currentPath_, false);
    } else if (ext == QLatin1String("BMP")) {
        if (!writeFile(currentPath_, gw::iconfile::WriteBmpFile(doc_.image()))) return;
    } else if (ext == QLatin1String("CUR")) {
        if (!cursorRoute(currentPath_, false)) return;
    } else {
        mnuSave_Click();  // a name the formats do not know: ask for one
        return;
    }
    // Reached only after a successful write.
    doc_.modified = false;
}

void Form1::mnuSave_Click() {
    AppSettings settings;
    const auto start = settings.table().dialogStart(gw::settings::FileDialog::SaveAs);
    const QString name = QString::fromStdString(gw::core::FileNameOf(
        (currentPath_.isEmpty() ? message(10) : currentPath_).toStdString()));
    auto chosen = prompts().saveFile(this, start ? QString::fromStdString(start->folder) : QString(), name,
                                     kSaveFilters, start ? start->filterIndex : 1);
    if (!chosen) return;
    // Clamping keeps kSaveExtensions indexing in range: a filter index of 0 becomes 1, and 4
    // becomes 3.
    const int index = std::clamp(chosen->filterIndex, 1, 3);
    settings.table().rememberDialog(gw::settings::FileDialog::SaveAs, chosen->path.toStdString(), index);
    // A name without one of the three extensions takes the chosen filter's.
    QString path = chosen->path;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // For example, "smile.png" with filter 2 becomes "smile.png.bmp", while "smile.ICO" keeps its
    // name because the suffix is compared in lower case.
    if (suffix != QLatin1String("ico") && suffix != QLatin1String("bmp") && suffix != QLatin1String("cur"))
        path += QLatin1String(kSaveExtensions[index - 1]);

    if (index == 1) {
        const auto depth = askIconDepth();
        // Cancelling the depth question ends the save before anything is written.
        if (!depth) return;
        SaveBitDepth_ = *depth;
        // The current path is set before writing, so it changes even if the write then fails.
        setCurrentPath(path);
        if (!writeIcon(path)) return;
        if (!readBack(path, true)) return;
    } else if (index == 2) {
        if (!writeFile(path, gw::iconfile::WriteBmpFile(doc_.image()))) return;
        setCurrentPath(path);
    } else {
        const auto answer = prompts().askYesNo(this, message(18), message(19));
        // Yes saves the cursor at 24 bits; any other answer saves it at 1 bit.
        SaveBitDepth_ = answer == gw::platform::Answer::Yes ? 24 : 1;
        if (!cursorRoute(path, true)) return;
    }
    doc_.modified = false;
    AddRecentFile(path);
}

// --- dropped files

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag carrying URLs is accepted here; dropEvent checks later for a local file.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first URL is used, and only if it is a local file.
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    event->acceptProposedAction();
    dropFile(urls.first().toLocalFile());
}

void Form1::dropFile(const QString& path) {
    // No save question and no new history here: the dropped file is pushed on top.
    if (gw::core::RouteFor(path.toStdString()) == gw::core::OpenRoute::OpenFile)
        OPEN_FILE(path);
    else
        EXTRACT_FILE(path);
    // The document counts as unmodified even when the open failed or the file went only to
    // extraction.
    doc_.modified = false;
}

// Returns true for drag-enter and drop, marking them as handled, and false for any other event.
bool Form1::gridDropEvent(QEvent* event) {
    if (event->type() == QEvent::DragEnter) {
        dragEnterEvent(static_cast<QDragEnterEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::Drop) {
        dropEvent(static_cast<QDropEvent*>(event));
        return true;
    }
    return false;
}
