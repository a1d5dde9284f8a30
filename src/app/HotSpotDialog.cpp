/*
 * Builds and runs the cursor hot-spot dialog, and writes the temporary icon that feeds it. load
 * reads the temporary icon once and parses the same bytes twice: as a TempIcon, kept in tempIcon_
 * for building cursors, and as a decoded Picture, shown over a checkerboard in the IconPickView.
 * Each button release over an icon pixel calls writeCursorFile, which builds the cursor, replaces
 * the target, reads it back and gives the test area that pointer. written_ holds the hot spot of
 * the last complete write, and both ok and run test it. load must come before exec, because
 * writeCursorFile does nothing while tempIcon_ is empty.
 */
#include "app/HotSpotDialog.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <filesystem>
#include <string>

#include "app/HotSpotViews.h"
#include "app/NamedWidgets.h"
#include "core/atomic_replace.h"
#include "core/file_read.h"
#include "iconfile/decode.h"
#include "iconfile/write_icon.h"
#include "core/message_numbers.h"
#include "platform/native_path.h"
#include "platform/file_error_box.h"
#include "platform/user_prompts.h"

using gw::core::kMessageSetHotSpotFirst;

namespace {

// Names keep their bytes, also those that are not UTF-8.
using gw::platform::FsPath;

// A ReadOut box fixed at 48 pixels wide, so the X and Y boxes line up in the grid whatever number
// they show.
QLineEdit* PixelReadOut(const char* name, QWidget* parent) {
    auto* box = ReadOut(name, parent);
    box->setFixedWidth(48);
    return box;
}

}  // namespace

HotSpotDialog::HotSpotDialog(DialogContext context, QWidget* parent)
    : LocalizedDialog("Form3", std::move(context), parent) {
    // Moves over the dialog's own background empty the read-outs.
    setMouseTracking(true);

    iconView_ = new IconPickView(this);
    iconView_->setObjectName(QStringLiteral("picIco"));
    // The view's three signals drive the dialog: hovering fills the read-outs, leaving the icon
    // empties them, and a release writes the cursor file at once; no other path in the dialog
    // writes the target.
    connect(iconView_, &IconPickView::hovered, this, [this](QPoint pixel) { showReadout(pixel); });
    connect(iconView_, &IconPickView::hoverLeft, this, [this] { showReadout(std::nullopt); });
    connect(iconView_, &IconPickView::released, this, [this](QPoint pixel) { writeCursorFile(pixel); });

    auto* xCaption = NamedLabel("lblX", this);
    auto* yCaption = NamedLabel("lblY", this);
    xReadout_ = PixelReadOut("txtX", this);
    yReadout_ = PixelReadOut("txtY", this);
    auto* readouts = new QGridLayout;
    readouts->addWidget(xCaption, 0, 0);
    readouts->addWidget(xReadout_, 0, 1);
    readouts->addWidget(yCaption, 1, 0);
    readouts->addWidget(yReadout_, 1, 1);
    // An empty third row takes all spare height, which keeps the two read-outs at the top when the
    // enlarged icon is taller than they are.
    readouts->setRowStretch(2, 1);

    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(iconView_, 0, Qt::AlignTop);
    pickRow->addSpacing(12);
    pickRow->addLayout(readouts);
    pickRow->addStretch(1);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    testArea_ = new HotSpotTestArea(this);
    testArea_->setObjectName(QStringLiteral("picTestArea"));

    auto* buttons = okCancelRow([this] { ok(); }, [this] { cancel(); });

    auto* column = new QVBoxLayout(this);
    // The dialog takes exactly its contents' size, so it follows the icon view, whose fixed size
    // changes with the zoom that setPicture picks.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(NamedLabel("Label2", this));
    column->addLayout(pickRow);
    column->addWidget(line);
    column->addWidget(NamedLabel("Label3", this));
    column->addWidget(testArea_);
    column->addLayout(buttons);
}

HotSpotDialog::Result HotSpotDialog::Run(DialogContext context, QWidget* owner, const QString& tempIconPath,
                                         const QString& targetPath) {
    // The dialog lives on the stack and is destroyed on return, so every cursor save starts from a
    // new dialog.
    HotSpotDialog dialog(std::move(context), owner);
    return dialog.run(tempIconPath, targetPath);
}

HotSpotDialog::Result HotSpotDialog::run(const QString& tempIconPath, const QString& targetPath) {
    // When load fails, exec is never reached and the user has already seen the error.
    if (!load(tempIconPath, targetPath)) return Result::Failed;
    const int code = exec();
    // Written needs both an accepted close and a recorded hot spot. Escape or Cancel after a
    // successful click gives Cancelled, even though that cursor file stays on disk.
    return code == QDialog::Accepted && written_ ? Result::Written : Result::Cancelled;
}

