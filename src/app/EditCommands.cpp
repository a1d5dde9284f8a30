/*
 * Forwards each Edit command to the edit session and its clipboard, and keeps the Edit menu items
 * and tool buttons enabled to match. updateStates computes EditStates from the history, the
 * selection and the cached clipboardHasPicture_, then walks kEditItems to set each item and
 * button. It runs when the Edit menu opens, when the session reports a change, and through
 * followClipboard, which first rereads the clipboard.
 */
#include "app/EditCommands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <iterator>

#include "app/CommandTable.h"
#include "core/message_numbers.h"
#include "language/ini_file.h"
#include "platform/user_prompts.h"
#include "tools/edit_session.h"
#include "tools/edit_states.h"

namespace {

// The Edit menu's items (by objectName) and tool buttons, each with the
// state that enables it; the history's two come first.
struct EditItem {
    const char* item;
    const char* button;  // nullptr: no tool button
    // Points to the EditStates field whose value enables this entry.
    bool gw::tools::EditStates::*enabled;
};
constexpr EditItem kEditItems[] = {
    {"MnuEditOpts_0", "Undo", &gw::tools::EditStates::undo},
    {"MnuEditOpts_1", "Redo", &gw::tools::EditStates::redo},
    {"MnuEditOpts_3", "Cut", &gw::tools::EditStates::cut},
    {"MnuEditOpts_4", "Copy", &gw::tools::EditStates::copy},
    {"MnuEditOpts_5", "Paste", &gw::tools::EditStates::paste},
    {"MnuEditOpts_7", "Delete", &gw::tools::EditStates::deleteSelection},
    {"MnuEditOpts_8", nullptr, &gw::tools::EditStates::clearClipboard},
    {"MnuEditOpts_9", nullptr, &gw::tools::EditStates::cancelSelect},
};
// The first two entries, Undo and Redo, whose buttons change only when the history did.
constexpr int kHistoryItems = 2;

}  // namespace

EditCommands::EditCommands(gw::tools::EditSession& session, CommandTable& commands, DialogContext dialogs,
                           QWidget* window)
    : QObject(window), session_(session), commands_(commands), dialogs_(dialogs), import_(std::move(dialogs), window) {
    // The clipboard is first asked once the window is on screen (asking may
    // wait on another program): see MainWindow::afterFirstPaint.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { followClipboard(); });
    if (QMenu* menu = commands_.menu(QStringLiteral("MnuEdit")))
        connect(menu, &QMenu::aboutToShow, this, [this] { updateStates(); });
    // Only a change carrying kHistoryChanged updates the Undo and Redo buttons; their menu items
    // are updated on every change.
    session_.addListener([this](unsigned changes) { updateStates((changes & gw::tools::kHistoryChanged) != 0); });
}

void EditCommands::undo() { session_.undo(); }
void EditCommands::redo() { session_.redo(); }

void EditCommands::selectAll() { session_.selectAll(); }

void EditCommands::cut() {
    session_.cut(clipboard_);
    // Rereads the clipboard at once, so Paste is enabled without waiting for dataChanged.
    followClipboard();
}

void EditCommands::copy() {
    session_.copy(clipboard_);
    followClipboard();
}

void EditCommands::paste() {
    // The document's transparent colour goes to the fitter used for the pasted picture.
    session_.paste(clipboard_, import_.fitterForPaste(session_.document().transparentColor()));
    if (clipboard_.lastPictureTooLarge()) tellPasteTooLarge();
}

void EditCommands::tellPasteTooLarge() {
    gw::platform::QtUserPrompts ownPrompts;
    gw::platform::UserPrompts& prompts = dialogs_.prompts != nullptr ? *dialogs_.prompts : ownPrompts;
    const QString text = QString::fromStdString(dialogs_.words().value("Texts", "PasteTooLarge", ""));
    // The warning's parent is this object's parent, the window given to the constructor.
    prompts.warn(qobject_cast<QWidget*>(parent()), text, dialogs_.message(gw::core::kMessagePictureTooLargeTitle));
}

void EditCommands::deleteSelection() {
    session_.deleteSelection();
}

void EditCommands::clearClipboard() {
    (void)clipboard_.clear();  // a clipboard that stays full shows as such: Paste stays on
    followClipboard();
}

void EditCommands::cancelSelection() { session_.cancelSelection(); }

void EditCommands::restartSelection() { session_.restartSelection(); }

void EditCommands::updateStates(bool historyButtons) {
    const gw::tools::EditStates states = gw::tools::ComputeEditStates(
        session_.document().history(), session_.tools().selection(), clipboardHasPicture_);
    for (int i = 0; i < static_cast<int>(std::size(kEditItems)); ++i) {
        const EditItem& e = kEditItems[i];
        // Every listed item must already exist in the command table, built by buildMenus. Example:
        // with historyButtons false and i = 1 (Redo), only the menu item is set, while i = 2 (Cut)
        // sets its button too.
        commands_.action(QLatin1String(e.item))->setEnabled(states.*e.enabled);
        if (e.button && (historyButtons || i >= kHistoryItems))
            commands_.setButtonEnabled(QLatin1String(e.button), states.*e.enabled);
    }
}

void EditCommands::followClipboard() {
    clipboardHasPicture_ = clipboard_.hasPicture();
    // False: a clipboard change leaves the Undo and Redo buttons as they were.
    updateStates(false);
}
