// The main window's commands, declared once: every menu item and named tool
// button with its shortcut and what it does, and the key table's commands.
// A new command is a row here plus the part method it runs.
#include "app/AnimatedCursorCommands.h"
#include "app/Canvas.h"
#include "app/CommandTable.h"
#include "app/EditCommands.h"
#include "app/EffectsCommands.h"
#include "app/ExtractCommand.h"
#include "app/FileCommands.h"
#include "app/GridZoom.h"
#include "app/HelpCommands.h"
#include "app/IconSizeCommand.h"
#include "app/MainWindow.h"
#include "app/RecentFiles.h"
#include "core/zoom.h"
#include "tools/hot_keys.h"
#include "tools/tool_descriptors.h"

namespace {

// Builds a one-key shortcut with Control held; Qt joins the modifier flag and the key code with a
// bitwise OR, so Ctrl(Qt::Key_N) is the Ctrl+N sequence given to the New row below.
QKeySequence Ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }
// The same with Control and Shift held; Save As and Redo take such a sequence as their second key,
// so either key of the row's list runs the row.
QKeySequence CtrlShift(Qt::Key key) { return QKeySequence(Qt::CTRL | Qt::SHIFT | key); }

// The row a command of the key table runs: its tool button, or for Cancel
// Select its Edit item.
const char* RowOf(gw::tools::Command command) {
    using gw::tools::Command;
    // Each name returned here must equal the name of a row built in commandRows(), a skin button
    // name or a menu item's objectName, since runHotKey() hands it to commands_->run() to find the
    // row.
    switch (command) {
        case Command::Gray: return "Gray";
        case Command::Inverse: return "Inverse";
        case Command::Blur: return "Blur";
        case Command::Sharpen: return "Sharp";
        // Cancel Select has no tool button of its own, so the key reaches its Edit menu item,
        // which runs edit_->cancelSelection() just as Alt+Backspace does.
        case Command::CancelSelect: return "MnuEditOpts_9";
        // The four shift commands go to the MoveU, MoveD, MoveL and MoveR button rows, which call
        // the matching effects_ shift methods.
        case Command::ShiftUp: return "MoveU";
        case Command::ShiftDown: return "MoveD";
        case Command::ShiftLeft: return "MoveL";
        case Command::ShiftRight: return "MoveR";
    }
    // Reached for any command not listed above; the empty name is then what commands_->run()
    // receives.
    return "";
}

}  // namespace

