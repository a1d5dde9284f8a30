// FileCommands: Save, Save As and the cursor route (the icon is written to a
// temporary file, the hot-spot dialog makes the cursor of it).
#include <algorithm>
#include <filesystem>
#include <span>
#include <system_error>

#include "app/AppSettings.h"
#include "app/BusyPointer.h"
#include "app/FileCommands.h"
#include "app/FileDialogFilters.h"
#include "app/HotSpotDialog.h"
#include "app/LanguageTexts.h"
#include "app/SaveDepthDialog.h"
#include "core/atomic_replace.h"
#include "core/file_read.h"
#include "iconfile/decode.h"
#include "iconfile/key_colour_alpha.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"
#include "iconfile/write_icon_set.h"
#include "iconfile/write_png.h"
#include "core/message_numbers.h"
#include "platform/data_paths.h"
#include "platform/file_error_box.h"
#include "platform/native_path.h"
#include "platform/user_prompts.h"
#include "tools/edit_session.h"
#include "tools/edit_session_family.h"
#include "tools/save_steps.h"

using gw::core::kMessageCursorDepthTitle;
using gw::core::kMessageCursorSize;
using gw::core::kMessageCursorTrueColor;
using gw::core::kMessageIconNotSaved;
using gw::core::kMessagePictureTooLargeTitle;
using gw::core::kMessageShrinkToSize;
using gw::core::kMessageUntitledName;

namespace {

using gw::platform::BytesFromPath;
using gw::platform::DisplayPath;
using gw::platform::FsPath;
using gw::platform::PathFromBytes;

// Bitmaps are written at 24 bits per pixel (iconfile/write_bmp.h), PNG
// pictures at 8-bit RGBA (iconfile/write_png.h).
constexpr int kBitmapBits = 24;
// Four channels of 8 bits: save() reports 32 to confirmSave as the written depth of every PNG
// picture.
constexpr int kPngBits = 32;

// An icon read at 32 bits is written at 32 bits again.
constexpr int kAlphaIconBits = 32;
// Cursors are made from a one-image icon (HotSpotDialog.h): of 32 bits
// for an image that keeps alpha and is saved at 32 bits, else of at most 24
// bits, whose mask carries all of the transparency.
constexpr int kMaxCursorBits = 24;

// Picks the depth of the one-image icon a cursor is made from. It is 32 only when the document
// paints alpha and the asked depth is 32; otherwise the depth is capped at 24. For example, depth
// 32 without alpha gives 24, depth 24 with alpha gives 24, and depth 1 gives 1.
int CursorBits(const gw::core::Document& doc, int depth) {
    return doc.paintsAlpha() && depth == kAlphaIconBits ? kAlphaIconBits : std::min(depth, kMaxCursorBits);
}

// The image with straight alpha: its own alpha when it keeps one, else
// alpha 0 where it shows the transparent colour.
gw::iconfile::RgbaImage AlphaImageOf(const gw::core::Document& doc) {
    return doc.paintsAlpha() ? gw::iconfile::StraightAlpha(doc.image())
                             : gw::iconfile::AlphaFromKeyColour(doc.image(), doc.transparentColor());
}

// The image as files without alpha store it, keyed by the transparent colour.
gw::core::Image KeyedImageOf(const gw::core::Document& doc) {
    // A document without alpha is returned unchanged, since its transparency already is the key
    // colour.
    return doc.paintsAlpha() ? gw::iconfile::KeyedFromAlpha(doc.image(), doc.transparentColor()) : doc.image();
}

// One 32-bit icon image.
gw::iconfile::Result<gw::iconfile::Bytes> WriteAlphaIcon(const gw::core::Document& doc) {
    // A span over this single local image makes a set of one image at 32 bits; the span only lives
    // for the call.
    const gw::iconfile::IconSetImage only(AlphaImageOf(doc), kAlphaIconBits);
    return gw::iconfile::WriteIconSet(std::span(&only, 1));
}

// Whether a save in `format` writes the document's whole family: an icon or
// cursor file, for a document that holds one.
bool SavesFamilyAs(const gw::tools::EditSession& session, gw::tools::SaveFormat format) {
    // Bitmap and PNG never take the family route, even for a document with several images; saveAs
    // warns about the images left out through confirmOneImage.
    return session.document().savesWholeFamily() &&
           (format == gw::tools::SaveFormat::Icon || format == gw::tools::SaveFormat::Cursor);
}

// Any format but Cursor maps to Icon. It is only reached after SavesFamilyAs, so only Icon and
// Cursor come in.
gw::core::FamilyKind KindOf(gw::tools::SaveFormat format) {
    return format == gw::tools::SaveFormat::Cursor ? gw::core::FamilyKind::Cursor : gw::core::FamilyKind::Icon;
}

// An error while checking is swallowed and counts as a missing file, so the replace questions are
// then skipped.
bool Exists(const QString& path) {
    std::error_code ignored;
    return std::filesystem::exists(FsPath(path), ignored);
}

}  // namespace

