#include "app/ExtractCommand.h"

#include <QApplication>
#include <QWidget>

#include "app/AppSettings.h"
#include "app/BusyPointer.h"
#include "app/CommandTable.h"
#include "platform/file_icon.h"
#include "platform/native_path.h"
#include "platform/user_prompts.h"
#include "tools/edit_session.h"
#include "tools/icon_extraction.h"

namespace {

const QStringList kExtractFilters = {QStringLiteral("All Files (*)")};

gw::iconfile::Picture PlatformIcon(const QString& path) {
    return gw::platform::DisplayIconOf(path, gw::tools::kExtractedIconSide).picture;
}

}  // namespace

ExtractCommand::ExtractCommand(gw::tools::EditSession& session, gw::platform::UserPrompts& prompts,
                               CommandTable& commands, SaveQuestion askSaveChanges, QWidget* window, IconSource icons)
    : QObject(window), session_(session), prompts_(prompts), commands_(commands),
      askSaveChanges_(std::move(askSaveChanges)), window_(window),
      icons_(icons ? std::move(icons) : IconSource(&PlatformIcon)) {}

void ExtractCommand::extract() {
    if (askSaveChanges_ && !askSaveChanges_()) return;
    AppSettings settings;
    const auto start = settings.table().dialogStart(gw::settings::FileDialog::Extract);
    const auto chosen = prompts_.openFile(window_, start ? gw::platform::PathFromBytes(start->folder) : QString(),
                                          kExtractFilters, start ? start->filterIndex : 1);
    // Nothing is given up before a file has been chosen.
    if (!chosen) return;
    settings.table().rememberDialog(gw::settings::FileDialog::Extract, gw::platform::BytesFromPath(chosen->path),
                                    chosen->filterIndex);
    gw::tools::StartExtraction(session_);
    extractFile(chosen->path);
}

void ExtractCommand::extractFile(const QString& path) {
    {
        BusyPointer busy;
        const gw::iconfile::Picture icon = icons_(path);
        gw::tools::TakeExtractedIcon(session_, icon, gw::platform::BytesFromPath(path));
        // The Undo button stays off after an extraction, even on top of a history.
        commands_.setButtonEnabled(QStringLiteral("Undo"), false);
    }
    emit fileUsed(path);
}