bool HotSpotDialog::load(const QString& tempIconPath, const QString& targetPath) {
    targetPath_ = targetPath;
    // All state is reset before anything is read, so a failed load leaves no icon, no hot spot and
    // a blank test area, and later releases write nothing.
    tempIcon_.reset();
    written_.reset();
    cancelled_ = false;
    testArea_->clear();
    testArea_->unsetCursor();

    // Every failure below is reported as a problem with the temporary icon, naming tempIconPath,
    // and makes load return false.
    const auto fail = [&](const gw::iconfile::Error& error) {
        gw::platform::ShowFileError(prompts(), this, words(), gw::language::FileAction::TemporaryIcon, tempIconPath,
                                    error);
        return false;
    };
    gw::iconfile::Result<gw::iconfile::Bytes> bytes = gw::core::ReadWholeFile(FsPath(tempIconPath));
    if (!bytes) return fail(bytes.error());
    // ReadTempIcon and DecodeIcon both work on the same bytes; the icon is kept only if both of
    // them accept it.
    gw::iconfile::Result<gw::iconfile::TempIcon> icon = gw::iconfile::ReadTempIcon(bytes.value());
    if (!icon) return fail(icon.error());
    gw::iconfile::Result<gw::iconfile::Picture> picture = gw::iconfile::DecodeIcon(bytes.value());
    if (!picture) return fail(picture.error());

    iconView_->setPicture(IconOverCheckerboard(picture.value()));
    // tempIcon_ is set last, only after all three steps succeeded, which is what enables
    // writeCursorFile.
    tempIcon_ = std::move(icon).value();
    return true;
}

bool HotSpotDialog::writeCursorFile(QPoint pixel) {
    // Without a loaded icon, a release does nothing and does not even update the read-outs.
    if (!tempIcon_) return false;
    showReadout(pixel);
    // The hot spot and its outline are cleared before writing, so a failure at any later step
    // leaves hotSpot() empty and ok() refusing to close.
    written_.reset();
    iconView_->setMarker(std::nullopt);

    // Example: a release over icon pixel (5, 7) gives hot spot {5, 7}. The cursor read back from
    // disk carries that hot spot, and the test area's pointer draws at (5, 7) of the cursor image.
    const gw::iconfile::HotSpot spot{pixel.x(), pixel.y()};
    const auto fail = [&](const gw::iconfile::Error& error) {
        gw::platform::ShowFileError(prompts(), this, words(), gw::language::FileAction::Save, targetPath_, error);
        return false;
    };
    const gw::iconfile::Bytes cursor = gw::iconfile::BuildCursorFile(*tempIcon_, spot);
    // A failed write is reported as a Save error for targetPath_ and leaves the target as it was.
    if (const gw::iconfile::Status status = gw::core::WriteFileAtomically(FsPath(targetPath_), cursor); !status) {
        return fail(status.error());
    }

    // The test area's pointer is the cursor as written to disk.
    gw::iconfile::Result<gw::iconfile::Bytes> stored = gw::core::ReadWholeFile(FsPath(targetPath_));
    // A failure here happens after the file was written, so the target may hold a complete cursor
    // while hotSpot() stays empty.
    if (!stored) return fail(stored.error());
    gw::iconfile::Result<gw::iconfile::Picture> pointer = gw::iconfile::DecodeIcon(stored.value());
    if (!pointer) return fail(pointer.error());
    testArea_->setCursor(PointerFrom(pointer.value()));

    // The hot spot and the outline are recorded only once the write and the read-back have both
    // succeeded.
    written_ = spot;
    iconView_->setMarker(pixel);
    return true;
}

void HotSpotDialog::ok() {
    if (written_) {
        done(QDialog::Accepted);
        return;
    }
    // OK without a written cursor keeps the dialog open and tells the user.
    prompts().inform(this, message(kMessageSetHotSpotFirst), QStringLiteral("Glyphwright"));
}

void HotSpotDialog::cancel() {
    // The flag is set before closing, so cancelled() is already true when exec returns.
    cancelled_ = true;
    done(QDialog::Rejected);
}

// Routing Escape and the close box through cancel means all three ways of leaving without OK set
// cancelled_ the same way.
void HotSpotDialog::reject() { cancel(); }

void HotSpotDialog::showReadout(std::optional<QPoint> pixel) {
    // Nothing empties both boxes rather than showing a stale position.
    xReadout_->setText(pixel ? QString::number(pixel->x()) : QString());
    yReadout_->setText(pixel ? QString::number(pixel->y()) : QString());
}

void HotSpotDialog::mouseMoveEvent(QMouseEvent* event) {
    // Mouse tracking is on, so any move over the dialog's own background, rather than over a child
    // widget, empties the read-outs; the base class still handles the event.
    showReadout(std::nullopt);
    QDialog::mouseMoveEvent(event);
}

gw::iconfile::Status WriteTempIcon(const gw::core::Image& source, gw::core::Color transparent, int depth,
                                   const QString& tempIconPath) {
    // Encodes the image, then uses the overload below, which passes an encoding error straight
    // through.
    return WriteTempIcon(gw::iconfile::WriteIconFile(source, transparent, depth), tempIconPath);
}

gw::iconfile::Status WriteTempIcon(const gw::iconfile::Result<gw::iconfile::Bytes>& icon, const QString& tempIconPath) {
    const std::filesystem::path path = FsPath(tempIconPath);
    std::error_code ignored;
    // Any earlier temporary icon is removed first, with any removal error ignored, so an encoding
    // error or a failed write leaves no temporary icon behind.
    std::filesystem::remove(path, ignored);
    if (!icon) return icon.error();
    return gw::core::WriteFileAtomically(path, icon.value());
}
