// The main window: its parts and how they are wired, start-up and shutdown.
#include "app/MainWindow.h"

#include "app/AppSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "app/AnimatedCursorCommands.h"
#include "app/Canvas.h"
#include "app/CommandTable.h"
#include "app/EditCommands.h"
#include "app/EffectsCommands.h"
#include "app/ExtractCommand.h"
#include "app/FileCommands.h"
#include "app/GridView.h"
#include "app/HelpCommands.h"
#include "app/IconSizeCommand.h"
#include "app/LanguageMenu.h"
#include "app/PalettePanel.h"
#include "app/RecentFiles.h"
#include "app/FamilyStrip.h"
#include "app/StatusReadouts.h"
#include "app/ToolBox.h"
#include "app/WindowAreas.h"
#include "core/message_numbers.h"
#include "platform/app_icon.h"
#include "platform/data_paths.h"
#include "platform/desktop_file_work.h"
#include "platform/desktop_recent_list.h"
#include "platform/display_check.h"
#include "platform/native_path.h"
#include "platform/skin.h"
#include "platform/user_prompts.h"
#include "tools/hot_keys.h"

using gw::core::kMessageSaveBeforeClosing;
using gw::core::kMessageUnsavedChangesTitle;
using gw::core::kMessageUntitledName;

namespace {

// The key table's code for a key press: the letter for letter keys (Qt gives
// them the upper-case letter's code), the table's named keys for Esc and the
// arrows, 0 for any other key.
int KeyCode(const QKeyEvent* key) {
    const int k = key->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z && !(key->modifiers() & Qt::KeypadModifier)) return k;
    switch (k) {
        case Qt::Key_Escape: return gw::tools::kKeyEscape;
        case Qt::Key_Left: return gw::tools::kKeyLeft;
        case Qt::Key_Right: return gw::tools::kKeyRight;
        case Qt::Key_Up: return gw::tools::kKeyUp;
        case Qt::Key_Down: return gw::tools::kKeyDown;
        default: return 0;
    }
}

}  // namespace

MainWindow::MainWindow(Options options, QWidget* parent) : QMainWindow(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("Form1"));
    // The window keeps the size its parts ask for, so it offers no maximising.
    // (Window flags are set before the skin: a change of flags restyles every child.)
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The window is polished before it takes the skin, while it has no widgets:
    // polished later, it would drop the skin's parsed rules and parse them again.
    ensurePolished();
    // The skin comes next, so that every widget is made under it and styled
    // once; set on a finished window it would style them all over again.
    // A missing or unreadable skin leaves the default style without a word.
    skin_ = gw::platform::LoadSkin(gw::platform::SkinPath());
    setStyleSheet(skin_);
    commands_ = new CommandTable(this);
    commands_->setRows(commandRows());
    commands_->buildMenus(this, {"mnuFile", "MnuEdit", "nmuEffects", "mnuView", "mnuOther", "mnuHelp"}, {"mnuPopUp"});
    const WindowAreas areas = buildAreas();
    buildParts(areas);
    layOut(areas);
    connectParts();
    setWindowState(Qt::WindowNoState);
}

MainWindow::~MainWindow() = default;

gw::platform::UserPrompts& MainWindow::prompts() {
    if (options_.prompts) return *options_.prompts;
    if (!ownPrompts_) ownPrompts_ = std::make_unique<gw::platform::QtUserPrompts>();
    return *ownPrompts_;
}

DialogContext MainWindow::dialogContext() {
    return DialogContext{[this](QWidget* w) { texts_.applyTo(w); }, [this] { return skin_; },
                         [this](int i) { return texts_.message(i); }, &prompts(),
                         [this]() -> const gw::language::IniFile& { return texts_.words(); }};
}

