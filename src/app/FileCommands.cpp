#include "app/FileCommands.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <system_error>

#include "app/AppSettings.h"
#include "app/FileDialogFilters.h"
#include "app/HotSpotDialog.h"
#include "app/LanguageTexts.h"
#include "app/PictureImport.h"
#include "app/SaveDepthDialog.h"
#include "core/command_line.h"
#include "core/long_file_name.h"
#include "iconfile/atomic_write.h"
#include "iconfile/decode.h"
#include "iconfile/read_file.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"
#include "platform/data_paths.h"
#include "platform/native_path.h"
#include "platform/file_error_box.h"
#include "platform/user_prompts.h"
#include "tools/edit_session.h"
#include "tools/save_steps.h"

namespace {

using gw::platform::BytesFromPath;
using gw::platform::DisplayPath;
using gw::platform::FsPath;
using gw::platform::PathFromBytes;

// A busy pointer for the length of a scope.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

// Whether a busy pointer could be seen over `window`: not before its first
// exposure (a file named on the command line opens then), when setting one
// would only make Qt load the pointer theme during start-up.
bool OnScreen(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle != nullptr && handle->isExposed();
}

// Bitmaps are written at 24 bits per pixel (iconfile/write_bmp.h).
constexpr int kBitmapBits = 24;
// How often a later start's request looks again for the end of a modal dialog.
constexpr int kModalRetryMs = 250;

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

bool Exists(const QString& path) {
    std::error_code ignored;
    return std::filesystem::exists(FsPath(path), ignored);
}

}  // namespace

FileCommands::FileCommands(gw::tools::EditSession& session, gw::platform::UserPrompts& prompts,
                           const LanguageTexts& texts, DialogContext dialogs, QWidget* window)
    : QObject(window), session_(session), prompts_(prompts), texts_(texts), dialogs_(std::move(dialogs)),
      window_(window) {
    // Whoever changes the current path (New, an open, an extraction) starts a
    // path this part has not confirmed; the steps below that confirm one say so after.
    session_.addListener([this](unsigned changes) {
        if (changes & gw::tools::kPathChanged) replaceGuard_.forget();
    });
}

QString FileCommands::currentPath() const { return PathFromBytes(session_.currentPath()); }

void FileCommands::report(const QString& text) { prompts_.warn(window_, text, QStringLiteral("Glyphwright")); }

void FileCommands::reportFileError(gw::language::FileAction action, const QString& path,
                                   const gw::iconfile::Error& error) {
    gw::platform::ShowFileError(prompts_, window_, texts_.words(), action, path, error);
}

QString FileCommands::notice(const char* key, const char* english) const {
    return texts_.text("Notices", key, QString::fromUtf8(english));
}

bool FileCommands::askSaveChanges() {
    if (!session_.document().modified) return true;
    switch (prompts_.askYesNoCancel(window_, texts_.message(24), texts_.message(25))) {
        case gw::platform::Answer::Yes: return saveAs();  // a cancelled or failed save keeps the image
        case gw::platform::Answer::No: return true;
        default: return false;
    }
}

void FileCommands::newImage() {
    if (!askSaveChanges()) return;
    session_.newImage();
}

// --- opening

void FileCommands::open() {
    // The history goes even when the command is then cancelled.
    session_.pushUndo();
    session_.clearUndo();
    if (!askSaveChanges()) return;
    AppSettings settings;
    const auto start = settings.table().dialogStart(gw::settings::FileDialog::Open);
    const auto chosen = prompts_.openFile(window_, start ? PathFromBytes(start->folder) : QString(), OpenFilters(texts_),
                                          start ? start->filterIndex : 1);
    if (!chosen) return;
    settings.table().rememberDialog(gw::settings::FileDialog::Open, BytesFromPath(chosen->path), chosen->filterIndex);
    openFile(chosen->path);
}

