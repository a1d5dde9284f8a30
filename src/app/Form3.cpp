/*
 * Lets the user pick a cursor's hot spot on a temporary icon and saves the cursor at once. run
 * loads the icon file and returns Failed if reading, parsing or decoding it fails, and each
 * failure is reported first. While the dialog is open, hovering fills the X and Y read-outs. A
 * release writes a cursor file with that pixel as hot spot, then reads it back to give the test
 * area its pointer. OK is only accepted after a save has succeeded. WriteTempIcon encodes an image
 * into the temporary icon file that this dialog reads.
 */
#include "app/Form3.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <filesystem>
#include <string>

#include "app/Form3_views.h"
#include "app/NamedWidgets.h"
#include "iconfile/atomic_write.h"
#include "iconfile/decode.h"
#include "iconfile/read_file.h"
#include "iconfile/write_icon.h"
#include "platform/user_prompts.h"

namespace {

// The message number shown when OK is pressed before any hot spot has been saved.
constexpr int kHotSpotFirstMessage = 29;

// QFile::encodeName turns the name into the local 8-bit file-name encoding, so the std::filesystem
// path names the same file Qt would open.
std::filesystem::path FsPath(const QString& path) { return {QFile::encodeName(path).toStdString()}; }

QString Reason(const gw::iconfile::Error& error) { return QString::fromStdString(error.message()); }


// A read-out is read-only and takes no focus, so tabbing passes over it.
QLineEdit* Readout(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedWidth(48);
    return box;
}


}  // namespace

