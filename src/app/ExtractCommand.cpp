#include "app/ExtractCommand.h"

#include <QApplication>
#include <QStringList>

#include "core/command_line.h"
#include "iconfile/picture.h"
#include "platform/user_prompts.h"
#include "settings/app_settings.h"

namespace {

const QStringList kExtractFilters = {QStringLiteral("All Files (*)")};

}  // namespace

ExtractCommand::ExtractCommand(ExtractWindow& window, gw::platform::UserPrompts& prompts,
                               gw::settings::Settings& settings, QWidget* dialogParent, IconSource icons)
    : window_(window),
      prompts_(prompts),
      settings_(settings),
      dialogParent_(dialogParent),
      icons_(icons ? std::move(icons) : IconSource(&gw::platform::DisplayIconOf)) {}

void ExtractCommand::mnuExtract_Click() {
    if (!window_.AskSaveChanges()) return;
    const auto start = settings_.dialogStart(gw::settings::FileDialog::Extract);
    const auto chosen = prompts_.openFile(dialogParent_, start ? QString::fromStdString(start->folder) : QString(),
                                          kExtractFilters, start ? start->filterIndex : 1);
    // Nothing is given up before a file was chosen.
    if (!chosen) return;
    settings_.rememberDialog(gw::settings::FileDialog::Extract, chosen->path.toStdString(), chosen->filterIndex);
    window_.setImageModified(false);
    window_.PushUndo();
    window_.ClearUndo();
    window_.setSwitchesFalse();
    EXTRACT_FILE(chosen->path);
}

void ExtractCommand::EXTRACT_FILE(const QString& path) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const gw::platform::FileIcon icon = icons_(path, gw::platform::kExtractIconSide);
    // Transparent pixels take the transparent colour, as when opening.
    window_.showExtractedPicture(gw::iconfile::ComposeOver(icon.picture, window_.TransparentColor()));
    window_.PushUndo();
    window_.EnableSkinButt(QStringLiteral("Undo"), false);
    QApplication::restoreOverrideCursor();
    window_.setCurrentPath(QString::fromStdString(gw::core::IconPathFor(path.toStdString())));
    window_.cmdPencil_Click();
    window_.setImageModified(false);
    window_.AddRecentFile(path);
}

void ExtractCommand::dropFile(const QString& path) {
    if (!window_.AskSaveChanges()) return;
    EXTRACT_FILE(path);
    window_.setImageModified(false);
}