bool FileCommands::openFile(const QString& path) {
    lastOpenRequest_ = path;
    std::optional<BusyPointer> busy;
    if (OnScreen(window_)) busy.emplace();
    auto picture = gw::iconfile::DecodePictureFile(FsPath(path));
    busy.reset();
    if (!picture) {
        reportFileError(gw::language::FileAction::Open, path, picture.error());
        return false;
    }
    // Pictures larger than an icon are imported by choosing an area of them.
    if (!gw::tools::FitsIcon(picture.value())) {
        if (!PictureImport(dialogs_, window_).open(session_, std::move(picture).value(), path)) return false;
        replaceGuard_.own(BytesFromPath(path));
        emit fileUsed(path);
        return true;
    }
    session_.openPicture(picture.value(), BytesFromPath(path));
    // The file itself is the document's own; a name derived from it is not yet.
    replaceGuard_.own(BytesFromPath(path));
    emit fileUsed(path);
    return true;
}

void FileCommands::openRecent(const QString& path) {
    // A recent file whose icon was taken is taken again, as a dropped one is.
    if (!askSaveChanges()) return;
    openRouted(path);
}

void FileCommands::extractFile(const QString& path) {
    lastExtractRequest_ = path;
    emit extractRequested(path);
}

void FileCommands::openRouted(const QString& path) {
    if (gw::core::RouteFor(BytesFromPath(path)) == gw::core::OpenRoute::OpenFile)
        openFile(path);
    else
        extractFile(path);
}

void FileCommands::openCommandLine(const QString& commandLine, const QString& workingDir) {
    std::error_code ignored;
    const std::string folder =
        workingDir.isEmpty() ? std::filesystem::current_path(ignored).native() : BytesFromPath(workingDir);
    const std::string file = gw::core::CommandFileIn(BytesFromPath(commandLine), folder);
    if (file.empty()) return;
    // The path becomes the current one only once the file has opened.
    openRouted(PathFromBytes(gw::core::LongFileName(file)));
}

void FileCommands::openFromLaterStart(const QByteArray& workingDir, const QList<QByteArray>& arguments) {
    // A question or dialog of the editor is open: the request waits for it to end.
    if (QApplication::activeModalWidget() != nullptr) {
        QTimer::singleShot(kModalRetryMs, this, [this, workingDir, arguments] { openFromLaterStart(workingDir, arguments); });
        return;
    }
    std::vector<std::string> words;
    for (const QByteArray& argument : arguments) words.emplace_back(argument.constData(), static_cast<std::size_t>(argument.size()));
    const std::string line = gw::core::JoinArguments(words);
    if (gw::core::CommandFileFrom(line).empty()) return;
    if (!askSaveChanges()) return;
    openCommandLine(PathFromBytes(line), PathFromBytes(std::string_view(workingDir.constData(), static_cast<std::size_t>(workingDir.size()))));
}

void FileCommands::drop(const QString& path) {
    // The dropped file goes on top of the history, after the same question as Open.
    if (!askSaveChanges()) return;
    openRouted(path);
}

// --- saving

FileCommands::Go FileCommands::confirmSave(const QString& path, gw::tools::StoredImages written) {
    using Question = gw::tools::ReplaceGuard::Question;
    const bool exists = Exists(path);
    std::optional<gw::tools::StoredImages> stored;
    if (exists) {
        if (auto bytes = gw::iconfile::ReadWholeFile(FsPath(path))) stored = gw::tools::StoredImagesOf(bytes.value());
    }
    const Question question = replaceGuard_.questionFor(BytesFromPath(path), exists, stored, written);
    if (question == Question::None) return Go::Write;
    const QString text =
        question == Question::ReplaceOtherFile
            ? notice("ReplaceOtherFile",
                     "%1 already exists, and it is not the file that was opened. Do you want to replace it? "
                     "Choose No to save under another name.")
                  .arg(DisplayPath(path))
            : notice("WriteLess",
                     "%1 holds %2 image(s) of up to %3 bits per pixel; Save writes one image of %4 bits per "
                     "pixel. Do you want to replace it? Choose No to save under another name.")
                  .arg(DisplayPath(path))
                  .arg(stored->count)
                  .arg(stored->bitsPerPixel)
                  .arg(written.bitsPerPixel);
    switch (prompts_.askYesNoCancel(window_, text, notice("ReplaceTitle", "Replace File"))) {
        case gw::platform::Answer::Yes:
            if (question == Question::WriteLess) replaceGuard_.agreeToWriteLess();
            return Go::Write;
        case gw::platform::Answer::No: return Go::SaveAsInstead;
        default: return Go::Stop;
    }
}