void MainWindow::buildParts(const WindowAreas& areas) {
    // In the order of the window's focus chain: language list, grid, brush width, palette buttons.
    language_ = new LanguageMenu(texts_, prompts(), areas);
    canvas_ = new Canvas(session_, texts_, dialogContext(), areas);
    toolBox_ = new ToolBox(session_, *commands_, areas);
    status_ = new StatusReadouts(session_, texts_, areas);
    familyStrip_ = new FamilyStrip(session_, texts_, areas);
    palette_ = new PalettePanel(session_, prompts(), texts_, areas);
    files_ = new FileCommands(session_, prompts(), texts_, dialogContext(), this);
    extract_ = new ExtractCommand(session_, prompts(), *commands_, [this] { return files_->askSaveChanges(); }, this);
    recent_ = new RecentFiles(*commands_, texts_, this);
    edit_ = new EditCommands(session_, *commands_, dialogContext(), this);
    effects_ = new EffectsCommands(session_, this);
    help_ = new HelpCommands(prompts(), texts_, dialogContext(), this);
    iconSize_ = new IconSizeCommand(session_, dialogContext(), this);
    animatedCursors_ = new AnimatedCursorCommands(session_, dialogContext(), this);
    files_->setFramesOffer([this](const QString& path, gw::anicursor::XcursorSizeSteps steps) {
        animatedCursors_->offerFrames(path, std::move(steps));
    });
}

void MainWindow::connectParts() {
    QAction* keyAsChecker = commands_->action(QStringLiteral("mnuKeyAsChecker"));
    keyAsChecker->setCheckable(true);
    keyAsChecker->setChecked(AppSettings().table().keyAsChecker());
    canvas_->setKeyAsChecker(keyAsChecker->isChecked());
    connect(language_, &LanguageMenu::languageChanged, this, &MainWindow::languageChanged);
    connect(canvas_, &Canvas::pointerReadouts, status_, &StatusReadouts::showPointer);
    connect(canvas_, &Canvas::fileDropped, files_, &FileCommands::drop);
    connect(palette_, &PalettePanel::colorHovered, status_, &StatusReadouts::showColor);
    connect(files_, &FileCommands::fileUsed, this, &MainWindow::fileUsed);
    connect(files_, &FileCommands::extractRequested, extract_, &ExtractCommand::extractFile);
    connect(extract_, &ExtractCommand::fileUsed, this, &MainWindow::fileUsed);
    connect(recent_, &RecentFiles::openRequested, files_, &FileCommands::openRecent);
    connect(effects_, &EffectsCommands::brushWidthHidden, toolBox_, &ToolBox::hideBrushWidth);
    connect(canvas_, &Canvas::contextMenuRequested, this, [this](const QPoint& at) {
        if (QMenu* menu = commands_->menu(QStringLiteral("mnuPopUp"))) menu->popup(at);
    });
    session_.addListener([this](unsigned changes) {
        if (changes & (gw::tools::kPathChanged | gw::tools::kModifiedChanged)) showPath();
    });
    // Every key passes the key table first, as long as this window is active.
    qApp->installEventFilter(this);
    // The pointer over the window's own background empties the read-outs.
    centralWidget()->setMouseTracking(true);
    centralWidget()->installEventFilter(this);
    setAcceptDrops(true);
    // The grid is painted with the window's first picture.
    canvas_->grid()->installEventFilter(this);
    afterFirstPaint([this] { edit_->followClipboard(); });
    // The desktop shows the window's icon in its task list, not in the first picture.
    afterFirstPaint([] { QApplication::setWindowIcon(gw::platform::ApplicationIcon()); });
}

void MainWindow::afterFirstPaint(std::function<void()> work) {
    if (starting_) {
        waitingWork_.push_back(std::move(work));
        return;
    }
    runWaitingWork();  // in the order asked for
    work();
}

void MainWindow::runWaitingWork() {
    auto work = std::move(waitingWork_);
    waitingWork_.clear();
    for (auto& step : work) step();
}

void MainWindow::fileUsed(const QString& path) {
    // On the program's recent files and on the desktop's (written off the GUI thread).
    afterFirstPaint([this, path] {
        recent_->add(path);
        gw::platform::RunDesktopFileWork([path] { (void)gw::platform::AddToDesktopRecentList(path); });
    });
}

bool MainWindow::start() {
    // (the single-instance check runs in main, before any window exists)
    // The language: the settings' choice, the list, the window's texts, the messages.
    language_->start();
    // No selection yet, and only what the clipboard holds to paste.
    edit_->updateStates();
    // 32 x 32 with 10-unit cells (a new document's size), brush width 1.
    status_->showSize();
    toolBox_->resetBrushWidth();
    recent_->reload();
    // The screen must hold the window, at the size it takes with these texts
    // and this skin, and show enough colours.
    // The widgets take the skin's fonts and margins before anything is measured.
    polishWidgets();
    if (options_.checkDisplay) {
        layout()->activate();
        if (auto problem = gw::platform::CheckDisplay(gw::platform::DisplayOf(this), size())) {
            prompts().critical(nullptr, gw::platform::DisplayProblemText(*problem, texts_.words()),
                               gw::platform::DisplayErrorTitle(texts_.words()));
            return false;
        }
    }
    show();
    // An image of the transparent colour, which is also the grid's background; the first undo snapshot.
    session_.newImage();
    if (!options_.commandLine.trimmed().isEmpty()) files_->openCommandLine(options_.commandLine);
    // Ready, with the pencil.
    session_.tools().select(gw::tools::Tool::Pencil);
    session_.markSaved();
    starting_ = false;
    return true;
}

