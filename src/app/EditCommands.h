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
    // Asks the clipboard whether it holds a picture, then updates the items
    // and buttons. The clipboard is asked when it says it changed, when the
    // Edit menu opens and here; history changes use the last answer (asking
    // may wait on another program, so start-up asks only once the window is
    // on screen).
    void refreshClipboard();
    // The Paste button follows the clipboard.
    void updatePasteButton();

private:
    gw::tools::EditSession& session_;
    CommandTable& commands_;
    bool clipboardHasImage_ = false;
};