// Decides whether Save may overwrite the file. The replace guard takes the path, whether the file
// exists, what it stores and what will be written, and returns no question, a replace-other-file
// question or a write-less question. Yes writes, No turns the save into Save As, and anything else
// stops it.
FileCommands::Go FileCommands::confirmSave(const QString& path, gw::tools::StoredImages written) {
    using Question = gw::tools::ReplaceGuard::Question;
    const bool exists = Exists(path);
    // stored stays empty when the file is absent or cannot be read, so the guard gets nothing to
    // compare with.
    std::optional<gw::tools::StoredImages> stored;
    if (exists) {
        if (auto bytes = gw::core::ReadWholeFile(FsPath(path))) stored = gw::tools::StoredImagesOf(bytes.value());
    }
    const Question question = replaceGuard_.questionFor(BytesFromPath(path), exists, stored, written);
    if (question == Question::None) return Go::Write;
    // The WriteLess text reads stored, so that question may only come for an existing file that
    // was read.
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
            // Only the WriteLess agreement is recorded with the guard; a Yes to replacing another
            // file records nothing here.
            if (question == Question::WriteLess) replaceGuard_.agreeToWriteLess();
            return Go::Write;
        case gw::platform::Answer::No: return Go::SaveAsInstead;
        // Cancel, or any other answer, stops the save.
        default: return Go::Stop;
    }
}

// Runs after the file dialog when the final path differs from the name typed. It asks only if that
// final path already exists, and No ends Save As rather than offering another name.
bool FileCommands::confirmAddedExtension(const QString& chosen, const QString& target) {
    // The file dialog asked about the name as typed, not about the one with the filter's extension.
    if (target == chosen || !Exists(target)) return true;
    const QString text = notice("ReplaceExisting", "%1 already exists. Do you want to replace it?").arg(DisplayPath(target));
    return prompts_.askYesNo(window_, text, notice("ReplaceTitle", "Replace File")) == gw::platform::Answer::Yes;
}

// Warns when the chosen format or depth drops what the stored image has. A bitmap of a 32-bit
// image loses its transparency. Any other format asks when WriteLosesColours finds fewer colours
// at writtenDepth. For example, stored 32 saved as a bitmap always gives the transparency notice,
// whatever writtenDepth is.
FileCommands::Go FileCommands::confirmLoss(const QString& path, int writtenDepth, gw::tools::SaveFormat format) {
    const int stored = session_.document().storedDepth();
    QString text;
    // A bitmap is questioned only for the 32-bit case; the else-if excludes bitmaps, so a bitmap
    // of a lower-depth image writes without a question.
    if (format == gw::tools::SaveFormat::Bitmap && stored == kAlphaIconBits) {
        text = notice("NoTransparency",
                      "The image is stored at %1 bits per pixel with transparency; the bitmap %2 keeps no "
                      "transparency. Do you want to save it so? Choose No to choose another format: an icon or a "
                      "PNG picture keeps it.")
                   .arg(stored)
                   .arg(DisplayPath(path));
    } else if (format != gw::tools::SaveFormat::Bitmap && gw::tools::WriteLosesColours(stored, writtenDepth)) {
        text = notice("FewerBits",
                      "The image is stored at %1 bits per pixel; %2 would hold %3 bits per pixel, so some of its "
                      "colours would be lost. Do you want to save it so? Choose No to choose another depth or format.")
                   .arg(stored)
                   .arg(DisplayPath(path))
                   .arg(writtenDepth);
    } else {
        // Nothing is lost, so no question is asked.
        return Go::Write;
    }
    switch (prompts_.askYesNoCancel(window_, text, notice("LossTitle", "Save As"))) {
        case gw::platform::Answer::Yes: return Go::Write;
        case gw::platform::Answer::No: return Go::SaveAsInstead;
        default: return Go::Stop;
    }
}

// Shared by every save route. On failure the error is reported as a Save error for this path, and
// false tells each caller to stop before markSaved.
bool FileCommands::writeFile(const QString& path, const gw::iconfile::Bytes& bytes) {
    const auto status = gw::core::WriteFileAtomically(FsPath(path), bytes);
    if (status) return true;
    reportFileError(gw::language::FileAction::Save, path, status.error());
    return false;
}

