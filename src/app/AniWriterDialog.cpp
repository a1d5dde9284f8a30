/*
 * The animated-cursor writer. It shows a browser of cursor files and a list of frames picked from
 * it, kept in frames_ with the folder each came from. Beside these are a preview box and an
 * interval box whose rate label updates as the user types. Create checks the interval and the
 * frames, asks where to save, turns the interval into a display rate and writes the .ani from the
 * frame files. It then reads the written file back and tries it out as the pointer. prepareShowing
 * clears the frames on each showing and then either loads frames handed over by startWith or
 * restores the remembered drive and folder.
 */
#include "app/AniWriterDialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <vector>

#include "anicursor/ani_file_writer.h"
#include "anicursor/ani_reader.h"
#include "anicursor/interval.h"
#include "app/AppSettings.h"
#include "app/CursorFileBrowser.h"
#include "app/LanguageTexts.h"
#include "app/NamedWidgets.h"
#include "app/PointerTryOut.h"
#include "app/SkinIcons.h"
#include "core/file_read.h"
#include "iconfile/decode.h"
#include "core/message_numbers.h"
#include "platform/native_path.h"
#include "platform/qt_image.h"
#include "platform/user_prompts.h"

using gw::core::kMessageIntervalTooShort;
using gw::core::kMessageNoFrames;

namespace {

// This is the caption of every message box tell shows.
const QString kTitle = QStringLiteral("Glyphwright");

using gw::platform::FsPath;

// The picture of a file at actual size over `background`, or a null image.
QImage PictureOf(const QString& path, const QColor& background) {
    // The decoded picture is composed over the given colour, so transparent parts show as that
    // colour. Any decoding error gives a null image, which callers skip.
    const auto picture = gw::iconfile::DecodePictureFile(FsPath(path));
    if (!picture) return {};
    return gw::platform::ToQImage(gw::iconfile::ComposeOver(
        picture.value(), gw::core::Rgb(background.red(), background.green(), background.blue())));
}

}  // namespace

AniWriterDialog::AniWriterDialog(DialogContext context, QSize previewSize, QWidget* parent)
    : LocalizedDialog("frmAni", std::move(context), parent), previewSize_(previewSize) {
    // The lists grow with the window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    browser_ = new CursorFileBrowser(this);
    // A single click previews a browser file, a double click adds it, and releasing the folder
    // list remembers its folder.
    connect(browser_, &CursorFileBrowser::fileClicked, this, [this](const QString& name) { preview(name); });
    connect(browser_, &CursorFileBrowser::fileDoubleClicked, this, [this] { addFile(); });
    connect(browser_, &CursorFileBrowser::folderListReleased, this, [this] { rememberFolder(); });

    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    const std::pair<const char*, void (AniWriterDialog::*)()> buttons[] = {
        {"cmdAdd", &AniWriterDialog::addFile},
        {"cmdAddAll", &AniWriterDialog::addAllFiles},
        {"cmdDelete", &AniWriterDialog::deleteFrame},
        {"cmdDeleteAll", &AniWriterDialog::deleteAllFrames}};
    for (const auto& [name, handler] : buttons) {
        auto* button = Named<QPushButton>(name, this);
        // Arrows in the accent colour, which reads on light and dark panels.
        button->setIcon(SkinIcon(QLatin1String(name)));
        button->setAutoDefault(false);
        // The buttons are kept so their tooltips can be reset after each language application.
        moveButtons_.push_back(button);
        // Never narrower than its caption, whatever the skin's padding.
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, handler);
        moves->addWidget(button);
    }
    moves->addStretch(1);

    auto* framesBox = new QGroupBox(this);
    framesBox->setObjectName(QStringLiteral("Frame4"));
    frameList_ = Named<QListWidget>("lstFiles", framesBox);
    frameList_->setMinimumSize(150, 160);
    // The row is -1 when the list is empty or nothing is selected, which clears the selection in
    // frames_.
    connect(frameList_, &QListWidget::currentRowChanged, this, [this](int row) {
        frames_.select(row >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(row)) : std::nullopt);
    });
    connect(frameList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        showFile(framePath(static_cast<std::size_t>(frameList_->row(item))));
    });
    previewBox_ = new QLabel(framesBox);  // no name: the language files give it no text
    // The two extra pixels make room for a one-pixel outline on each side.
    previewBox_->setFixedSize(previewSize_ + QSize(2, 2));
    showPreview(QImage());
    auto* framesColumn = new QVBoxLayout(framesBox);
    framesColumn->addWidget(frameList_, 1);
    framesColumn->addWidget(previewBox_, 0, Qt::AlignHCenter);

    auto* lists = new QHBoxLayout;
    lists->addWidget(browser_, 3);
    lists->addLayout(moves);
    lists->addWidget(framesBox, 1);

    intervalBox_ = Named<QLineEdit>("txtInterval", this);
    intervalBox_->setFixedWidth(64);
    // The rate label follows every change of the text.
    connect(intervalBox_, &QLineEdit::textChanged, this, &AniWriterDialog::showRate);
    auto* intervalLabel = NamedLabel("Label1", this);
    intervalLabel->setBuddy(intervalBox_);
    rateLabel_ = NamedLabel("Label2", this);
    auto* create = DialogButton("cmdCreate", this);
    create->setDefault(true);
    connect(create, &QPushButton::clicked, this, &AniWriterDialog::create);
    auto* exitButton = DialogButton("cmdExit", this);
    exitButton->setAutoDefault(false);
    connect(exitButton, &QPushButton::clicked, this, &AniWriterDialog::exitDialog);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(intervalLabel);
    bottom->addWidget(intervalBox_);
    bottom->addWidget(rateLabel_);
    bottom->addStretch(1);
    bottom->addWidget(create);
    bottom->addWidget(exitButton);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    column->addLayout(lists, 1);
    column->addLayout(bottom);

    tryOut_ = new PointerTryOut(this);
}

