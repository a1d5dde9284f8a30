#pragma once
// File > Extract (Ctrl+E) and EXTRACT_FILE: the icon the desktop shows for
// any file becomes the image being edited, as a new 32 x 32 icon. The
// command drives the main window through ExtractWindow, one call a step, so
// that it does not depend on how the window is built.
#include <QString>
#include <functional>

#include "core/color.h"
#include "core/image.h"
#include "platform/file_icon.h"

class QWidget;

namespace gw::platform {
class UserPrompts;
}
namespace gw::settings {
class Settings;
}

// What Extract needs of the main window.
class ExtractWindow {
public:
    virtual ~ExtractWindow() = default;
    // The Yes/No/Cancel save prompt; false when the user cancelled.
    virtual bool AskSaveChanges() = 0;
    virtual gw::core::Color TransparentColor() const = 0;
    virtual void setImageModified(bool modified) = 0;
    virtual void PushUndo() = 0;
    virtual void ClearUndo() = 0;
    virtual void setSwitchesFalse() = 0;
    // The image becomes `picture` (32 x 32): size 32 x 32 with cells of 10
    // (RESIZE_PIX), the picture set, the size read-out written, the grid
    // redrawn (MyPaint) and the window repainted.
    virtual void showExtractedPicture(const gw::core::Image& picture) = 0;
    virtual void EnableSkinButt(const QString& name, bool enabled) = 0;
    // The current path, the window title and the title label.
    virtual void setCurrentPath(const QString& path) = 0;
    virtual void cmdPencil_Click() = 0;
    virtual void AddRecentFile(const QString& path) = 0;
};

class ExtractCommand {
public:
    // The display icon of a file at a size; the platform's by default.
    using IconSource = std::function<gw::platform::FileIcon(const QString& path, int side)>;

    ExtractCommand(ExtractWindow& window, gw::platform::UserPrompts& prompts, gw::settings::Settings& settings,
                   QWidget* dialogParent, IconSource icons = {});

    // File > Extract: the save prompt, the file dialog ("All Files"), then
    // EXTRACT_FILE. Cancelling either changes nothing.
    void mnuExtract_Click();
    // Takes the icon of `path`. Called by Extract, by a dropped file of a
    // kind that is not opened as a picture, and for such a file named on the
    // command line. A file without an icon still becomes the current file,
    // its image all transparent colour.
    void EXTRACT_FILE(const QString& path);
    // A dropped file that goes to extraction: the save prompt first, then
    // EXTRACT_FILE; the history is kept.
    void dropFile(const QString& path);

private:
    ExtractWindow& window_;
    gw::platform::UserPrompts& prompts_;
    gw::settings::Settings& settings_;
    QWidget* dialogParent_;
    IconSource icons_;
};
