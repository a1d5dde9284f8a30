#pragma once
// The Animated Cursor menu (the writer and the viewer) and File > Export as
// Linux Pointer. The dialogs are made afresh for each use: the writer starts
// with an empty frame list and a preview box of the icon's size.
#include <QObject>
#include <QString>
#include <memory>

#include "anicursor/xcursor_family.h"
#include "app/LocalizedDialog.h"

class QTemporaryDir;

namespace gw::tools {
class EditSession;
}

class AnimatedCursorCommands : public QObject {
    Q_OBJECT
public:
    AnimatedCursorCommands(const gw::tools::EditSession& session, DialogContext dialogs, QWidget* window);
    ~AnimatedCursorCommands() override;

    // Animated Cursor > Create: the writer dialog, modal.
    void createAnimatedCursor();
    // Animated Cursor > View: the viewer dialog, modal.
    void viewAnimatedCursor();
    // File > Export as Linux Pointer: the image being edited as an Xcursor file.
    void exportLinuxPointer();
    // An animated pointer was opened: once the window is back in its loop,
    // asks whether its frames of the size shown (`steps`) go to the writer,
    // and opens the writer with them (as cursor files in a per-user
    // temporary folder, removed at exit) on Yes.
    void offerFrames(const QString& path, gw::anicursor::XcursorSizeSteps steps);
    // The writer with `steps` as its frames, without a question.
    void buildFromSteps(const gw::anicursor::XcursorSizeSteps& steps);

private:
    std::unique_ptr<QTemporaryDir> stepFolders_;
    int stepSets_ = 0;
    const gw::tools::EditSession& session_;
    DialogContext dialogs_;
    QWidget* window_;
};