void AniWriterDialog::applyLanguageAndSkin() {
    LocalizedDialog::applyLanguageAndSkin();
    // The move buttons say in their tooltips what their captions say.
    for (QPushButton* button : moveButtons_) button->setToolTip(LanguageTexts::PlainCaption(button->text()));
    // The base pass sets Label2 to its language text. showRate then puts the rate there when the
    // interval parses.
    showRate();
}

void AniWriterDialog::showRate() {
    // What the typed interval becomes in the file: the display rate in sixtieths of a second.
    // An interval the writer refuses shows the unit alone.
    QString shown = text("frmAni", "Label2");
    // The rate appears only when the language gives an IntervalRate text. Its %1 takes the rate.
    if (const std::optional<double> interval = gw::anicursor::ParseInterval(intervalBox_->text().toStdString())) {
        const QString rateText = text("Texts", "IntervalRate");
        if (const auto rate = gw::anicursor::DisplayRateFor(*interval); rate && !rateText.isEmpty())
            shown = rateText.arg(rate.value());
    }
    rateLabel_->setText(shown);
}

void AniWriterDialog::startWith(const QString& folder, const std::vector<std::string>& names, std::uint32_t intervalMs) {
    // The frames are held until the next prepareShowing, which uses them once.
    startFrames_ = StartFrames{folder, names, intervalMs};
}

void AniWriterDialog::prepareShowing() {
    frames_.clear();
    showFrames();
    showPreview(QImage());
    if (startFrames_) {
        // Frames handed over: their folder is shown, and not remembered.
        browser_->setFolder(startFrames_->folder);
        // Every handed-over name gets the handed-over folder.
        frames_.addAll(startFrames_->names, startFrames_->folder.toStdString());
        frames_.select(0);
        intervalBox_->setText(QString::number(startFrames_->intervalMs));
        // Resetting means the next showing restores the remembered folder instead.
        startFrames_.reset();
        showFrames();
        showFile(framePath(0));
        return;
    }
    AppSettings settings;
    // A volume or folder that does not exist is passed over.
    const QString drive = QString::fromStdString(settings.table().aniDrive());
    if (!drive.isEmpty()) browser_->setDrive(drive);
    const QString folder = QString::fromStdString(settings.table().aniFolderListDir());
    if (!folder.isEmpty()) browser_->setFolder(folder);
}

void AniWriterDialog::rememberFolder() {
    AppSettings settings;
    // The folder is remembered only when the folder list is released, never for a folder shown
    // from startWith.
    settings.table().setAniFolderListDir(browser_->folder().toStdString());
    settings.table().setAniDrive(browser_->drive().toStdString());
}

void AniWriterDialog::showFrames() {
    // Blocking signals matters here. Without it, clear() would emit currentRowChanged(-1) and wipe
    // the selection in frames_ before it is restored below.
    frameList_->blockSignals(true);
    frameList_->clear();
    for (const std::string& name : frames_.names()) frameList_->addItem(QString::fromStdString(name));
    if (frames_.selected()) frameList_->setCurrentRow(static_cast<int>(*frames_.selected()));
    frameList_->blockSignals(false);
}

void AniWriterDialog::addFile() {
    const QString name = browser_->selectedFile();
    // An add with no chosen file gets a warning, not a stop.
    if (name.isEmpty()) {
        tell(text("Texts", "AniChooseFile"), false);
        return;
    }
    // Each frame keeps the folder it was added from, so later folder changes in the browser do not
    // move it.
    frames_.add(name.toStdString(), browser_->folder().toStdString());
    showFrames();
}

void AniWriterDialog::addAllFiles() {
    std::vector<std::string> names;
    for (const QString& name : browser_->fileNames()) names.push_back(name.toStdString());
    frames_.addAll(names, browser_->folder().toStdString());
    showFrames();
}

void AniWriterDialog::deleteFrame() {
    // The list is rebuilt only when a frame was actually removed.
    if (frames_.removeSelected()) showFrames();
}

void AniWriterDialog::deleteAllFrames() {
    frames_.clear();
    showFrames();
}

void AniWriterDialog::preview(const QString& name) { showFile(browser_->folder() + QLatin1Char('/') + name); }