bool FileCommands::confirmAddedExtension(const QString& chosen, const QString& target) {
    // The file dialog asked about the name as typed, not about the one with the filter's extension.
    if (target == chosen || !Exists(target)) return true;
    const QString text = notice("ReplaceExisting", "%1 already exists. Do you want to replace it?").arg(DisplayPath(target));
    return prompts_.askYesNo(window_, text, notice("ReplaceTitle", "Replace File")) == gw::platform::Answer::Yes;
}

bool FileCommands::writeFile(const QString& path, const gw::iconfile::Bytes& bytes) {
    const auto status = gw::iconfile::WriteFileAtomically(FsPath(path), bytes);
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
    auto picture = gw::iconfile::DecodePictureFile(FsPath(path));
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
    session_.setCurrentPath(BytesFromPath(target));
    replaceGuard_.own(BytesFromPath(target));
    return readBack(target, askSize);
}

void FileCommands::markSaved(const QString& path) {
    replaceGuard_.own(BytesFromPath(path));
    session_.document().modified = false;
    session_.notify(gw::tools::kModifiedChanged);
}

bool FileCommands::save() {
    const QString path = currentPath();
    const auto format = gw::tools::SaveFormatOf(BytesFromPath(path));
    // Never saved, or a name the formats do not know: ask for one.
    if (path.isEmpty() || !format) return saveAs();
    const int bits = *format == gw::tools::SaveFormat::Bitmap ? kBitmapBits : session_.saveDepth();
    switch (confirmSave(path, gw::tools::StoredImages{1, bits})) {
        case Go::Write: break;
        case Go::SaveAsInstead: return saveAs();
        case Go::Stop: return false;
    }
    switch (*format) {
        case gw::tools::SaveFormat::Icon:
            if (!writeIcon(path)) return false;
            readBack(path, false);
            break;
        case gw::tools::SaveFormat::Bitmap:
            if (!writeFile(path, gw::iconfile::WriteBmpFile(session_.document().image()))) return false;
            break;
        case gw::tools::SaveFormat::Cursor:
            if (!writeCursor(path, false)) return false;
            break;
    }
    markSaved(path);
    return true;
}

bool FileCommands::saveAs() {
    AppSettings settings;
    const auto start = settings.table().dialogStart(gw::settings::FileDialog::SaveAs);
    const QString name =
        PathFromBytes(gw::tools::SuggestedSaveName(session_.currentPath(), texts_.message(10).toStdString()));
    auto chosen = prompts_.saveFile(window_, start ? PathFromBytes(start->folder) : QString(), name, SaveFilters(texts_),
                                    start ? start->filterIndex : 1);
    if (!chosen) return false;
    const std::string chosenBytes = BytesFromPath(chosen->path);
    const gw::tools::SaveTarget target = gw::tools::SaveAsTarget(chosenBytes, chosen->filterIndex);
    settings.table().rememberDialog(gw::settings::FileDialog::SaveAs, chosenBytes, target.filterIndex);
    const QString path = PathFromBytes(target.path);
    if (!confirmAddedExtension(chosen->path, path)) return false;

    switch (target.format) {
        case gw::tools::SaveFormat::Icon: {
            if (depthDialog_ == nullptr) depthDialog_ = new SaveDepthDialog(dialogs_, window_);
            const auto depth = depthDialog_->askDepth();
            if (!depth) return false;
            session_.setSaveDepth(*depth);
            session_.setCurrentPath(target.path);
            replaceGuard_.own(target.path);  // chosen, and confirmed where it existed
            if (!writeIcon(path)) return false;
            if (!readBack(path, true)) return false;
            break;
        }
        case gw::tools::SaveFormat::Bitmap:
            if (!writeFile(path, gw::iconfile::WriteBmpFile(session_.document().image()))) return false;
            session_.setCurrentPath(target.path);
            break;
        case gw::tools::SaveFormat::Cursor: {
            const auto answer = prompts_.askYesNo(window_, texts_.message(18), texts_.message(19));
            session_.setSaveDepth(answer == gw::platform::Answer::Yes ? 24 : 1);
            if (!writeCursor(path, true)) return false;
            break;
        }
    }
    markSaved(path);
    emit fileUsed(path);
    return true;
}