// Depth 32 writes a one-image alpha icon; any other depth goes through WriteIconFile with the
// keyed image and the transparent colour. An encoder failure shows the icon-not-saved message
// instead of a file error, since nothing has been written yet.
bool FileCommands::writeIcon(const QString& path, int depth) {
    // The busy pointer lasts for the whole function, covering both the encoding and the write.
    BusyPointer busy;
    const auto& doc = session_.document();
    auto bytes = depth == kAlphaIconBits ? WriteAlphaIcon(doc)
                                         : gw::iconfile::WriteIconFile(KeyedImageOf(doc), doc.transparentColor(), depth);
    if (!bytes) {
        report(texts_.message(kMessageIconNotSaved));
        return false;
    }
    return writeFile(path, bytes.value());
}

// PNG gets the straight-alpha image, so the transparency survives. An encoder error is reported as
// a Save error on the target path.
bool FileCommands::writePng(const QString& path) {
    const auto& doc = session_.document();
    const auto bytes = gw::iconfile::WritePngFile(AlphaImageOf(doc));
    if (!bytes) {
        reportFileError(gw::language::FileAction::Save, path, bytes.error());
        return false;
    }
    return writeFile(path, bytes.value());
}

// Decodes the file just written and hands it to the session through showSaved, so the document
// shows what the file holds. The callback asks its question only when askSize is set, and returns
// the user's answer. A file that does not decode gives false without a message.
bool FileCommands::readBack(const QString& path, bool askSize) {
    auto picture = gw::iconfile::DecodePictureFile(FsPath(path));
    if (!picture) return false;
    return session_.showSaved(picture.value(), [&] {
        if (!askSize) return true;
        const auto& g = session_.document().geometry();
        // For example, an icon 48 wide and 32 high gives "48x32".
        const QString size = QStringLiteral("%1x%2").arg(g.iconWidth).arg(g.iconHeight);
        // A cursor puts the cursor-size message before the size; any other picture starts with a
        // space instead.
        const QString text = picture->format == gw::iconfile::PictureFormat::Cursor
                                 ? texts_.message(kMessageCursorSize) + QLatin1Char(' ') + size + QLatin1Char(' ') +
                                       texts_.message(kMessageShrinkToSize)
                                 : QLatin1Char(' ') + size + QLatin1Char(' ') + texts_.message(kMessageShrinkToSize);
        return prompts_.askYesNo(window_, text, texts_.message(kMessagePictureTooLargeTitle)) ==
               gw::platform::Answer::Yes;
    });
}

bool FileCommands::writeCursor(const QString& target, bool askSize, int depth) {
    // The cursor starts as an icon in the per-user temporary file; the
    // hot-spot dialog turns it into the cursor file at the target.
    const QString temp = gw::platform::TempIconPath();
    const auto& doc = session_.document();
    // For example, depth 24 on a document with alpha gives 24, so the cursor's mask carries all
    // the transparency.
    const int bits = CursorBits(doc, depth);
    // The 32-bit branch passes bytes that are already encoded; the other passes the keyed image,
    // the key colour and the depth for WriteTempIcon to encode.
    const auto written = bits == kAlphaIconBits ? WriteTempIcon(WriteAlphaIcon(doc), temp)
                                                : WriteTempIcon(KeyedImageOf(doc), doc.transparentColor(), bits, temp);
    if (!written) {
        reportFileError(gw::language::FileAction::TemporaryIcon, temp, written.error());
        return false;
    }
    // If the dialog does not write, the current path and the guard stay as they were.
    if (HotSpotDialog::Run(dialogs_, window_, temp, target) != HotSpotDialog::Result::Written) return false;
    // The path and the guard switch before readBack, so they hold the new file even when the
    // read-back fails.
    session_.setCurrentPath(BytesFromPath(target));
    replaceGuard_.own(BytesFromPath(target));
    return readBack(target, askSize);
}

// FamilyFileBytes encodes every image of the session's family as one icon or cursor file; an
// encoding error is reported against the target path.
bool FileCommands::writeFamily(const QString& path, gw::tools::SaveFormat format) {
    BusyPointer busy;
    const auto bytes = gw::tools::FamilyFileBytes(session_, KindOf(format));
    if (!bytes) {
        reportFileError(gw::language::FileAction::Save, path, bytes.error());
        return false;
    }
    return writeFile(path, bytes.value());
}

