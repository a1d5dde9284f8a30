#pragma once
// The file commands: New, Open, Save and Save As (with the cursor route
// through the hot-spot dialog), the question before unsaved changes are
// dropped, dropped files and the file named on the command line. The document
// steps are the session's; this part asks, reports and writes.
#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

#include "app/LocalizedDialog.h"

class LanguageTexts;
class SaveDepthDialog;

namespace gw::iconfile {
struct Error;
struct Picture;
}
namespace gw::language {
enum class FileAction;
}
namespace gw::platform {
class UserPrompts;
}
namespace gw::tools {
class EditSession;
}

class FileCommands : public QObject {
    Q_OBJECT
public:
    FileCommands(gw::tools::EditSession& session, gw::platform::UserPrompts& prompts, const LanguageTexts& texts,
                 DialogContext dialogs, QWidget* window);

    // Asks whether to save unsaved changes (Yes saves through Save As); false
    // when the user cancelled.
    bool askSaveChanges();
    void newImage();
    // The Open command: the history goes, then the save question and the file dialog.
    void open();
    // Opens an icon, cursor or picture file into the editor; errors are reported.
    void openFile(const QString& path);
    // Takes over the icon of any other file (the extraction window is not
    // part of the editor yet: the request is noted).
    void extractFile(const QString& path);
    // The file named on a command line such as "/open PATH", if any.
    void openCommandLine(const QString& commandLine);
    // A file dropped on the window: opened without a question, on top of the history.
    void drop(const QString& path);
    void save();
    void saveAs();

    QString currentPath() const;
    // The files the last openFile and extractFile were asked for.
    QString lastOpenRequest() const { return lastOpenRequest_; }
    QString lastExtractRequest() const { return lastExtractRequest_; }

signals:
    // A file was opened or saved: it goes on top of the recent files.
    void fileUsed(const QString& path);

private:
    bool writeFile(const QString& path, const std::vector<std::uint8_t>& bytes);
    bool writeIcon(const QString& path);
    bool readBack(const QString& path, bool askSize);
    bool writeCursor(const QString& target, bool askSize);
    void refuseLargePicture(const QString& path, const gw::iconfile::Picture& picture);
    void report(const QString& text);
    void reportFileError(gw::language::FileAction action, const QString& path, const gw::iconfile::Error& error);

    gw::tools::EditSession& session_;
    gw::platform::UserPrompts& prompts_;
    const LanguageTexts& texts_;
    DialogContext dialogs_;
    QWidget* window_;
    SaveDepthDialog* depthDialog_ = nullptr;
    QString lastOpenRequest_;
    QString lastExtractRequest_;
};
