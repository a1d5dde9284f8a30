#pragma once
// File > Extract (Ctrl+E) and the extraction itself: the icon the desktop
// shows for any file becomes the image being edited, as a new 32 x 32 icon.
// Dropped files and the command-line file reach it through FileCommands,
// which decides by the file's type what is opened and what is extracted.
#include <QObject>
#include <QString>
#include <functional>

#include "iconfile/picture.h"

class CommandTable;
class QWidget;

namespace gw::platform {
class UserPrompts;
}
namespace gw::tools {
class EditSession;
}

class ExtractCommand : public QObject {
    Q_OBJECT
public:
    // The question before unsaved changes are dropped; false when the user cancelled.
    using SaveQuestion = std::function<bool()>;
    // The display icon of a file (the platform's by default).
    using IconSource = std::function<gw::iconfile::Picture(const QString& path)>;

    ExtractCommand(gw::tools::EditSession& session, gw::platform::UserPrompts& prompts, CommandTable& commands,
                   SaveQuestion askSaveChanges, QWidget* window, IconSource icons = {});

    // File > Extract: the save question, then a file dialog over all files.
    // Cancelling either changes nothing; once a file is chosen the history
    // starts afresh with its icon.
    void extract();
    // Takes the icon of the file at `path` on top of the history. A file
    // without an icon still becomes the current file, its image all
    // transparent colour.
    void extractFile(const QString& path);

signals:
    // The file's icon was taken: the file goes on top of the recent files.
    void fileUsed(const QString& path);

private:
    gw::tools::EditSession& session_;
    gw::platform::UserPrompts& prompts_;
    CommandTable& commands_;
    SaveQuestion askSaveChanges_;
    QWidget* window_;
    IconSource icons_;
};
