#include "app/EditCommands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "app/CommandTable.h"
#include "language/ini_file.h"
#include "platform/user_prompts.h"
#include "tools/edit_session.h"
#include "tools/edit_states.h"

namespace {

QAction* Item(const CommandTable& commands, int index) {
    return commands.action(QStringLiteral("MnuEditOpts_%1").arg(index));
}

}  // namespace

EditCommands::EditCommands(gw::tools::EditSession& session, CommandTable& commands, DialogContext dialogs,
                           QWidget* window)
    : QObject(window), session_(session), commands_(commands), dialogs_(dialogs), import_(std::move(dialogs), window) {
    // The clipboard is first asked once the window is on screen (asking may
    // wait on another program): see MainWindow::afterFirstPaint.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { followClipboard(); });
    if (QMenu* menu = commands_.menu(QStringLiteral("MnuEdit")))
        connect(menu, &QMenu::aboutToShow, this, [this] { updateStates(); });
    session_.addListener([this](unsigned changes) { updateStates((changes & gw::tools::kHistoryChanged) != 0); });
}

void EditCommands::undo() { session_.undo(); }
void EditCommands::redo() { session_.redo(); }

void EditCommands::selectAll() { session_.selectAll(); }

void EditCommands::cut() {
    session_.cut(clipboard_);
    followClipboard();
}

void EditCommands::copy() {
    session_.copy(clipboard_);
    followClipboard();
}

void EditCommands::paste() {
    session_.paste(clipboard_, import_.fitterForPaste(session_.document().transparentColor()));
    if (clipboard_.lastPictureTooLarge()) tellPasteTooLarge();
}

void EditCommands::tellPasteTooLarge() {
    gw::platform::QtUserPrompts ownPrompts;
    gw::platform::UserPrompts& prompts = dialogs_.prompts != nullptr ? *dialogs_.prompts : ownPrompts;
    const QString text = QString::fromStdString(dialogs_.words().value("Texts", "PasteTooLarge", ""));
    prompts.warn(qobject_cast<QWidget*>(parent()), text, dialogs_.message(14));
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
    for (int i : {0, 1, 3, 4, 5, 7, 8, 9}) Item(commands_, i)->setEnabled(states.item(i));
    const char* buttons[] = {"Undo", "Redo", nullptr, "Cut", "Copy", "Paste", nullptr, "Delete"};
    for (int i = historyButtons ? 0 : 2; i < 8; ++i)
        if (buttons[i]) commands_.setButtonEnabled(QLatin1String(buttons[i]), states.item(i));
}

void EditCommands::followClipboard() {
    clipboardHasPicture_ = clipboard_.hasPicture();
    updateStates(false);
}