// Each row gives the menu's objectName (nullptr for a button outside the menus), the item's
// objectName, its shortcuts, the skin button sharing the action, and the work. The constructor
// calls this before buildParts(), so files_, edit_ and the other part pointers are still null
// here; the lambdas capture this and read the members only when a row runs, after the parts exist.
std::vector<CommandRow> MainWindow::commandRows() {
    // Menu rows in menu order. A row without a command is shown disabled.
    // Where the desktop's usual key differs from the design's, it works too.
    std::vector<CommandRow> rows = {
        {"mnuFile", "mnuNew", Ctrl(Qt::Key_N), "New", [this] { files_->newImage(); }},
        {"mnuFile", "mnuOpen", Ctrl(Qt::Key_O), "Open", [this] { files_->open(); }},
        Separator("mnuFile", "sep7"),
        {"mnuFile", "mnuExtract", Ctrl(Qt::Key_E), nullptr, [this] { extract_->extract(); }},
        Separator("mnuFile", "sep1"),
        {"mnuFile", "mnuNormalSave", Ctrl(Qt::Key_S), "Save", [this] { files_->save(); }},
        {"mnuFile", "mnuSave", {Ctrl(Qt::Key_U), CtrlShift(Qt::Key_S)}, nullptr, [this] { files_->saveAs(); }},
        {"mnuFile", "mnuExportXcursor", {}, nullptr, [this] { animatedCursors_->exportLinuxPointer(); }},
        {"mnuFile", "mnuSize", Ctrl(Qt::Key_I), nullptr, [this] { iconSize_->ask(); }},
        Separator("mnuFile", "sep2"),
        {"mnuFile", "mnuRecentFiles_0", {}, nullptr, [this] { recent_->open(0); }},
        {"mnuFile", "mnuRecentFiles_1", {}, nullptr, [this] { recent_->open(1); }},
        {"mnuFile", "mnuRecentFiles_2", {}, nullptr, [this] { recent_->open(2); }},
        {"mnuFile", "mnuRecentFiles_3", {}, nullptr, [this] { recent_->open(3); }},
        {"mnuFile", "mnuRecentFiles_4", {}, nullptr, [this] { recent_->open(4); }},
        {"mnuFile", "mnuRecentFiles_5", {}, nullptr, [this] { recent_->open(5); }},
        {"mnuFile", "mnuRecentClear", {}, nullptr, [this] { recent_->clear(); }},
        Separator("mnuFile", "sep"),
        {"mnuFile", "mnuAssoc", {}, nullptr, [this] { help_->associateIcoFiles(); }},
        Separator("mnuFile", "sep5"),
        {"mnuFile", "mnuExit", Ctrl(Qt::Key_Q), nullptr, [this] { close(); }},

        {"MnuEdit", "MnuEditOpts_0", Ctrl(Qt::Key_Z), "Undo", [this] { edit_->undo(); }},
        {"MnuEdit", "MnuEditOpts_1", {Ctrl(Qt::Key_Y), CtrlShift(Qt::Key_Z)}, "Redo", [this] { edit_->redo(); }},
        Separator("MnuEdit", "MnuEditOpts_2"),
        {"MnuEdit", "MnuEditOpts_3", Ctrl(Qt::Key_X), "Cut", [this] { edit_->cut(); }},
        {"MnuEdit", "MnuEditOpts_4", Ctrl(Qt::Key_C), "Copy", [this] { edit_->copy(); }},
        {"MnuEdit", "MnuEditOpts_5", Ctrl(Qt::Key_V), "Paste", [this] { edit_->paste(); }},
        Separator("MnuEdit", "MnuEditOpts_6"),
        {"MnuEdit", "MnuEditOpts_7", QKeySequence(Qt::Key_Delete), "Delete", [this] { edit_->deleteSelection(); }},
        {"MnuEdit", "MnuEditOpts_8", QKeySequence(Qt::SHIFT | Qt::Key_Delete), nullptr, [this] { edit_->clearClipboard(); }},
        {"MnuEdit", "MnuEditOpts_9", QKeySequence(Qt::ALT | Qt::Key_Backspace), nullptr, [this] { edit_->cancelSelection(); }},
        {"MnuEdit", "mnuSelectAll", Ctrl(Qt::Key_A), nullptr, [this] { edit_->selectAll(); }},

        {"nmuEffects", "mnuHorz", QKeySequence(Qt::Key_F5), nullptr, [this] { effects_->flipHorizontal(); }},
        {"nmuEffects", "mnuVert", QKeySequence(Qt::Key_F6), nullptr, [this] { effects_->flipVertical(); }},
        {"nmuEffects", "mnuRotateLeft", QKeySequence(Qt::Key_F7), nullptr, [this] { effects_->rotateLeft(); }},
        {"nmuEffects", "mnuRotateRight", QKeySequence(Qt::Key_F8), nullptr, [this] { effects_->rotateRight(); }},

        {"mnuView", "mnuZoomIn", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, nullptr,
         [this] { canvas_->zoom()->step(+1); }},
        {"mnuView", "mnuZoomOut", Ctrl(Qt::Key_Minus), nullptr, [this] { canvas_->zoom()->step(-1); }},
        {"mnuView", "mnuZoomFit", {}, nullptr, [this] { canvas_->zoom()->setZoom(gw::core::kZoomFit); }},
        Separator("mnuView", "sep8"),
        {"mnuView", "mnuKeyAsChecker", {}, nullptr, [this] { showKeyAsChecker(); }},

        {"mnuOther", "mnuAni", Ctrl(Qt::Key_R), nullptr, [this] { animatedCursors_->createAnimatedCursor(); }},
        {"mnuOther", "nmuAni", Ctrl(Qt::Key_W), nullptr, [this] { animatedCursors_->viewAnimatedCursor(); }},

        {"mnuHelp", "mnuHelpContent", QKeySequence(Qt::Key_F1), "Help", [this] { help_->openContents(); }},
        {"mnuHelp", "mnuHelpAbout", {}, nullptr, [this] { help_->showAbout(); }},

        // The grid's context menu for a selection.
        {"mnuPopUp", "mnuPopCut", {}, nullptr, [this] { edit_->cut(); }},
        {"mnuPopUp", "mnuPopCopy", {}, nullptr, [this] { edit_->copy(); }},
        {"mnuPopUp", "mnuPopPaste", {}, nullptr, [this] { edit_->paste(); }},
        Separator("mnuPopUp", "sep6"),
        {"mnuPopUp", "mnuPopDelete", {}, nullptr, [this] { edit_->deleteSelection(); }},
        {"mnuPopUp", "mnuPopCancel", {}, nullptr, [this] { edit_->restartSelection(); }},

        // Tool-box buttons of their own.
        {nullptr, nullptr, {}, "Gray", [this] { effects_->gray(); }},
        {nullptr, nullptr, {}, "Inverse", [this] { effects_->inverse(); }},
        {nullptr, nullptr, {}, "Blur", [this] { effects_->blur(); }},
        {nullptr, nullptr, {}, "Sharp", [this] { effects_->sharpen(); }},
        {nullptr, nullptr, {}, "MoveU", [this] { effects_->shiftUp(); }},
        {nullptr, nullptr, {}, "MoveD", [this] { effects_->shiftDown(); }},
        {nullptr, nullptr, {}, "MoveL", [this] { effects_->shiftLeft(); }},
        {nullptr, nullptr, {}, "MoveR", [this] { effects_->shiftRight(); }},
    };
    // The tool buttons choose their tools.
    for (const gw::tools::ToolDescriptor& tool : gw::tools::ToolDescriptors())
        rows.push_back({nullptr, nullptr, {}, tool.skinButton, [this, id = tool.tool] { session_.tools().select(id); }});
    // The tool rows come after the fixed rows, one for each entry of ToolDescriptors(); each
    // lambda keeps its own tool id by value, so a button always selects the tool it was built for.
    return rows;
}

// Looks `key` and `shift` up in the hot-key table; eventFilter() calls it with the KeyCode() of a
// press, such as kKeyEscape for Esc or 'B' for the B key. A tool entry selects the tool directly;
// a command entry runs the same row as its button or menu item, so a key and a click do the same
// work.
bool MainWindow::runHotKey(int key, int shift) {
    const auto action = gw::tools::HotKeyFor(key, shift);
    // No entry for this key and shift: false lets eventFilter() pass the press on to the focus
    // widget.
    if (!action) return false;
    if (action->tool) {
        session_.tools().select(*action->tool);
    } else {
        // RowOf() gives a Latin-1 name, which is wrapped without copying for the lookup by name.
        commands_->run(QLatin1String(RowOf(*action->command)));
    }
    // True tells eventFilter() the key was used, and it returns true so the press goes no further.
    return true;
}
