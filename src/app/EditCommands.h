#pragma once
// The Edit menu: Undo and Redo, the clipboard commands, Cancel Select, and
// the enabled state of its items and of the tool-bar buttons that mirror
// them. Cut, Copy, Paste and Delete wait for the region tool's selection.
#include <QObject>

class CommandTable;

namespace gw::tools {
class EditSession;
}

class EditCommands : public QObject {
    Q_OBJECT
public:
    EditCommands(gw::tools::EditSession& session, CommandTable& commands, QObject* parent = nullptr);

    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void clearClipboard();
    void cancelSelection();

    // The items and buttons follow the history, the selection and the
    // clipboard, so none looks enabled while its command would do nothing.
    void updateStates();
    // The Paste button follows the clipboard.
    void updatePasteButton();

private:
    gw::tools::EditSession& session_;
    CommandTable& commands_;
};
