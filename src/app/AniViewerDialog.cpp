/*
 * A two-button dialog. Open asks for an .ani file, starting in the folder and filter remembered
 * from the last pick, then reads and parses the file and hands the result to a PointerTryOut the
 * dialog owns. Exit closes the dialog. A file that cannot be read or parsed is reported with one
 * of two fixed numbers, and no try-out starts.
 */
#include "app/AniViewerDialog.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <filesystem>

#include "anicursor/ani_reader.h"
#include "app/AppSettings.h"
#include "app/NamedWidgets.h"
#include "app/PointerTryOut.h"
#include "core/file_read.h"
#include "platform/user_prompts.h"

namespace {

// Error numbers of the report: the file could not be read, or it is not an
// animated cursor this program reads.
constexpr int kFileAccessError = 75;
// These are the numbers shown after "Error # " in the report.
constexpr int kNotAnAnimatedCursor = 481;

}  // namespace

AniViewerDialog::AniViewerDialog(DialogContext context, QWidget* parent)
    : LocalizedDialog("ViewAni", std::move(context), parent) {
    auto* openButton = DialogButton("cmdOpen", this);
    openButton->setDefault(true);
    openButton->setMinimumWidth(140);
    connect(openButton, &QPushButton::clicked, this, &AniViewerDialog::openAndTryOut);
    auto* exitButton = DialogButton("cmdExit", this);
    exitButton->setAutoDefault(false);
    connect(exitButton, &QPushButton::clicked, this, &AniViewerDialog::exitDialog);

    auto* row = new QHBoxLayout(this);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(12);
    row->addWidget(openButton);
    row->addWidget(exitButton);

    // The try-out is not laid out. As a child of the dialog, it is deleted with it.
    tryOut_ = new PointerTryOut(this);
}

void AniViewerDialog::openAndTryOut() {
    AppSettings settings;
    const auto start = settings.table().dialogStart(gw::settings::FileDialog::ViewAni);
    // Filter 1 is used when nothing has been remembered.
    const auto chosen = prompts().openFile(this, start ? QString::fromStdString(start->folder) : QString(),
                                         {QStringLiteral("Animated Cursors (*.ani)")}, start ? start->filterIndex : 1);
    if (!chosen) return;
    // The choice is remembered before the file is read, so even a file that fails sets the next
    // start folder.
    settings.table().rememberDialog(gw::settings::FileDialog::ViewAni, chosen->path.toStdString(), chosen->filterIndex);
    tryOut(chosen->path);
}

bool AniViewerDialog::tryOut(const QString& path) {
    const auto report = [this](int number, const gw::iconfile::Error& error) {
        prompts().inform(this, QStringLiteral("Error # %1 - %2").arg(number).arg(QString::fromStdString(error.message())),
                       QStringLiteral("Glyphwright"));
        return false;
    };
    // encodeName turns the name into the local file-name encoding before it becomes a path.
    const auto bytes = gw::core::ReadWholeFile(std::filesystem::path(QFile::encodeName(path).toStdString()));
    if (!bytes) return report(kFileAccessError, bytes.error());
    const auto ani = gw::anicursor::ReadAni(bytes.value());
    if (!ani) return report(kNotAnAnimatedCursor, ani.error());
    tryOut_->start(ani.value());
    return true;
}

void AniViewerDialog::exitDialog() { close(); }
