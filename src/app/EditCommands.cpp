#include "app/EditCommands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include "app/CommandTable.h"
#include "tools/edit_session.h"

namespace {

bool ClipboardHasImage() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasImage();
}

QAction* Item(const CommandTable& commands, int index) {
    return commands.action(QStringLiteral("MnuEditOpts_%1").arg(index));
}

}  // namespace

EditCommands::EditCommands(gw::tools::EditSession& session, CommandTable& commands, QObject* parent)
    : QObject(parent), session_(session), commands_(commands) {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &EditCommands::refreshClipboard);
    if (QMenu* menu = commands_.menu(QStringLiteral("MnuEdit")))
        connect(menu, &QMenu::aboutToShow, this, &EditCommands::refreshClipboard);
    session_.addListener([this](unsigned changes) {
        if (changes & gw::tools::kHistoryChanged) updateStates();
        // Choosing the region tool starts without a selection.
        if ((changes & gw::tools::kToolChanged) && session_.tools().modes().active() == gw::tools::Tool::Region)
            for (const char* name : {"Cut", "Copy", "Delete"}) commands_.setButtonEnabled(QLatin1String(name), false);
    });
}

void EditCommands::undo() { session_.undo(); }
void EditCommands::redo() { session_.redo(); }

// The clipboard steps come with the region tool's selection.
void EditCommands::cut() {}
void EditCommands::copy() {}
void EditCommands::paste() {}
void EditCommands::deleteSelection() {}

void EditCommands::clearClipboard() {
    QGuiApplication::clipboard()->clear();
    refreshClipboard();
}

void EditCommands::cancelSelection() { session_.cancelSelection(); }

void EditCommands::updateStates() {
    const bool selection = false;  // the region tool sets this once it exists
    const bool paste = clipboardHasImage_;
    Item(commands_, 0)->setEnabled(session_.document().history().canUndo());
    Item(commands_, 1)->setEnabled(session_.document().history().canRedo());
    for (int i : {3, 4, 7, 9}) Item(commands_, i)->setEnabled(selection);
    Item(commands_, 5)->setEnabled(paste);
    Item(commands_, 8)->setEnabled(paste);
    const char* buttons[] = {"Undo", "Redo", nullptr, "Cut", "Copy", "Paste", nullptr, "Delete"};
    for (int i = 0; i < 8; ++i)
        if (buttons[i]) commands_.setButtonEnabled(QLatin1String(buttons[i]), Item(commands_, i)->isEnabled());
}

void EditCommands::refreshClipboard() {
    clipboardHasImage_ = ClipboardHasImage();
    updateStates();
}

void EditCommands::updatePasteButton() {
    clipboardHasImage_ = ClipboardHasImage();
    commands_.setButtonEnabled(QStringLiteral("Paste"), clipboardHasImage_);
}
