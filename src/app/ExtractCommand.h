#pragma once
// File > Extract (Ctrl+E) and the extraction itself: the icon the desktop
// shows for any file becomes the image being edited, as a new 32 x 32 icon.
// Dropped files and the command-line file reach it through FileCommands,
// which decides by the file's type what is opened and what is extracted.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "app/BackgroundWork.h"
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
    // Where a file's icon comes from; the platform's display icon by default.
    struct IconSources {
        // The icon the file holds itself, read off the GUI thread: it may
        // read a large program and must not touch widgets or pixmaps.
        std::function<std::optional<gw::iconfile::Picture>(const QString& path)> inFile;
        // The desktop's icon for a file without one of its own (GUI thread).
        std::function<gw::iconfile::Picture(const QString& path)> desktop;
    };

    ExtractCommand(gw::tools::EditSession& session, gw::platform::UserPrompts& prompts, CommandTable& commands,
                   SaveQuestion askSaveChanges, QWidget* window, IconSources icons = {});

    // File > Extract: the save question, then a file dialog over all files.
    // Cancelling either changes nothing; once a file is chosen the history
    // starts afresh with its icon. Nothing is asked while an extraction runs.
    void extract();
    // Takes the icon of the file at `path` on top of the history. A file
    // without an icon still becomes the current file, its image all
    // transparent colour. The file is read off the GUI thread, the window
    // staying responsive, and the icon is taken once it has been read. A
    // request while an extraction runs waits for it (the last one only).
    void extractFile(const QString& path);
    bool busy() const { return work_.busy(); }

signals:
    // The file's icon was taken: the file goes on top of the recent files.
    void fileUsed(const QString& path);

private:
    void takeIcon(const QString& path, const gw::iconfile::Picture& icon);

    gw::tools::EditSession& session_;
    gw::platform::UserPrompts& prompts_;
    CommandTable& commands_;
    SaveQuestion askSaveChanges_;
    QWidget* window_;
    IconSources icons_;
    BackgroundWork work_;
    QString waiting_;  // the file asked for while another was read
};
