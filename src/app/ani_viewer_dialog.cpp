/*
 * Builds the ViewAni dialog's two buttons and carries out its one job. Open asks for an .ani file
 * through the context's prompts, or through a QtUserPrompts when the context has none. It
 * remembers the folder and filter in the settings, reads and parses the file, and hands the parsed
 * cursor to the PointerTryOut made in the constructor. Language texts and the skin are applied on
 * each showing the program makes, but not on a restore by the window manager. A read or parse
 * failure is reported with a numbered message, and start is not called.
 */
#include "app/ani_viewer_dialog.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <filesystem>

#include "anicursor/ani_reader.h"
#include "app/NamedWidgets.h"
#include "app/Settings.h"
#include "app/pointer_try_out.h"
#include "iconfile/read_file.h"
#include "platform/user_prompts.h"

namespace {

// Error numbers of the report: the file could not be read, or it is not an
// animated cursor this program reads.
constexpr int kFileAccessError = 75;
constexpr int kNotAnAnimatedCursor = 481;

}  // namespace

AniViewerDialog::AniViewerDialog(DialogContext context, QWidget* parent) : QDialog(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("ViewAni"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* open = DialogButton("cmdOpen", this);
    open->setDefault(true);
    open->setMinimumWidth(140);
    connect(open, &QPushButton::clicked, this, &AniViewerDialog::cmdOpen_Click);
    auto* exit = DialogButton("cmdExit", this);
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, &AniViewerDialog::cmdExit_Click);

    auto* row = new QHBoxLayout(this);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(12);
    row->addWidget(open);
    row->addWidget(exit);

    tryOut_ = new PointerTryOut(this);
}

void AniViewerDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) ApplyDialogLanguageAndSkin(this, context_);
    QDialog::showEvent(event);
}

// With no stored start, the open dialog gets an empty folder and filter index 1. Only a chosen
// file is remembered, and this happens before it is read, so a file that then fails to load still
// sets the next start folder.
void AniViewerDialog::cmdOpen_Click() {
    AppSettings settings;
    const auto start = settings.table().dialogStart(gw::settings::FileDialog::ViewAni);
    gw::platform::QtUserPrompts real;
    gw::platform::UserPrompts& prompts = context_.prompts ? *context_.prompts : real;
    const auto chosen = prompts.openFile(this, start ? QString::fromStdString(start->folder) : QString(),
                                         {QStringLiteral("Animated Cursors (*.ani)")}, start ? start->filterIndex : 1);
    if (!chosen) return;
    settings.table().rememberDialog(gw::settings::FileDialog::ViewAni, chosen->path.toStdString(), chosen->filterIndex);
    tryOut(chosen->path);
}

// Each failure returns false through report, so start runs only for a file that was both read and
// parsed. The path is turned into the file system's 8-bit name form before it reaches the reader.
bool AniViewerDialog::tryOut(const QString& path) {
    const auto report = [this](int number, const gw::iconfile::Error& error) {
        gw::platform::QtUserPrompts real;
        gw::platform::UserPrompts& prompts = context_.prompts ? *context_.prompts : real;
        prompts.inform(this, QStringLiteral("Error # %1 - %2").arg(number).arg(QString::fromStdString(error.message())),
                       QStringLiteral("Glyphwright"));
        return false;
    };
    const auto bytes = gw::iconfile::ReadWholeFile(std::filesystem::path(QFile::encodeName(path).toStdString()));
    if (!bytes) return report(kFileAccessError, bytes.error());
    const auto ani = gw::anicursor::ReadAni(bytes.value());
    if (!ani) return report(kNotAnAnimatedCursor, ani.error());
    tryOut_->start(ani.value());
    return true;
}

void AniViewerDialog::cmdExit_Click() { close(); }