void AniWriterDialog::showFile(const QString& path) {
    const QImage picture = PictureOf(path, palette().color(QPalette::Base));
    // An undecodable file leaves the previous preview in place.
    if (!picture.isNull()) showPreview(picture);
}

QString AniWriterDialog::framePath(std::size_t index) const {
    return QString::fromStdString(frames_.folders().at(index)) + QLatin1Char('/') +
           QString::fromStdString(frames_.names().at(index));
}

void AniWriterDialog::showPreview(const QImage& picture) {
    // The icon-sized box of the palette's base colour (white, or dark under a
    // dark palette) inside a one-pixel outline that shows on either.
    QPixmap box(previewSize_ + QSize(2, 2));
    // The grey fill is left showing only as the outline, since the inside is painted over.
    box.fill(QColor(0x80, 0x8C, 0x9B));
    QPainter painter(&box);
    const QRect inside(QPoint(1, 1), previewSize_);
    painter.fillRect(inside, palette().color(QPalette::Base));
    if (!picture.isNull()) {
        // A picture larger than the box is shown whole, scaled down.
        const bool fits = picture.width() <= inside.width() && picture.height() <= inside.height();
        // The clip keeps the picture off the outline.
        painter.setClipRect(inside);
        // A picture that fits is drawn at actual size from the top-left corner. A larger one is
        // scaled with FastTransformation, which keeps hard pixel edges: in a 32 x 32 box, 64 x 64
        // shows as 32 x 32 and 64 x 32 as 32 x 16.
        painter.drawImage(inside.topLeft(),
                          fits ? picture : picture.scaled(inside.size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    }
    // The painter is ended before the pixmap is handed to the label.
    painter.end();
    previewBox_->setPixmap(box);
}

void AniWriterDialog::create() {
    const std::optional<double> interval = gw::anicursor::ParseInterval(intervalBox_->text().toStdString());
    if (!interval) {
        // Any interval ParseInterval refuses is reported with the too-short message, as a stopping
        // error.
        tell(message(kMessageIntervalTooShort), true);
        return;
    }
    if (frames_.empty()) {
        tell(message(kMessageNoFrames), false);
        return;
    }
    AppSettings settings;
    // The default name is "My Ani", with filter 1.
    const auto chosen = prompts().saveFile(this, QString::fromStdString(settings.table().aniWriterFolder()),
                                         QStringLiteral("My Ani"), {text("Texts", "AniFiles") + QStringLiteral(" (*.ani)")}, 1);
    if (!chosen) return;
    QString path = chosen->path;
    // For example, "walk" becomes "walk.ani", while "walk.v2" keeps its own suffix.
    if (QFileInfo(path).suffix().isEmpty()) path += QLatin1String(".ani");
    // The folder is remembered before the checks below, so it is kept even when writing fails.
    settings.table().rememberAniWriterFolder(path.toStdString());

    const QFileInfo target(path);
    // An existing read-only file is refused before anything is written. A file that does not exist
    // passes.
    if (target.exists() && !target.isWritable()) {
        tell(path + QStringLiteral(": the file is read-only"), true);
        return;
    }
    // A parsed interval can still fail here, and its message is shown.
    const auto rate = gw::anicursor::DisplayRateFor(*interval);
    if (!rate) {
        tell(QString::fromStdString(rate.error().message()), true);
        return;
    }
    // Each frame is read from the folder it was added from.
    std::vector<std::filesystem::path> files;
    // The paths follow list order, so the frames play in the order listed.
    for (std::size_t i = 0; i < frames_.size(); ++i) files.push_back(FsPath(framePath(i)));
    if (const auto written = gw::anicursor::WriteAniFile(FsPath(path), files, rate.value()); !written) {
        tell(QString::fromStdString(written.error().message()), true);
        return;
    }
    // The file is read back from disk, so what is tried out is what was written.
    tryOutFile(path);
}

bool AniWriterDialog::tryOutFile(const QString& path) {
    const auto bytes = gw::core::ReadWholeFile(FsPath(path));
    if (!bytes) {
        tell(path + QStringLiteral(": ") + QString::fromStdString(bytes.error().message()), true);
        return false;
    }
    const auto ani = gw::anicursor::ReadAni(bytes.value());
    if (!ani) {
        tell(path + QStringLiteral(": ") + QString::fromStdString(ani.error().message()), true);
        return false;
    }
    // Frames that do not align only bring a warning, and the try-out still starts.
    if (!gw::anicursor::FramesAlign(ani.value())) tell(text("Texts", "AniFramesDiffer"), false);
    tryOut_->start(ani.value());
    return true;
}

void AniWriterDialog::exitDialog() {
    // The try-out is ended before the dialog closes.
    tryOut_->end();
    close();
}

void AniWriterDialog::tell(const QString& text, bool stop) {
    // stop chooses a critical box. Otherwise a warning is shown, and the caller decides whether to
    // go on.
    if (stop) {
        prompts().critical(this, text, kTitle);
    } else {
        prompts().warn(this, text, kTitle);
    }
}
