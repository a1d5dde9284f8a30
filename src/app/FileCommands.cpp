#include "app/FileCommands.h"

#include <QApplication>
#include <QFileInfo>

#include "app/AppSettings.h"
#include "app/FileDialogFilters.h"
#include "app/HotSpotDialog.h"
#include "app/LanguageTexts.h"
#include "app/SaveDepthDialog.h"
#include "core/command_line.h"
#include "core/long_file_name.h"
#include "iconfile/atomic_write.h"
#include "iconfile/decode.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"
#include "platform/data_paths.h"
#include "platform/file_error_box.h"
#include "platform/user_prompts.h"
#include "tools/edit_session.h"
#include "tools/save_steps.h"

namespace {

// A busy pointer for the length of a scope.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};


QString FromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

FileCommands::FileCommands(gw::tools::EditSession& session, gw::platform::UserPrompts& prompts,
                           const LanguageTexts& texts, DialogContext dialogs, QWidget* window)
    : QObject(window), session_(session), prompts_(prompts), texts_(texts), dialogs_(std::move(dialogs)),
      window_(window) {}

QString FileCommands::currentPath() const { return FromStd(session_.currentPath()); }

void FileCommands::report(const QString& text) { prompts_.warn(window_, text, QStringLiteral("Glyphwright")); }

void FileCommands::reportFileError(gw::language::FileAction action, const QString& path,
                                   const gw::iconfile::Error& error) {
    gw::platform::ShowFileError(prompts_, window_, texts_.words(), action, path, error);
}

bool FileCommands::askSaveChanges() {
    if (!session_.document().modified) return true;
    const auto answer = prompts_.askYesNoCancel(window_, texts_.message(24), texts_.message(25));
    if (answer == gw::platform::Answer::Yes) saveAs();  // saved or not, the caller goes on
    return answer != gw::platform::Answer::Cancel;
}

void FileCommands::newImage() {
    if (!askSaveChanges()) return;
    session_.newImage();
}

void FileCommands::open() {
    // The history goes even when the command is then cancelled.
    session_.pushUndo();
    session_.clearUndo();
    if (!askSaveChanges()) return;
    AppSettings settings;
    const auto start = settings.table().dialogStart(gw::settings::FileDialog::Open);
    const auto chosen = prompts_.openFile(window_, start ? FromStd(start->folder) : QString(), OpenFilters(texts_),
                                          start ? start->filterIndex : 1);
    if (!chosen) return;
    settings.table().rememberDialog(gw::settings::FileDialog::Open, chosen->path.toStdString(), chosen->filterIndex);
    openFile(chosen->path);
}

void FileCommands::openFile(const QString& path) {
    lastOpenRequest_ = path;
    std::optional<BusyPointer> busy(std::in_place);
    auto picture = gw::iconfile::DecodePictureFile(path.toStdString());
    busy.reset();
    if (!picture) {
        reportFileError(gw::language::FileAction::Open, path, picture.error());
        return;
    }
    // Pictures larger than an icon are imported by choosing an area of them.
    if (!gw::tools::FitsIcon(picture.value())) {
        refuseLargePicture(path, picture.value());
        return;
    }
    session_.openPicture(picture.value(), path.toStdString());
    emit fileUsed(path);
}

void FileCommands::refuseLargePicture(const QString& path, const gw::iconfile::Picture& picture) {
    prompts_.inform(window_,
                    texts_.text("Texts", "PictureTooLarge")
                        .arg(QFileInfo(path).fileName())
                        .arg(picture.width())
                        .arg(picture.height()),
                    QStringLiteral("Glyphwright"));
}

void FileCommands::extractFile(const QString& path) { lastExtractRequest_ = path; }

void FileCommands::openCommandLine(const QString& commandLine) {
    const std::string file = gw::core::CommandFileFrom(commandLine.toStdString());
    if (file.empty()) return;
    const std::string longName = gw::core::LongFileName(file);
    session_.setCurrentPath(gw::core::IconPathFor(longName));
    if (gw::core::RouteFor(longName) == gw::core::OpenRoute::OpenFile)
        openFile(FromStd(longName));
    else
        extractFile(FromStd(longName));
}

void FileCommands::drop(const QString& path) {
    // No save question and no new history here: the dropped file is pushed on top.
    if (gw::core::RouteFor(path.toStdString()) == gw::core::OpenRoute::OpenFile)
        openFile(path);
    else
        extractFile(path);
    session_.document().modified = false;
}

// --- saving

bool FileCommands::writeFile(const QString& path, const gw::iconfile::Bytes& bytes) {
    const auto status = gw::iconfile::WriteFileAtomically(path.toStdString(), bytes);
    if (status) return true;
    reportFileError(gw::language::FileAction::Save, path, status.error());
    return false;
}

bool FileCommands::writeIcon(const QString& path) {
    BusyPointer busy;
    const auto& doc = session_.document();
    auto bytes = gw::iconfile::WriteIconFile(doc.image(), doc.transparentColor, session_.saveDepth());
    if (!bytes) {
        report(texts_.message(11));
        return false;
    }
    return writeFile(path, bytes.value());
}

bool FileCommands::readBack(const QString& path, bool askSize) {
    auto picture = gw::iconfile::DecodePictureFile(path.toStdString());
    if (!picture) return false;
    return session_.showSaved(picture.value(), [&] {
        if (!askSize) return true;
        const auto& g = session_.document().geometry();
        const QString size = QStringLiteral("%1x%2").arg(g.iconWidth).arg(g.iconHeight);
        const QString text = picture->format == gw::iconfile::PictureFormat::Cursor
                                 ? texts_.message(12) + QLatin1Char(' ') + size + QLatin1Char(' ') + texts_.message(13)
                                 : QLatin1Char(' ') + size + QLatin1Char(' ') + texts_.message(13);
        return prompts_.askYesNo(window_, text, texts_.message(14)) == gw::platform::Answer::Yes;
    });
}

bool FileCommands::writeCursor(const QString& target, bool askSize) {
    // The cursor starts as an icon in the per-user temporary file; the
    // hot-spot dialog turns it into the cursor file at the target.
    const QString temp = gw::platform::TempIconPath();
    const auto& doc = session_.document();
    const auto written = WriteTempIcon(doc.image(), doc.transparentColor, session_.saveDepth(), temp);
    if (!written) {
        reportFileError(gw::language::FileAction::TemporaryIcon, temp, written.error());
        return false;
    }
    if (HotSpotDialog::Run(dialogs_, window_, temp, target) != HotSpotDialog::Result::Written) return false;
    session_.setCurrentPath(target.toStdString());
    readBack(target, askSize);
    return true;
}

void FileCommands::save() {
    const QString path = currentPath();
    const auto format = gw::tools::SaveFormatOf(path.toStdString());
    if (path.isEmpty() || !format) {
        saveAs();  // never saved, or a name the formats do not know: ask for one
        return;
    }
    switch (*format) {
        case gw::tools::SaveFormat::Icon:
            if (!writeIcon(path)) return;
            readBack(path, false);
            break;
        case gw::tools::SaveFormat::Bitmap:
            if (!writeFile(path, gw::iconfile::WriteBmpFile(session_.document().image()))) return;
            break;
        case gw::tools::SaveFormat::Cursor:
            if (!writeCursor(path, false)) return;
            break;
    }
    session_.document().modified = false;
}

void FileCommands::saveAs() {
    AppSettings settings;
    const auto start = settings.table().dialogStart(gw::settings::FileDialog::SaveAs);
    const QString name = FromStd(gw::tools::SuggestedSaveName(session_.currentPath(), texts_.message(10).toStdString()));
    auto chosen = prompts_.saveFile(window_, start ? FromStd(start->folder) : QString(), name, SaveFilters(texts_),
                                    start ? start->filterIndex : 1);
    if (!chosen) return;
    const gw::tools::SaveTarget target = gw::tools::SaveAsTarget(chosen->path.toStdString(), chosen->filterIndex);
    settings.table().rememberDialog(gw::settings::FileDialog::SaveAs, chosen->path.toStdString(), target.filterIndex);
    const QString path = FromStd(target.path);

    switch (target.format) {
        case gw::tools::SaveFormat::Icon: {
            if (depthDialog_ == nullptr) depthDialog_ = new SaveDepthDialog(dialogs_, window_);
            const auto depth = depthDialog_->askDepth();
            if (!depth) return;
            session_.setSaveDepth(*depth);
            session_.setCurrentPath(target.path);
            if (!writeIcon(path)) return;
            if (!readBack(path, true)) return;
            break;
        }
        case gw::tools::SaveFormat::Bitmap:
            if (!writeFile(path, gw::iconfile::WriteBmpFile(session_.document().image()))) return;
            session_.setCurrentPath(target.path);
            break;
        case gw::tools::SaveFormat::Cursor: {
            const auto answer = prompts_.askYesNo(window_, texts_.message(18), texts_.message(19));
            session_.setSaveDepth(answer == gw::platform::Answer::Yes ? 24 : 1);
            if (!writeCursor(path, true)) return;
            break;
        }
    }
    session_.document().modified = false;
    emit fileUsed(path);
}
