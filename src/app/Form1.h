/*
 * Declares the main window, which holds the document, the grid pixels, the language texts and
 * messages, the tool modes, the pointer controller and the widgets that show them. Construction
 * only builds and wires the interface; Form_Load must run next to load the language, skin, size
 * and recent files, check the display and draw the first time. Edits go through the document and
 * then MyPaint, which redraws the grid and the actual-size view. Message boxes go through
 * prompts(), which uses Options.prompts when one is given and makes its own otherwise.
 */
#pragma once
// The main window. It owns the document for the whole run and wires window
// events to the editing logic; the work itself lives in the libraries below.
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>
#include <optional>

#include "core/document.h"
#include "language/ini_file.h"
#include "language/language_pack.h"
#include "settings/recent_files.h"
#include "tools/pointer_controller.h"
#include "tools/tool_modes.h"

class GridView;
class RealView;
class frmSize;
class Form4;
class Form2;
struct DialogContext;
class RealView;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QSettings;
class QDragEnterEvent;
class QDropEvent;
class QGroupBox;
class QPainter;

namespace gw::platform {
class UserPrompts;
}
namespace gw::iconfile {
struct Picture;
}
namespace gw::effects {
struct Region;
}

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // The settings the window is built with. Prompts given here are used in place of the window's
    // own; the window does not keep them in ownPrompts_.
    struct Options {
        QString commandLine;                       // the arguments after the program name, joined
        gw::platform::UserPrompts* prompts = nullptr;  // message boxes; the real ones when null
        // When false, Form_Load skips the check of the primary display's size and depth.
        bool checkDisplay = true;
    };
    explicit Form1(Options options, QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up after construction; false when the program must end (display check).
    bool Form_Load();

    // --- the image and grid
    gw::core::Document& document() { return doc_; }
    // Redraws from doc_. When Resize_it reports a change, the size read-out and the frame are
    // updated first. Then the grid and the actual-size view are shown, and the outline colour is
    // stored on the actual-size view's parent panel.
    void MyPaint();
    // Resizes through the document, then rewrites the size read-out and places the frame; it does
    // not redraw.
    void RESIZE_PIX();
    // Takes an undo snapshot, then refreshes the edit states.
    void PushUndo();
    // Does nothing when the document has nothing to undo. Otherwise it resizes, redraws and
    // refreshes the edit states, in that order; DoRedo works the same way.
    void DoUndo();
    void DoRedo();

    // --- files
    bool AskSaveChanges();
    void OPEN_FILE(const QString& path);
    void EXTRACT_FILE(const QString& path);
    void mnuOpen_Click();
    void mnuSave_Click();        // Save As
    void mnuNormalSave_Click();  // Save
    void dropFile(const QString& path);
    void mnuHelpContent_Click();
    void mnuNew_Click();
    void mnuSize_Click();
    void mnuHelpAbout_Click();
    frmSize* sizeDialog();
    Form4* textDialog();
    void mnuAssoc_Click();
    void ClearUndo();
    // Starts at 8.
    int SaveBitDepth() const { return SaveBitDepth_; }
    void mnuExit_Click();
    QString currentPath() const { return currentPath_; }
    void setCurrentPath(const QString& path);  // empty: never saved
    const QString& commandFile() const { return commandFile_; }
    // The file the last OPEN_FILE or EXTRACT_FILE was asked for (tests read it).
    QString lastOpenRequest() const { return lastOpenRequest_; }
    QString lastExtractRequest() const { return lastExtractRequest_; }

    // --- commands
    void MnuEditOpts_Click(int index);
    void EnableSkinButt(const QString& name, bool enabled);
    void skinButtonClicked(const QString& name);
    void updateEditStates();
    QToolButton* skinButton(const QString& name) const;

    // --- language
    void Load_Language();
    void setLanguage(const QString& name);
    const gw::language::Messages& messages() const { return messages_; }
    // Converts messages_[index]; the index must be one the loaded messages hold.
    QString message(int index) const;
    const QString& languageName() const { return LanguageName_; }
    void LoadRecnetFiles();
    void AddRecentFile(const QString& path);

    // --- tools (the tool box, the keys, the grid's pointer handlers)
    const gw::tools::ToolModes& modes() const { return modes_; }
    void selectTool(gw::tools::Tool tool);
    void cmdPencil_Click() { selectTool(gw::tools::Tool::Pencil); }
    void cmdErase_Click() { selectTool(gw::tools::Tool::Eraser); }
    void cmdLine_Click() { selectTool(gw::tools::Tool::Line); }
    void cmdFlood_Click() { selectTool(gw::tools::Tool::FloodFill); }
    void cmdCircleDraw_Click() { selectTool(gw::tools::Tool::Ellipse); }
    void cmdFillCircleDraw_Click() { selectTool(gw::tools::Tool::FilledEllipse); }
    void cmdFillBox_Click() { selectTool(gw::tools::Tool::FilledRectangle); }
    void cmdRect_Click() { selectTool(gw::tools::Tool::Rectangle); }
    void cmdText_Click() { selectTool(gw::tools::Tool::Text); }
    void cmdRegion_Click() { selectTool(gw::tools::Tool::Region); }
    void cmdPicker_Click() { selectTool(gw::tools::Tool::Picker); }
    void cmdChanger_Click() { selectTool(gw::tools::Tool::Changer); }
    void setSwitchesFalse();
    void ShowCur(QToolButton* button);
    int BrushRadius() const;
    // The key table; `key` is the letter 'A'..'Z' or a key constant of tools/hot_keys.h.
    bool HotKeys(int key, int shift);
    void gridPress(int x, int y, int button, int shift);
    void gridMove(int x, int y, int buttons, int shift);
    void gridRelease(int x, int y, int button, int shift);

    // --- colours
    gw::core::Color leftColor() const;
    gw::core::Color rightColor() const;
    // Button value 1 sets the left colour, any other the right one.
    void setButtonColor(int button, gw::core::Color color);
    void cmdMore_Click(int button);  // 0: activated without a mouse press
    void cmdChangeTC_Click();
    void showColorReadout(long long value);

    // --- effects
    void mnuHorz_Click();
    void mnuVert_Click();
    void mnuRotateLeft_Click();
    void mnuRotateRight_Click();
    void cmdMoveU_Click();
    void cmdMoveD_Click();
    void cmdMoveL_Click();
    void cmdMoveR_Click();
    void cmdGray_Click();
    void cmdInverse_Click();
    void cmdBlur_Click();
    void cmdSharp_Click();

    GridView* grid() const { return picContainer_; }
    RealView* real() const { return picReal_; }

protected:
    // Accepts the close only when closeSteps does not report a cancel.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildUi();
    void buildMenus();
    QFrame* buildToolBar();
    QFrame* buildToolBox();
    QWidget* buildSidePanel();
    QWidget* buildStatusPanel();
    QWidget* buildHiddenControls();
    QAction* addAction(QMenu* menu, const char* name, const QKeySequence& shortcut = {});
    void addSeparator(QMenu* menu, const char* name);
    QToolButton* addSkinButton(QWidget* panel, const char* name);

    void processCommandLine();
    void applyLanguageTexts();
    void refreshLiveTexts();
    void applyRecentFiles(const gw::settings::RecentFilesMenu& menu);
    void writeSizeReadout();
    void placeFrame();
    void loadSkin();
    bool closeSteps();  // false when the user cancelled
    void deleteTempIcon();
    void closeOtherWindows();
    // Returns Options.prompts when it is set; otherwise a QtUserPrompts made on first use and kept
    // in ownPrompts_.
    gw::platform::UserPrompts& prompts();
    void wireTools();
    void wirePalette();
    void wireEffects();
    void wireFiles();
    void wireHelp();
    void wireDialogs();
    void wireAnimatedCursors();
    void wireEdit();
    bool backgroundEvent(QObject* watched, QEvent* event);
    DialogContext dialogContext();
    void placeText(const gw::tools::TextRequest& request);
    bool gridDropEvent(QEvent* event);
    bool importPicture(const QString& path, const gw::iconfile::Picture& picture);
    bool writeFile(const QString& path, const std::vector<std::uint8_t>& bytes);
    bool writeIcon(const QString& path);
    bool readBack(const QString& path, bool askSize);
    // The bit depth of the next icon Save As (the depth dialog); nothing on Cancel.
    std::optional<int> askIconDepth();
    // Writes a cursor at SaveBitDepth through the hot-spot dialog; false when
    // cancelled or failed.
    bool cursorRoute(const QString& target, bool askSize);
    void applyPointerResult(const gw::tools::PointerResult& result);
    void paintPreview(QPainter& painter) const;
    void updateColorBoxes();
    void writeTransparentLabel();
    bool paletteEvent(QObject* watched, QEvent* event);
    void finishEdit(bool modifies);
    void transformWhole(gw::core::Image (*transform)(const gw::core::Image&), bool modifies, bool hideBrush);
    void runFilter(void (*filter)(gw::core::Image&, const gw::effects::Region&, gw::core::Color),
                   bool hideBrush);

    Options options_;
    // Made only when Options.prompts is null, and only on the first call to prompts().
    std::unique_ptr<gw::platform::UserPrompts> ownPrompts_;
    gw::core::Document doc_;
    // The grid's drawn pixels: doc_.MyPaint fills them and the grid view shows them.
    gw::core::Image gridPixels_;
    // Loaded in Form_Load right after Load_Language, from the file named by LanguageFile_.
    gw::language::IniFile languageFile_;
    // Messages by number: 2 and 3 label the size read-out, 4 and 5 make the close question, and 10
    // names a never-saved image.
    gw::language::Messages messages_;
    QString LanguageName_;
    QString LanguageFile_;
    // Empty until a file is saved or opened; refreshLiveTexts shows message 10 in its place.
    QString currentPath_;
    QString commandFile_;
    QString lastOpenRequest_;
    QString lastExtractRequest_;
    bool exiting_ = false;
    int SaveBitDepth_ = 8;
    QString skinSheet_;
    frmSize* frmSize_ = nullptr;
    Form4* form4_ = nullptr;
    Form2* form2_ = nullptr;
    gw::tools::ToolModes modes_;
    // Its settings carry the brush radius, which Form_Load takes from cmbBW_.
    std::unique_ptr<gw::tools::PointerController> controller_;
    std::optional<gw::tools::ShapePreview> preview_;
    bool transparentChanged_ = false;
    QGroupBox* frameBW_ = nullptr;
    QWidget* shSelx_[2] = {};

    GridView* picContainer_ = nullptr;
    RealView* picReal_ = nullptr;
    QFrame* Shape3_ = nullptr;
    // Written by writeSizeReadout as " <message 2> =width ; <message 3> = height"; a 32 by 32
    // image gives =32 and = 32.
    QLineEdit* lblD_ = nullptr;
    QLabel* lblPath_ = nullptr;
    QLabel* txtTitle_ = nullptr;
    QComboBox* LstLang_ = nullptr;
    // Index 0 is brush width 1, chosen in Form_Load.
    QComboBox* cmbBW_ = nullptr;
    QFrame* toolBar_ = nullptr;
    QFrame* toolBox_ = nullptr;
    // Skin buttons by name; Form_Load disables Cut, Copy, Paste and Delete by these names at
    // start-up and then clicks Pencil.
    QHash<QString, QToolButton*> skinButtons_;
    QAction* editOpts_[10] = {};
    QAction* recentFiles_[6] = {};
    QMenu* mnuEdit_ = nullptr;
    QMenu* mnuPopUp_ = nullptr;
};
