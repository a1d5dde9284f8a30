// Form1: the animated-cursor writer and viewer, and the export of the image
// as a Linux pointer.
#include <QAction>

#include "app/DialogContext.h"
#include "app/Form1.h"
#include "app/ani_viewer_dialog.h"
#include "app/ani_writer_dialog.h"
#include "app/linux_pointer_export.h"

// Connects three menu actions, found by object name: two open their dialogs modally and the third
// runs the export directly.
void Form1::wireAnimatedCursors() {
    connect(findChild<QAction*>(QStringLiteral("mnuAni")), &QAction::triggered, this, [this] {
        const auto& g = doc_.geometry();
        // The writer is given the document's current icon width and height as its frame size.
        AniWriterDialog dialog(dialogContext(), QSize(g.IconWidth, g.IconHeight), this);
        dialog.exec();
    });
    connect(findChild<QAction*>(QStringLiteral("nmuAni")), &QAction::triggered, this, [this] {
        AniViewerDialog dialog(dialogContext(), this);
        dialog.exec();
    });
    connect(findChild<QAction*>(QStringLiteral("mnuExportXcursor")), &QAction::triggered, this, [this] {
        // The export receives the live image, the transparent colour and the current path together
        // in one braced argument.
        ExportLinuxPointer(dialogContext(), this, {doc_.image(), doc_.TransparentColor, currentPath_});
    });
}
