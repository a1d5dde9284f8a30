#pragma once
// File > Export as Linux pointer: the editor's image as an Xcursor file, the
// pointer format of the Linux desktop. The hot spot is the one of the cursor
// file being edited; an image that is not a cursor file gets one picked in
// the hot-spot dialog first. The file name is asked for in a dialog titled
// as the menu item; a file that exists is replaced only by a complete new
// one, and a message says where the pointer was written.
#include <QString>

#include "app/LocalizedDialog.h"
#include "core/color.h"
#include "core/image.h"

class QWidget;

struct LinuxPointerSource {
    const gw::core::Image& image;
    gw::core::Color transparent;
    QString currentPath;  // the file being edited; empty when never saved
};

// False when cancelled or failed (a failure is reported to the user).
bool ExportLinuxPointer(const DialogContext& context, QWidget* parent, const LinuxPointerSource& source);