Form3::Form3(DialogContext context, QWidget* parent) : QDialog(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("Form3"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Moves over the dialog's own background empty the read-outs.
    setMouseTracking(true);

    picIco_ = new IconPickView(this);
    picIco_->setObjectName(QStringLiteral("picIco"));
    connect(picIco_, &IconPickView::hovered, this, [this](QPoint pixel) { showReadout(pixel); });
    connect(picIco_, &IconPickView::hoverLeft, this, [this] { showReadout(std::nullopt); });
    // A release on the icon is the save action; there is no separate save button.
    connect(picIco_, &IconPickView::released, this, [this](QPoint pixel) { WriteCursorFile(pixel); });

    auto* lblX = NamedLabel("lblX", this);
    auto* lblY = NamedLabel("lblY", this);
    txtX_ = Readout("txtX", this);
    txtY_ = Readout("txtY", this);
    auto* readouts = new QGridLayout;
    readouts->addWidget(lblX, 0, 0);
    readouts->addWidget(txtX_, 0, 1);
    readouts->addWidget(lblY, 1, 0);
    readouts->addWidget(txtY_, 1, 1);
    readouts->setRowStretch(2, 1);

    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(picIco_, 0, Qt::AlignTop);
    pickRow->addSpacing(12);
    pickRow->addLayout(readouts);
    pickRow->addStretch(1);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    picTestArea_ = new HotSpotTestArea(this);
    picTestArea_->setObjectName(QStringLiteral("picTestArea"));

    auto* buttons = OkCancelRow(this, &Form3::cmdOK_Click, &Form3::cmdCancel_Click);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(NamedLabel("Label2", this));
    column->addLayout(pickRow);
    column->addWidget(line);
    column->addWidget(NamedLabel("Label3", this));
    column->addWidget(picTestArea_);
    column->addLayout(buttons);
}

Form3::Result Form3::Run(DialogContext context, QWidget* owner, const QString& tempIconPath,
                         const QString& targetPath) {
    // Each Run builds a fresh dialog on the stack, so nothing carries over from an earlier run.
    Form3 dialog(std::move(context), owner);
    return dialog.run(tempIconPath, targetPath);
}

Form3::Result Form3::run(const QString& tempIconPath, const QString& targetPath) {
    // load has already told the user why, so the caller only learns that it failed.
    if (!load(tempIconPath, targetPath)) return Result::Failed;
    const int code = exec();
    // Both checks are needed. A dialog accepted without a save, or one closed after a save, does
    // not count as Written.
    return code == QDialog::Accepted && written_ ? Result::Written : Result::Cancelled;
}

bool Form3::load(const QString& tempIconPath, const QString& targetPath) {
    targetPath_ = targetPath;
    // Everything from an earlier load is cleared, so a hot spot saved before cannot count for this
    // icon.
    tempIcon_.reset();
    written_.reset();
    cancelled_ = false;
    picTestArea_->clear();
    picTestArea_->unsetCursor();

    const auto fail = [&](const gw::iconfile::Error& error) {
        tell(QStringLiteral("The temporary icon %1 could not be read: %2")
                 .arg(QDir::toNativeSeparators(tempIconPath), Reason(error)),
             true);
        return false;
    };
    // The bytes are read once and used twice: once for the parsed icon that later builds the
    // cursor, and once for the picture that is shown.
    gw::iconfile::Result<gw::iconfile::Bytes> bytes = gw::iconfile::ReadWholeFile(FsPath(tempIconPath));
    if (!bytes) return fail(bytes.error());
    gw::iconfile::Result<gw::iconfile::TempIcon> icon = gw::iconfile::ReadTempIcon(bytes.value());
    if (!icon) return fail(icon.error());
    gw::iconfile::Result<gw::iconfile::Picture> picture = gw::iconfile::DecodeIcon(bytes.value());
    if (!picture) return fail(picture.error());

    // The icon is shown composited over the window's background colour, so its transparent parts
    // look like the dialog.
    picIco_->setPicture(IconOver(picture.value(), palette().color(QPalette::Window)));
    // tempIcon_ is set only after all three steps succeed. Until then, releases are ignored by
    // WriteCursorFile.
    tempIcon_ = std::move(icon).value();
    return true;
}

bool Form3::WriteCursorFile(QPoint pixel) {
    if (!tempIcon_) return false;
    showReadout(pixel);
    // The earlier save and its marker are cleared before writing. Any failure below then leaves no
    // saved spot, and OK refuses to close.
    written_.reset();
    picIco_->setMarker(std::nullopt);

    const gw::iconfile::HotSpot spot{pixel.x(), pixel.y()};
    const auto fail = [&](const gw::iconfile::Error& error) {
        tell(QStringLiteral("The cursor could not be saved as %1: %2").arg(QDir::toNativeSeparators(targetPath_), Reason(error)),
             true);
        return false;
    };
    // The hot spot is the pixel in icon coordinates, exactly as IconPickView reported it.
    const gw::iconfile::Bytes cursor = gw::iconfile::BuildCursorFile(*tempIcon_, spot);
    if (const gw::iconfile::Status status = gw::iconfile::WriteFileAtomically(FsPath(targetPath_), cursor); !status) {
        return fail(status.error());
    }

    // The test area's pointer is the cursor as it now stands on disk.
    gw::iconfile::Result<gw::iconfile::Bytes> stored = gw::iconfile::ReadWholeFile(FsPath(targetPath_));
    // Failing here means the file was written but cannot be used. written_ stays empty, so OK
    // still asks for a hot spot.
    if (!stored) return fail(stored.error());
    gw::iconfile::Result<gw::iconfile::Picture> pointer = gw::iconfile::DecodeIcon(stored.value());
    if (!pointer) return fail(pointer.error());
    picTestArea_->setCursor(PointerFrom(pointer.value()));

    // This is reached only when the write, the read-back and the decode all succeeded.
    written_ = spot;
    picIco_->setMarker(pixel);
    return true;
}

void Form3::cmdOK_Click() {
    if (written_) {
        done(QDialog::Accepted);
        return;
    }
    // When the context has no message function, an empty text is shown.
    tell(context_.message ? context_.message(kHotSpotFirstMessage) : QString(), false);
}

void Form3::cmdCancel_Click() {
    cancelled_ = true;
    done(QDialog::Rejected);
}

void Form3::reject() { cmdCancel_Click(); }

void Form3::showReadout(std::optional<QPoint> pixel) {
    txtX_->setText(pixel ? QString::number(pixel->x()) : QString());
    txtY_->setText(pixel ? QString::number(pixel->y()) : QString());
}

void Form3::tell(const QString& text, bool error) {
    const QString title = QStringLiteral("Glyphwright");
    gw::platform::QtUserPrompts real;
    // A context without prompts falls back to the real Qt dialogs made just for this call.
    gw::platform::UserPrompts& prompts = context_.prompts ? *context_.prompts : real;
    if (error) {
        prompts.critical(this, text, title);
    } else {
        prompts.inform(this, text, title);
    }
}

void Form3::showEvent(QShowEvent* event) {
    // Each showing by the program, not a restore by the window manager.
    if (!event->spontaneous()) ApplyDialogLanguageAndSkin(this, context_);
    QDialog::showEvent(event);
}

void Form3::mouseMoveEvent(QMouseEvent* event) {
    // picIco_ reports its own moves through its signals. Only moves that reach the dialog itself
    // arrive here.
    showReadout(std::nullopt);
    QDialog::mouseMoveEvent(event);
}

gw::iconfile::Status WriteTempIcon(const gw::core::Image& source, gw::core::Color transparent, int depth,
                                   const QString& tempIconPath) {
    // The old temporary icon is removed first, and any error from that removal is ignored. If
    // encoding then fails, the error is returned and no temporary icon is left.
    const std::filesystem::path path = FsPath(tempIconPath);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    gw::iconfile::Result<gw::iconfile::Bytes> icon = gw::iconfile::WriteIconFile(source, transparent, depth);
    if (!icon) return icon.error();
    return gw::iconfile::WriteFileAtomically(path, icon.value());
}