// Counts the family and takes its deepest image as the written depth for confirmSave. For example,
// images at 4, 8 and 32 bits give {3, 32}.
bool FileCommands::saveFamily(const QString& path, gw::tools::SaveFormat format) {
    const gw::core::IconFamily& family = session_.document().family();
    gw::tools::StoredImages written{static_cast<int>(family.size()), 0};
    for (std::size_t i = 0; i < family.size(); ++i)
        written.bitsPerPixel = std::max(written.bitsPerPixel, gw::core::BitsOf(family.image(i).form));
    switch (confirmSave(path, written)) {
        case Go::Write: break;
        // Save As runs instead, and its result becomes the result of this save.
        case Go::SaveAsInstead: return saveAs();
        case Go::Stop: return false;
    }
    if (!writeFamily(path, format)) return false;
    markSaved(path);
    return true;
}

// Returns Write at once unless the document saves a whole family of two or more images. Otherwise
// it lists every image but the current one as "width × height (bits)" and asks. For example, two
// others give "16 × 16 (4), 48 × 48 (32)".
FileCommands::Go FileCommands::confirmOneImage(const QString& path) {
    const gw::core::IconFamily& family = session_.document().family();
    if (!session_.document().savesWholeFamily() || family.size() < 2) return Go::Write;
    QStringList others;
    for (std::size_t i = 0; i < family.size(); ++i) {
        // The current image is the one written, so it is left out of the list.
        if (i == session_.document().currentIndex()) continue;
        const gw::core::FamilyImage& image = family.image(i);
        others << QStringLiteral("%1 × %2 (%3)").arg(image.width).arg(image.height).arg(gw::core::BitsOf(image.form));
    }
    const gw::core::GridGeometry& g = session_.document().geometry();
    const QString text = notice("OneImageOnly",
                                "%1 holds one picture: the %2 × %3 image is saved, and the other images are not: %4 "
                                "(bits per pixel in brackets). Do you want to save it so? Choose No to choose "
                                "another format: an icon or cursor file keeps them all.")
                             .arg(DisplayPath(path))
                             .arg(g.iconWidth)
                             .arg(g.iconHeight)
                             .arg(others.join(QStringLiteral(", ")));
    switch (prompts_.askYesNoCancel(window_, text, notice("LossTitle", "Save As"))) {
        case gw::platform::Answer::Yes: return Go::Write;
        case gw::platform::Answer::No: return Go::SaveAsInstead;
        default: return Go::Stop;
    }
}

// The last step of each successful save: the guard takes the path, and the session is marked
// saved.
void FileCommands::markSaved(const QString& path) {
    replaceGuard_.own(BytesFromPath(path));
    session_.markSaved();
}

bool FileCommands::save() {
    // The file holds what the grid shows: a lifted selection lands first.
    session_.landLifted();
    const QString path = currentPath();
    // The format comes from the path; it is empty for a name no format knows.
    const auto format = gw::tools::SaveFormatOf(BytesFromPath(path));
    // Never saved, or a name the formats do not know: ask for one.
    if (path.isEmpty() || !format) return saveAs();
    if (SavesFamilyAs(session_, *format)) return saveFamily(path, *format);
    // The stored depth and the remembered save depth together give the icon depth.
    const int depth = gw::tools::IconSaveDepth(session_.document().storedDepth(), session_.saveDepth());
    // The depth announced to confirmSave: 24 for bitmaps, 32 for PNG, CursorBits for cursors, and
    // the icon depth otherwise.
    const int bits = *format == gw::tools::SaveFormat::Bitmap ? kBitmapBits
                     : *format == gw::tools::SaveFormat::Png  ? kPngBits
                     : *format == gw::tools::SaveFormat::Cursor ? CursorBits(session_.document(), depth)
                                                                : depth;
    switch (confirmSave(path, gw::tools::StoredImages{1, bits})) {
        case Go::Write: break;
        case Go::SaveAsInstead: return saveAs();
        case Go::Stop: return false;
    }
    switch (*format) {
        case gw::tools::SaveFormat::Icon:
            if (!writeIcon(path, depth)) return false;
            // The read-back result is ignored: the icon is already written, so Save succeeds
            // either way.
            readBack(path, false);
            break;
        case gw::tools::SaveFormat::Bitmap:
            // Bitmaps are not read back, so the document stays as it was.
            if (!writeFile(path, gw::iconfile::WriteBmpFile(KeyedImageOf(session_.document())))) return false;
            break;
        case gw::tools::SaveFormat::Cursor:
            // askSize is false, so Save never asks to shrink a cursor.
            if (!writeCursor(path, false, depth)) return false;
            break;
        case gw::tools::SaveFormat::Png:
            if (!writePng(path)) return false;
            break;
    }
    markSaved(path);
    return true;
}

