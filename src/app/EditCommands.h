#pragma once
// The Edit menu: Undo and Redo, Select All, the clipboard commands of the
// region selection (Cut, Copy, Paste, Delete, Clear Clipboard), Cancel
// Select, and the enabled state of its items and of the tool-bar buttons that
// mirror them. The states follow every change of the history, the selection
// and the clipboard, so a command's shortcut works exactly while its item is
// enabled. A pasted picture larger than the icon goes through the import
// window first.
#include <QObject>

#include "app/LocalizedDialog.h"
#include "app/PictureImport.h"
#include "platform/clipboard_image.h"

class CommandTable;

namespace gw::tools {
class EditSession;
}

class EditCommands : public QObject {
    Q_OBJECT
public:
    EditCommands(gw::tools::EditSession& session, CommandTable& commands, DialogContext dialogs, QWidget* window);

    void undo();
    void redo();
    // The Region tool with the whole image selected.
    void selectAll();
    void cut();
    void copy();
    // The clipboard's picture floats at the grid's top left until it is
    // dragged and dropped; nothing happens without a picture, and a picture
    // too large to read is refused with a message.
    void paste();
    void deleteSelection();
    void clearClipboard();
    // Edit menu, Alt+Backspace and Esc: the frame and a floating picture go,
    // the tool stays.
    void cancelSelection();
    // The context menu's Cancel Select: selection mode starts again.
    void restartSelection();

    // The items and buttons follow the history, the selection and the
    // clipboard, so none looks enabled while its command would do nothing.
    // The Undo and Redo buttons follow only a change of the history or the
    // opening of the Edit menu (an extraction switches the Undo button off
    // on top of a history, until either happens).
    void updateStates(bool historyButtons = true);
    // Looks at the clipboard again; Paste and Clear Clipboard follow it.
    void followClipboard();

private:
    void tellPasteTooLarge();

    gw::tools::EditSession& session_;
    CommandTable& commands_;
    DialogContext dialogs_;
    PictureImport import_;
    gw::platform::DesktopClipboard clipboard_;
    bool clipboardHasPicture_ = false;
};
