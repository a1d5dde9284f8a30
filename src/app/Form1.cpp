// Form1: start-up, the grid redraw, and shutdown.
#include "app/Form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QSettings>
#include <QToolButton>

#include "app/GridView.h"
#include "app/RealView.h"
#include "app/Settings.h"
#include "core/command_line.h"
#include "platform/data_paths.h"
#include "platform/display_check.h"
#include "platform/skin.h"
#include "platform/qt_image.h"
#include "platform/user_prompts.h"

Form1::Form1(Options options, QWidget* parent) : QMainWindow(parent), options_(std::move(options)) {
    // 1. Normal window state; the palette boxes are laid out with the window.
    buildUi();
    wireTools();
    wirePalette();
    wireEffects();
    wireFiles();
    wireHelp();
    wireDialogs();
    wireAnimatedCursors();
    wireEdit();
    setWindowState(Qt::WindowNoState);
}

Form1::~Form1() = default;

gw::platform::UserPrompts& Form1::prompts() {
    if (options_.prompts) return *options_.prompts;
    if (!ownPrompts_) ownPrompts_ = std::make_unique<gw::platform::QtUserPrompts>();
    return *ownPrompts_;
}

QString Form1::message(int index) const { return QString::fromStdString(messages_[index]); }

bool Form1::Form_Load() {
    // 2. (the single-instance check runs in main, before any window exists)
    // 3. The save bit depth starts at 8 bits (kept by the save dialog).
    // 4.-6. Language: name from the settings, the list, the window's texts, the messages.
    LanguageName_ = AppSettings().language();
    LanguageFile_ = gw::platform::LanguageFilePath(LanguageName_);
    Load_Language();
    languageFile_ = gw::language::IniFile::Load(LanguageFile_.toStdString());
    applyLanguageTexts();
    // 7. The skin.
    loadSkin();
    // 8. No selection and nothing to paste yet.
    for (const char* name : {"Cut", "Copy", "Paste", "Delete"}) EnableSkinButt(QLatin1String(name), false);
    // 9.-10. 32 x 32 with 10-unit cells, and the size read-out.
    doc_.resizeTo(32, 32);
    writeSizeReadout();
    // 11. Brush width 1.
    cmbBW_->setCurrentIndex(0);
    controller_->settings().brushRadius = BrushRadius();
    // 12. The frame around the actual-size view.
    placeFrame();
    // 13. The transparent colour.
    doc_.TransparentColor = gw::core::kDefaultTransparent;
    // 14. Recent files.
    LoadRecnetFiles();
    // 15. The display must be large and deep enough.
    if (options_.checkDisplay) {
        if (auto problem = gw::platform::CheckDisplay(gw::platform::PrimaryDisplay())) {
            prompts().critical(nullptr, *problem, gw::platform::DisplayErrorTitle());
            return false;
        }
    }
    show();
    // 16. (the icon header is built by the encoder for each write)
    // 17. The transparent box, the actual-size view and the grid take the transparent colour.
    doc_.GridBackground = doc_.TransparentColor;
    doc_.image() = gw::core::Image(32, 32, doc_.TransparentColor);
    updateColorBoxes();
    // 18. Draw, and the first undo snapshot.
    MyPaint();
    PushUndo();
    // 19. The file named on the command line.
    if (!options_.commandLine.trimmed().isEmpty()) processCommandLine();
    // 20. Ready, with the pencil.
    show();
    skinButtonClicked(QStringLiteral("Pencil"));
    doc_.ImageModified = false;
    return true;
}

void Form1::loadSkin() {
    // A missing or unreadable skin leaves the default style without a word.
    skinSheet_ = gw::platform::LoadSkin(gw::platform::SkinPath());
    setStyleSheet(skinSheet_);
}

void Form1::MyPaint() {
    const bool resized = doc_.Resize_it();
    const gw::core::GridColors colors = doc_.MyPaint(gridPixels_);
    if (resized) {
        writeSizeReadout();
        placeFrame();
    }
    picContainer_->showGrid(gridPixels_);
    picReal_->showImage(doc_.image());
    // The one-pixel outline around the actual-size view lies on the panel under it.
    if (QWidget* area = picReal_->parentWidget()) {
        area->setProperty("outlineColor", QVariant::fromValue(static_cast<uint>(colors.outline)));
        area->update();
    }
}

void Form1::RESIZE_PIX() {
    doc_.RESIZE_PIX();
    writeSizeReadout();
    placeFrame();
}

void Form1::writeSizeReadout() {
    const auto& g = doc_.geometry();
    lblD_->setText(QStringLiteral(" %1 =%2 ; %3 = %4")
                       .arg(message(2))
                       .arg(g.IconWidth)
                       .arg(message(3))
                       .arg(g.IconHeight));
}

void Form1::PushUndo() {
    doc_.PushUndo();
    updateEditStates();
}

void Form1::DoUndo() {
    if (!doc_.DoUndo()) return;
    RESIZE_PIX();
    MyPaint();
    updateEditStates();
}

void Form1::DoRedo() {
    if (!doc_.DoRedo()) return;
    RESIZE_PIX();
    MyPaint();
    updateEditStates();
}

void Form1::setCurrentPath(const QString& path) {
    currentPath_ = path;
    refreshLiveTexts();
}

void Form1::refreshLiveTexts() {
    // The path, caption and title follow the current file, whatever the
    // language file says for them; a never-saved image is named by message 10.
    const QString shown = currentPath_.isEmpty() ? message(10) : currentPath_;
    lblPath_->setText(shown);
    const QString name = QString::fromStdString(gw::core::N4P(shown.toStdString()));
    setWindowTitle(name + QStringLiteral(" - Glyphwright"));
    txtTitle_->setText(name);
    writeSizeReadout();
}

void Form1::closeEvent(QCloseEvent* event) {
    if (closeSteps()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool Form1::closeSteps() {
    bool cancelled = false;
    if (doc_.ImageModified) {
        switch (prompts().askYesNoCancel(this, message(4), message(5))) {
            case gw::platform::Answer::Cancel: cancelled = true; break;
            case gw::platform::Answer::Yes: mnuSave_Click(); break;
            default: break;
        }
    }
    // In every case: the temporary icon goes and the other windows close.
    deleteTempIcon();
    closeOtherWindows();
    return !cancelled;
}

void Form1::deleteTempIcon() { QFile::remove(gw::platform::TempIconPath()); }

void Form1::closeOtherWindows() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isWindow() && !qobject_cast<QMenu*>(w)) w->close();
}

void Form1::mnuExit_Click() { close(); }
