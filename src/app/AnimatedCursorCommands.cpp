#include "app/AnimatedCursorCommands.h"

#include "app/AniViewerDialog.h"
#include "app/AniWriterDialog.h"
#include "app/LinuxPointerExport.h"
#include "tools/edit_session.h"

AnimatedCursorCommands::AnimatedCursorCommands(const gw::tools::EditSession& session, DialogContext dialogs,
                                               QWidget* window)
    : QObject(window), session_(session), dialogs_(std::move(dialogs)), window_(window) {}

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
