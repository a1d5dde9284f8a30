/*
 * The icon of a chosen or requested file is read by the inFile reader as background work. When
 * that finds none, the desktop icon is taken on the GUI thread, and the result becomes the
 * session's image. extract asks the save question, shows the dialog and starts the extraction in
 * the session before the read begins. extractFile keeps one waiting path while a read runs and
 * starts it once that read ends.
 */
#include "app/ExtractCommand.h"

#include <QApplication>
#include <QWidget>
#include <utility>

#include "app/AppSettings.h"
#include "app/CommandTable.h"
#include "platform/file_icon.h"
#include "platform/native_path.h"
#include "platform/user_prompts.h"
#include "tools/edit_session.h"
#include "tools/icon_extraction.h"

namespace {

const QStringList kExtractFilters = {QStringLiteral("All Files (*)")};

std::optional<gw::iconfile::Picture> IconInFile(const QString& path) {
    auto icon = gw::platform::IconInFile(path, gw::tools::kExtractedIconSide);
    if (!icon) return std::nullopt;
    return std::move(icon->picture);
}

gw::iconfile::Picture DesktopIcon(const QString& path) {
    return gw::platform::DesktopIconOf(path, gw::tools::kExtractedIconSide).picture;
}

}  // namespace

ExtractCommand::ExtractCommand(gw::tools::EditSession& session, gw::platform::UserPrompts& prompts,
                               CommandTable& commands, SaveQuestion askSaveChanges, QWidget* window, IconSources icons)
    : QObject(window), session_(session), prompts_(prompts), commands_(commands),
      askSaveChanges_(std::move(askSaveChanges)), window_(window), icons_(std::move(icons)), work_(this) {
    // Sources the caller leaves empty fall back to the platform readers above, so after
    // construction both functions are set.
    if (!icons_.inFile) icons_.inFile = &IconInFile;
    if (!icons_.desktop) icons_.desktop = &DesktopIcon;
}

void ExtractCommand::extract() {
    if (work_.busy()) return;
    if (askSaveChanges_ && !askSaveChanges_()) return;
    AppSettings settings;
    const auto start = settings.table().dialogStart(gw::settings::FileDialog::Extract);
    const auto chosen = prompts_.openFile(window_, start ? gw::platform::PathFromBytes(start->folder) : QString(),
                                          kExtractFilters, start ? start->filterIndex : 1);
    // Nothing is given up before a file has been chosen.
    if (!chosen) return;
    settings.table().rememberDialog(gw::settings::FileDialog::Extract, gw::platform::BytesFromPath(chosen->path),
                                    chosen->filterIndex);
    // The session's extraction starts only after a file was chosen and its folder and filter were
    // remembered, so cancelling leaves the session untouched.
    gw::tools::StartExtraction(session_);
    extractFile(chosen->path);
}

void ExtractCommand::extractFile(const QString& path) {
    if (work_.busy()) {
        // Only the latest waiting path is kept: a second request while busy overwrites the first.
        waiting_ = path;
        return;
    }
    // The reader is copied into the work, which holds nothing of this part's.
    work_.run<std::optional<gw::iconfile::Picture>>(
        [read = icons_.inFile, path] { return read(path); },
        [this, path](const std::optional<gw::iconfile::Picture>& icon) {
            takeIcon(path, icon ? *icon : icons_.desktop(path));
            // exchange empties the waiting path before it is extracted, so the same file is not
            // read twice.
            if (!waiting_.isEmpty()) extractFile(std::exchange(waiting_, QString()));
        });
}

void ExtractCommand::takeIcon(const QString& path, const gw::iconfile::Picture& icon) {
    gw::tools::TakeExtractedIcon(session_, icon, gw::platform::BytesFromPath(path));
    // The Undo button stays off after an extraction, even on top of a history.
    commands_.setButtonEnabled(QStringLiteral("Undo"), false);
    emit fileUsed(path);
}