// Asks for a name and format, then a depth where one applies, confirms replacement and loss, and
// writes. Each No in a confirmation starts saveAs again, and Cancel returns false. The dialog's
// folder and filter are remembered before anything is written, so they stay remembered even when
// the save stops later.
bool FileCommands::saveAs() {
    session_.landLifted();
    AppSettings settings;
    const auto start = settings.table().dialogStart(gw::settings::FileDialog::SaveAs);
    const QString name =
        PathFromBytes(gw::tools::SuggestedSaveName(session_.currentPath(),
                                                   texts_.message(kMessageUntitledName).toStdString()));
    auto chosen = prompts_.saveFile(window_, start ? PathFromBytes(start->folder) : QString(), name, SaveFilters(texts_),
                                    start ? start->filterIndex : 1);
    if (!chosen) return false;
    const std::string chosenBytes = BytesFromPath(chosen->path);
    // Turns the chosen name and filter into the final path, format and filter index.
    const gw::tools::SaveTarget target = gw::tools::SaveAsTarget(chosenBytes, chosen->filterIndex);
    settings.table().rememberDialog(gw::settings::FileDialog::SaveAs, chosenBytes, target.filterIndex);
    const QString path = PathFromBytes(target.path);
    if (!confirmAddedExtension(chosen->path, path)) return false;

    if (SavesFamilyAs(session_, target.format)) {
        // Every image in its own stored form: no depth to choose, the hot spots kept.
        session_.setCurrentPath(target.path);
        replaceGuard_.own(target.path);
        if (!writeFamily(path, target.format)) return false;
        markSaved(path);
        emit fileUsed(path);
        return true;
    }
    // A bitmap or PNG picture holds the current image only.
    if (target.format == gw::tools::SaveFormat::Bitmap || target.format == gw::tools::SaveFormat::Png) {
        // When the answer is No, Save As opens again; when it is Stop, false returns without
        // calling saveAs.
        if (const Go go = confirmOneImage(path); go != Go::Write) return go == Go::SaveAsInstead && saveAs();
    }
    switch (target.format) {
        case gw::tools::SaveFormat::Icon: {
            // The depth dialog is created on first use and reused after that.
            if (depthDialog_ == nullptr) depthDialog_ = new SaveDepthDialog(dialogs_, window_);
            const auto depth = depthDialog_->askDepth();
            if (!depth) return false;
            if (const Go go = confirmLoss(path, *depth, target.format); go != Go::Write)
                return go == Go::SaveAsInstead && saveAs();
            // The depth, path and guard are set only after both questions pass, and before the
            // write.
            session_.setSaveDepth(*depth);
            session_.setCurrentPath(target.path);
            replaceGuard_.own(target.path);  // chosen, and confirmed where it existed
            if (!writeIcon(path, *depth)) return false;
            // Unlike Save, a false from readBack fails Save As, although the file is already
            // written.
            if (!readBack(path, true)) return false;
            break;
        }
        case gw::tools::SaveFormat::Bitmap:
            if (const Go go = confirmLoss(path, kBitmapBits, target.format); go != Go::Write)
                return go == Go::SaveAsInstead && saveAs();
            // The current path changes only after the bitmap is written.
            if (!writeFile(path, gw::iconfile::WriteBmpFile(KeyedImageOf(session_.document())))) return false;
            session_.setCurrentPath(target.path);
            break;
        case gw::tools::SaveFormat::Cursor: {
            const auto answer = prompts_.askYesNo(window_, texts_.message(kMessageCursorTrueColor),
                                                  texts_.message(kMessageCursorDepthTitle));
            // Yes gives 24 bits and No gives 1; this question has no Cancel.
            const int depth = answer == gw::platform::Answer::Yes ? 24 : 1;
            if (const Go go = confirmLoss(path, depth, target.format); go != Go::Write)
                return go == Go::SaveAsInstead && saveAs();
            session_.setSaveDepth(depth);
            // writeCursor sets the current path and the guard itself once the hot-spot dialog
            // writes.
            if (!writeCursor(path, true, session_.saveDepth())) return false;
            break;
        }
        // No loss question is asked, since PNG keeps the alpha at 32 bits.
        case gw::tools::SaveFormat::Png:
            // As a bitmap: the picture becomes the current file, the image stays as it is.
            if (!writePng(path)) return false;
            session_.setCurrentPath(target.path);
            break;
    }
    markSaved(path);
    emit fileUsed(path);
    return true;
}
