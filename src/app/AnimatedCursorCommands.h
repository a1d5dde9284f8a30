#pragma once
// The Animated Cursor menu (the writer and the viewer) and File > Export as
// Linux Pointer. The dialogs are made afresh for each use: the writer starts
// with an empty frame list and a preview box of the icon's size.
#include <QObject>

#include "app/LocalizedDialog.h"

namespace gw::tools {
class EditSession;
}

class AnimatedCursorCommands : public QObject {
    Q_OBJECT
public:
    AnimatedCursorCommands(const gw::tools::EditSession& session, DialogContext dialogs, QWidget* window);

    // Animated Cursor > Create: the writer dialog, modal.
    void createAnimatedCursor();
    // Animated Cursor > View: the viewer dialog, modal.
    void viewAnimatedCursor();
    // File > Export as Linux Pointer: the image being edited as an Xcursor file.
    void exportLinuxPointer();

private:
    const gw::tools::EditSession& session_;
    DialogContext dialogs_;
    QWidget* window_;
};
