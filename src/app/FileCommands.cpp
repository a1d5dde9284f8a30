#include "app/FileCommands.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "app/AppSettings.h"
#include "app/BusyPointer.h"
#include "app/FileDialogFilters.h"
#include "app/LanguageTexts.h"
#include "app/PictureImport.h"
#include "anicursor/xcursor_family.h"
#include "core/command_line.h"
#include "core/long_file_name.h"
#include "core/file_read.h"
#include "iconfile/decode.h"
#include "iconfile/read_icon_family.h"
#include "core/message_numbers.h"
#include "platform/data_paths.h"
#include "platform/native_path.h"
#include "platform/file_error_box.h"
#include "platform/user_prompts.h"
#include "tools/edit_session.h"
#include "tools/edit_session_family.h"

using gw::core::kMessageSaveChangesFirst;
using gw::core::kMessageSaveChangesTitle;

namespace {

using gw::platform::BytesFromPath;
using gw::platform::FsPath;
using gw::platform::PathFromBytes;

// Whether a busy pointer could be seen over `window`: not before its first
// exposure (a file named on the command line opens then), when setting one
// would only make Qt load the pointer theme during start-up.
bool OnScreen(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle != nullptr && handle->isExposed();
}

// Whether `path` is a regular file that starts as an Xcursor file does. Never
// blocks (a pipe or device is not read) and reads four bytes only, since the
// file may be a large program on its way to the extraction.
bool IsXcursorFile(const QString& path) {
    const int fd = ::open(FsPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat info {};
    std::array<std::uint8_t, 4> head{};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const bool read = regular && ::read(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size());
    ::close(fd);
    return read && gw::anicursor::LooksLikeXcursor(head);
}

// The Windows cursor a Linux pointer is saved as: its name with ".cur".
std::string CursorPathFor(const std::string& source) {
    std::string path = gw::core::IconPathFor(source);
    path.replace(path.size() - 4, 4, ".cur");
    return path;
}

// How often a later start's request looks again for the end of a modal dialog.
constexpr int kModalRetryMs = 250;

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
    if (!session_.document().modified()) return true;
    switch (prompts_.askYesNoCancel(window_, texts_.message(kMessageSaveChangesFirst),
                                    texts_.message(kMessageSaveChangesTitle))) {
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
    if (!askSaveChanges()) return;
    AppSettings settings;
    const auto start = settings.table().dialogStart(gw::settings::FileDialog::Open);
    const auto chosen = prompts_.openFile(window_, start ? PathFromBytes(start->folder) : QString(), OpenFilters(texts_),
                                          start ? start->filterIndex : 1);
    if (!chosen) return;
    settings.table().rememberDialog(gw::settings::FileDialog::Open, BytesFromPath(chosen->path), chosen->filterIndex);
    openFileWith(chosen->path, gw::tools::HistoryStart::Fresh);
}

bool FileCommands::openFile(const QString& path) { return openFileWith(path, gw::tools::HistoryStart::OnTop); }

bool FileCommands::openFileWith(const QString& path, gw::tools::HistoryStart start) {
    lastOpenRequest_ = path;
    std::optional<BusyPointer> busy;
    if (OnScreen(window_)) busy.emplace();
    // The file is read once: a Linux pointer, an icon family and any other
    // picture are all told and decoded from the same bytes.
    const auto bytes = gw::core::ReadWholeFile(FsPath(path));
    if (!bytes) {
        busy.reset();
        reportFileError(gw::language::FileAction::Open, path, bytes.error());
        return false;
    }
    if (gw::anicursor::LooksLikeXcursor(bytes.value())) {
        busy.reset();
        return openXcursor(path, bytes.value(), start);
    }
    auto picture = gw::iconfile::DecodePicture(bytes.value(), FsPath(path).filename().string());
    busy.reset();
    if (!picture) {
        reportFileError(gw::language::FileAction::Open, path, picture.error());
        return false;
    }
    // An icon or cursor of several sizes, or of one larger than 64 pixels,
    // opens whole: every image is kept for Save, and the grid shows the one
    // it edits (zoomed when larger than 64).
    if (openFamily(path, bytes.value(), picture->format, start)) return true;
    // Pictures larger than an icon are imported by choosing an area of them.
    if (!gw::tools::FitsIcon(picture.value())) {
        if (!PictureImport(dialogs_, window_).open(session_, std::move(picture).value(), path, start)) return false;
        replaceGuard_.own(BytesFromPath(path));
        emit fileUsed(path);
        return true;
    }
    session_.openPicture(picture.value(), BytesFromPath(path), start);
    // The file itself is the document's own; a name derived from it is not yet.
    replaceGuard_.own(BytesFromPath(path));
    emit fileUsed(path);
    return true;
}

bool FileCommands::openXcursor(const QString& path, gw::iconfile::ByteSpan bytes, gw::tools::HistoryStart start) {
    auto pointer = gw::anicursor::ReadXcursorFamily(bytes);
    if (!pointer) {
        reportFileError(gw::language::FileAction::Open, path, pointer.error());
        return false;
    }
    gw::core::IconFamily& family = pointer->family;
    const std::size_t shownSize = gw::core::FirstShownImage(family);
    const gw::core::FamilyImage& shown = family.image(shownSize);
    if (shown.width > gw::core::kMaxImageSide || shown.height > gw::core::kMaxImageSide) {
        reportFileError(gw::language::FileAction::Open, path,
                        gw::core::MakeError(gw::core::ErrorKind::TooLarge, "pointer size",
                                            std::to_string(shown.width) + " pixels, more than the grid's " +
                                                std::to_string(gw::core::kMaxImageSide)));
        return false;
    }
    // A Linux pointer is saved as a Windows cursor beside it, never over it.
    if (!gw::tools::OpenFamily(session_, std::move(family), CursorPathFor(BytesFromPath(path)), start)) return false;
    emit fileUsed(path);
    if (pointer->animated() && framesOffer_ && pointer->sizes.at(shownSize).steps.size() > 1)
        framesOffer_(path, std::move(pointer->sizes.at(shownSize)));
    return true;
}

bool FileCommands::openFamily(const QString& path, gw::iconfile::ByteSpan bytes, gw::iconfile::PictureFormat format,
                              gw::tools::HistoryStart start) {
    if (format != gw::iconfile::PictureFormat::Icon && format != gw::iconfile::PictureFormat::Cursor) return false;
    auto family = gw::iconfile::ReadIconFamily(bytes);
    if (!family || !gw::tools::OpensAsFamily(family.value(), gw::core::kMaxImageSide)) return false;
    if (!gw::tools::OpenFamily(session_, std::move(family).value(), BytesFromPath(path), start)) return false;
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
    // A Linux pointer has no extension to tell it by; its content does.
    if (gw::core::RouteFor(BytesFromPath(path)) == gw::core::OpenRoute::OpenFile || IsXcursorFile(path))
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
