#pragma once
// The file commands: New, Open, Save and Save As (with the cursor route
// through the hot-spot dialog), the question before unsaved changes are
// dropped, dropped files, recent files and the file named on a command line
// (at start-up or by a later start). The document steps are the session's;
// this part asks, reports and writes.
//
// Paths are QStrings in the form of platform/native_path.h: a name that is
// not UTF-8 keeps its bytes, and they are what is opened and written.
#include <QByteArray>
#include <QList>
#include <QObject>

#include "anicursor/xcursor_family.h"
#include <functional>
#include <QString>
#include <cstdint>
#include <vector>

#include "app/LocalizedDialog.h"
#include "iconfile/byte_io.h"
#include "tools/replace_guard.h"

class LanguageTexts;
class SaveDepthDialog;

namespace gw::core {
struct Error;
}
namespace gw::iconfile {
struct Picture;
enum class PictureFormat;
}
namespace gw::language {
enum class FileAction;
}
namespace gw::platform {
class UserPrompts;
}
namespace gw::tools {
class EditSession;
enum class HistoryStart;
enum class SaveFormat;
}

class FileCommands : public QObject {
    Q_OBJECT
public:
    FileCommands(gw::tools::EditSession& session, gw::platform::UserPrompts& prompts, const LanguageTexts& texts,
                 DialogContext dialogs, QWidget* window);

    // Every step that drops the image (New, Open, Extract, a recent file, a
    // dropped file, a file handed over by a later start) asks this first.
    // With unsaved changes it asks message 24 (title message 25); Yes runs
    // Save As. True when the caller may go on: nothing unsaved, No, or Yes
    // and the image was saved. Cancel, and Yes followed by a cancelled or
    // failed Save As, give false: the image and its modified mark stay.
    bool askSaveChanges();
    void newImage();
    // The Open command: the save question, the file dialog, then the file
    // opens as the first step of a fresh history. Cancel anywhere, or a file
    // that does not open, keeps the history as it was.
    void open();
    // Opens an icon, cursor or picture file into the editor, on top of the
    // history, without a question; errors are reported and leave the image,
    // its path and its title as they were. True when the file was opened.
    bool openFile(const QString& path);
    // A recent-files entry: the save question, then opened (or its icon taken
    // again, for a file that is not a picture).
    void openRecent(const QString& path);
    // Takes over the icon of any other file: asks for it through extractRequested.
    void extractFile(const QString& path);
    // The file named on a command line such as "/open PATH", if any, without
    // a question (start-up). A relative path is taken from `workingDir`, or
    // from the current folder when that is empty.
    void openCommandLine(const QString& commandLine, const QString& workingDir = {});
    // A later start's working folder and arguments (as bytes): the file they
    // name opens by the command-line rules, after the save question. Waits
    // while a modal dialog is open.
    void openFromLaterStart(const QByteArray& workingDir, const QList<QByteArray>& arguments);
    // A file dropped on the window: the save question, then opened (or its
    // icon extracted) on top of the history.
    void drop(const QString& path);
    // True when the image was written (Save As on a cancel or failure gives false).
    bool save();
    bool saveAs();

    QString currentPath() const;
    // Called after an animated Linux pointer opened, with the steps of the
    // size the grid shows.
    using FramesOffer = std::function<void(const QString& path, gw::anicursor::XcursorSizeSteps steps)>;
    void setFramesOffer(FramesOffer offer) { framesOffer_ = std::move(offer); }
    // The files the last openFile and extractFile were asked for.
    QString lastOpenRequest() const { return lastOpenRequest_; }
    QString lastExtractRequest() const { return lastExtractRequest_; }

signals:
    // A file was opened or saved: it goes on top of the recent files.
    void fileUsed(const QString& path);
    // The icon of a file that is not opened as a picture is to be taken.
    void extractRequested(const QString& path);

private:
    enum class Go { Write, SaveAsInstead, Stop };
    void openRouted(const QString& path);
    bool openFileWith(const QString& path, gw::tools::HistoryStart start);
    // Opens an icon or cursor file of several images as a family; false
    // (nothing changed) for any other file, which opens as one picture.
    bool openFamily(const QString& path, gw::iconfile::ByteSpan bytes, gw::iconfile::PictureFormat format,
                    gw::tools::HistoryStart start);
    // Opens a Linux pointer (Xcursor) file as a cursor family, one image per size.
    bool openXcursor(const QString& path, gw::iconfile::ByteSpan bytes, gw::tools::HistoryStart start);
    Go confirmSave(const QString& path, gw::tools::StoredImages written);
    bool confirmAddedExtension(const QString& chosen, const QString& target);
    Go confirmLoss(const QString& path, int writtenDepth, gw::tools::SaveFormat format);
    // Before a bitmap or PNG picture is written of a family: which images it leaves out.
    Go confirmOneImage(const QString& path);
    // Save of a family: every image, each in its own stored form.
    bool saveFamily(const QString& path, gw::tools::SaveFormat format);
    bool writeFamily(const QString& path, gw::tools::SaveFormat format);
    bool writeFile(const QString& path, const std::vector<std::uint8_t>& bytes);
    bool writeIcon(const QString& path, int depth);
    bool writePng(const QString& path);
    bool readBack(const QString& path, bool askSize);
    bool writeCursor(const QString& target, bool askSize, int depth);
    void markSaved(const QString& path);
    void report(const QString& text);
    void reportFileError(gw::language::FileAction action, const QString& path, const gw::core::Error& error);
    QString notice(const char* key, const char* english) const;

    gw::tools::EditSession& session_;
    gw::platform::UserPrompts& prompts_;
    const LanguageTexts& texts_;
    DialogContext dialogs_;
    QWidget* window_;
    SaveDepthDialog* depthDialog_ = nullptr;
    gw::tools::ReplaceGuard replaceGuard_;
    QString lastOpenRequest_;
    QString lastExtractRequest_;
    FramesOffer framesOffer_;
};