void MainWindow::polishWidgets() {
    // (The window itself was polished as it was made, so its own ensurePolished
    // would stop at once.)
    for (QObject* child : children())
        if (auto* widget = qobject_cast<QWidget*>(child)) widget->ensurePolished();
}

void MainWindow::receiveLaterStart(const QByteArray& workingDir, const QList<QByteArray>& arguments) {
    showNormal();
    raise();
    activateWindow();
    files_->openFromLaterStart(workingDir, arguments);
}

void MainWindow::refreshGrid() { canvas_->refresh(); }

void MainWindow::showKeyAsChecker() {
    const bool on = commands_->action(QStringLiteral("mnuKeyAsChecker"))->isChecked();
    canvas_->setKeyAsChecker(on);
    AppSettings().table().setKeyAsChecker(on);
}

void MainWindow::languageChanged() {
    canvas_->applyTexts();
    palette_->applyTexts();
    commands_->applyToolTips(texts_.file());
    showPath();
    status_->applyTexts();
    familyStrip_->applyTexts();
    recent_->reload();
}

void MainWindow::showPath() {
    // The path, caption and title follow the current file, whatever the
    // language file says for them; a never-saved image is named by message 10.
    // The caption marks unsaved changes with "*" after the name.
    const QString path = gw::platform::DisplayPath(gw::platform::PathFromBytes(session_.currentPath()));
    const QString shown = path.isEmpty() ? message(kMessageUntitledName) : path;
    pathLabel_->setText(shown);
    const QString name = shown.mid(shown.lastIndexOf(QLatin1Char('/')) + 1);
    const QString mark = document_.modified() ? QStringLiteral("*") : QString();
    setWindowTitle(name + mark + QStringLiteral(" - Glyphwright"));
    titleLabel_->setText(name);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window sees every key first. A key press travels from the focus
    // widget up through its parents; it is looked up once, at its first stop.
    if (event->type() == QEvent::KeyPress && QApplication::activeModalWidget() == nullptr) {
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        const bool firstStop = widget != nullptr && (widget == focus || (focus == nullptr && widget == this));
        if (firstStop && widget->window() == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Enter lands a lifted selection (or, where selections lift, a pasted picture).
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && session_.landFloating()) return true;
            const int code = KeyCode(key);
            if (code != 0 && runHotKey(code, ShiftValue(key->modifiers() & ~Qt::KeypadModifier))) return true;
        }
    }
    if (watched == canvas_->grid() && event->type() == QEvent::Paint) {
        // Once the whole picture is out, not in the middle of it.
        canvas_->grid()->removeEventFilter(this);
        QTimer::singleShot(0, this, &MainWindow::runWaitingWork);
    }
    if (watched == centralWidget() && event->type() == QEvent::MouseMove) {
        status_->clear();
        edit_->followClipboard();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    event->acceptProposedAction();
    files_->drop(gw::platform::LocalFileOf(urls.first()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closeSteps()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool MainWindow::closeSteps() {
    bool cancelled = false;
    if (document_.modified()) {
        switch (prompts().askYesNoCancel(this, message(kMessageSaveBeforeClosing),
                                         message(kMessageUnsavedChangesTitle))) {
            case gw::platform::Answer::Cancel: cancelled = true; break;
            // Not saved after all (Save As cancelled or failed): the editor stays.
            case gw::platform::Answer::Yes: cancelled = !files_->saveAs(); break;
            default: break;
        }
    }
    // Work that waits for a first picture that never came runs here.
    if (!cancelled) runWaitingWork();
    // In every case: the temporary icon goes and the other windows close.
    QFile::remove(gw::platform::TempIconPath());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isWindow() && !qobject_cast<QMenu*>(w)) w->close();
    return !cancelled;
}
