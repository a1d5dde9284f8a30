/*
 * Turns the menu commands into modal dialogs built from the shared dialog context, with the
 * preview size taken from the session document's icon geometry. For an opened animated pointer,
 * offerFrames puts off a yes/no question until the event loop runs again. On Yes, buildFromSteps
 * writes each step as a cursor file into a numbered subfolder of one temporary folder, made on
 * first use and kept by this object. It then opens the writer seeded with those file names and the
 * common delay. A failure to make the folder or write a file goes to the file-error box, and the
 * writer is then not opened.
 */
#include "app/AnimatedCursorCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include "anicursor/xcursor_steps.h"
#include "app/AniViewerDialog.h"
#include "app/AniWriterDialog.h"
#include "app/LinuxPointerExport.h"
#include "core/atomic_replace.h"
#include "language/file_error_text.h"
#include "language/language_pack.h"
#include "platform/data_paths.h"
#include "platform/file_error_box.h"
#include "platform/native_path.h"
#include "platform/user_prompts.h"
#include "tools/edit_session.h"

AnimatedCursorCommands::AnimatedCursorCommands(const gw::tools::EditSession& session, DialogContext dialogs,
                                               QWidget* window)
    : QObject(window), session_(session), dialogs_(std::move(dialogs)), window_(window) {}

AnimatedCursorCommands::~AnimatedCursorCommands() = default;

void AnimatedCursorCommands::offerFrames(const QString& path, gw::anicursor::XcursorSizeSteps steps) {
    // The steps are moved into the lambda, so they live until the deferred call runs even after
    // the caller's copy is gone.
    QTimer::singleShot(0, this, [this, path, steps = std::move(steps)] {
        gw::platform::QtUserPrompts real;
        // Prompts given in the context win; otherwise a Qt prompt object local to this call asks.
        gw::platform::UserPrompts& prompts = dialogs_.prompts ? *dialogs_.prompts : real;
        const gw::core::FamilyImage& first = steps.steps.front().image;
        QString text = dialogs_.text("Texts", "XcursorFrames")
                           .arg(gw::platform::DisplayPath(path))
                           .arg(steps.steps.size())
                           .arg(first.width)
                           .arg(first.height);
        // The delay named here is the same CommonDelayMs value that buildFromSteps passes to the
        // writer as its interval.
        if (gw::anicursor::DelaysDiffer(steps))
            text += QLatin1Char(' ') + dialogs_.text("Texts", "XcursorDelays").arg(gw::anicursor::CommonDelayMs(steps));
        const QString title = QString::fromStdString(gw::language::WindowCaption(dialogs_.languageWords(), "frmAni"));
        if (prompts.askYesNo(window_, text, title) != gw::platform::Answer::Yes) return;
        buildFromSteps(steps);
    });
}

void AnimatedCursorCommands::buildFromSteps(const gw::anicursor::XcursorSizeSteps& steps) {
    gw::platform::QtUserPrompts real;
    gw::platform::UserPrompts& prompts = dialogs_.prompts ? *dialogs_.prompts : real;
    const auto reportError = [&](const QString& where, const gw::core::Error& error) {
        gw::platform::ShowFileError(prompts, window_, dialogs_.languageWords(),
                                    gw::language::FileAction::TemporaryIcon, where, error);
    };
    const QString base = gw::platform::PrivateTempDir();
    // The temporary folder is made once, on the first set, and only when a private temp location
    // is known; later sets reuse it, and it is removed when this object is destroyed.
    if (!stepFolders_ && !base.isEmpty())
        stepFolders_ = std::make_unique<QTemporaryDir>(base + QStringLiteral("/frames-XXXXXX"));
    if (!stepFolders_ || !stepFolders_->isValid()) {
        // With no private location, the error names the system temp path instead.
        reportError(base.isEmpty() ? QDir::tempPath() : base,
                    gw::core::MakeError(gw::core::ErrorKind::NoPermission, "",
                                        stepFolders_ ? stepFolders_->errorString().toStdString()
                                                     : "no private folder for temporary files"));
        return;
    }
    // Each set of frames in a folder of its own, so that a writer still
    // listing an earlier set keeps it.
    const QString folder = stepFolders_->filePath(QString::number(++stepSets_));
    QDir().mkpath(folder);
    auto files = gw::anicursor::StepCursorFiles(steps);
    if (!files) {
        reportError(folder, files.error());
        return;
    }
    std::vector<std::string> names;
    for (const gw::anicursor::StepCursorFile& file : files.value()) {
        const QString path = folder + QLatin1Char('/') + QString::fromStdString(file.name);
        // The first failed write stops the loop, and the writer is not opened with a partial list.
        if (auto written = gw::core::WriteFileAtomically(gw::platform::FsPath(path), file.bytes); !written) {
            reportError(path, written.error());
            return;
        }
        names.push_back(file.name);
    }
    const auto& geometry = session_.document().geometry();
    AniWriterDialog dialog(dialogs_, QSize(geometry.iconWidth, geometry.iconHeight), window_);
    // The seed is set before exec, so the dialog's first showing uses these frames instead of an
    // empty list.
    dialog.startWith(folder, names, gw::anicursor::CommonDelayMs(steps));
    dialog.exec();
}

void AnimatedCursorCommands::createAnimatedCursor() {
    const auto& geometry = session_.document().geometry();
    AniWriterDialog dialog(dialogs_, QSize(geometry.iconWidth, geometry.iconHeight), window_);
    dialog.exec();
}

void AnimatedCursorCommands::viewAnimatedCursor() {
    AniViewerDialog dialog(dialogs_, window_);
    dialog.exec();
}

void AnimatedCursorCommands::exportLinuxPointer() {
    const gw::core::Document& document = session_.document();
    ExportLinuxPointer(dialogs_, window_,
                       {document.image(), document.transparentColor(), QString::fromStdString(session_.currentPath())});
}
