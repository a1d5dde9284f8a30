/*
 * Writes the editor's image as a one-image Xcursor file. The hot spot comes from the cursor file
 * being edited when there is one, otherwise from the hot-spot dialog. Then the user picks a file,
 * the pointer is encoded and written in one atomic step, and either a file error or a success
 * message is shown. Any cancel along the way returns false without writing anything.
 */
#include "app/LinuxPointerExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <optional>

#include "anicursor/pointer_image.h"
#include "anicursor/xcursor_writer.h"
#include "app/HotSpotDialog.h"
#include "app/LanguageTexts.h"
#include "core/atomic_replace.h"
#include "iconfile/decode.h"
#include "platform/data_paths.h"
#include "platform/file_error_box.h"
#include "platform/native_path.h"
#include "platform/user_prompts.h"

namespace {

using gw::platform::FsPath;

// The hot spot of the cursor file being edited, when it is one.
std::optional<gw::iconfile::HotSpot> HotSpotOfFile(const QString& path) {
    // Only a ".cur" path, in any case, is decoded; every other extension goes straight to the
    // dialog.
    if (QFileInfo(path).suffix().compare(QLatin1String("cur"), Qt::CaseInsensitive) != 0) return std::nullopt;
    const auto picture = gw::iconfile::DecodePictureFile(FsPath(path));
    // A file that fails to decode, decodes as another format or has no hot spot is treated like
    // any non-cursor image.
    if (!picture || picture->format != gw::iconfile::PictureFormat::Cursor || !picture->hotSpot) return std::nullopt;
    return picture->hotSpot;
}

// The hot spot clicked in the hot-spot dialog, which writes its cursor to a
// temporary file removed afterwards.
std::optional<gw::iconfile::HotSpot> AskHotSpot(const DialogContext& context, QWidget* parent,
                                                const LinuxPointerSource& source) {
    const QString tempIcon = gw::platform::TempIconPath();
    // The dialog's cursor goes beside the temporary icon under a fixed name, so both temporary
    // files share one folder.
    const QString tempCursor = QFileInfo(tempIcon).dir().filePath(QStringLiteral("export.cur"));
    if (!WriteTempIcon(source.image, source.transparent, 24, tempIcon)) return std::nullopt;
    HotSpotDialog dialog(context, parent);
    const bool written = dialog.run(tempIcon, tempCursor) == HotSpotDialog::Result::Written;
    // Removed whether the dialog was confirmed or cancelled, before its hot spot is read.
    QFile::remove(tempCursor);
    return written ? dialog.hotSpot() : std::nullopt;
}

}  // namespace

bool ExportLinuxPointer(const DialogContext& context, QWidget* parent, const LinuxPointerSource& source) {
    gw::platform::QtUserPrompts real;
    // A caller without prompts gets real Qt prompts that live only for this call.
    gw::platform::UserPrompts& prompts = context.prompts ? *context.prompts : real;
    std::optional<gw::iconfile::HotSpot> hotSpot = HotSpotOfFile(source.currentPath);
    if (!hotSpot) hotSpot = AskHotSpot(context, parent, source);
    if (!hotSpot) return false;

    const QFileInfo current(source.currentPath);
    // A never-saved image suggests "pointer" with no start folder; otherwise the edited file's
    // name without its last extension, in its folder.
    const QString name = source.currentPath.isEmpty() ? QStringLiteral("pointer") : current.completeBaseName();
    // Xcursor files carry no extension of their own: the filter shows every file.
    const QString filter = QStringLiteral("%1 (*)").arg(context.text("Texts", "XcursorFiles"));
    const QString title = LanguageTexts::PlainCaption(context.text("Form1", "mnuExportXcursor"));
    const auto chosen = prompts.saveFile(parent, source.currentPath.isEmpty() ? QString() : current.absolutePath(), name,
                                         {filter}, 1, title);
    if (!chosen) return false;

    const gw::anicursor::XcursorImage image{
        gw::anicursor::PointerFromImage(source.image, source.transparent, *hotSpot), 0};
    const auto bytes = gw::anicursor::EncodeXcursor({&image, 1});
    // An encoding error is turned into the same status type as a write error, so both reach the
    // one error report below.
    gw::iconfile::Status status = bytes ? gw::core::WriteFileAtomically(FsPath(chosen->path), bytes.value())
                                        : gw::iconfile::Status(bytes.error());
    if (!status) {
        // Reported as a save failure of the chosen path, in the language's words.
        gw::platform::ShowFileError(prompts, parent, context.languageWords(),
                                    gw::language::FileAction::Save, chosen->path, status.error());
        return false;
    }
    prompts.inform(parent, context.text("Texts", "PointerExported").arg(gw::platform::DisplayPath(chosen->path)),
                   QStringLiteral("Glyphwright"));
    return true;
}
