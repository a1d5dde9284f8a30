#pragma once
// The import window for its two callers: a picture file larger than an icon
// that is being opened, and a clipboard picture larger than the icon that is
// being pasted. Both wait for the window, which is modal.
#include <QString>
#include <optional>

#include "app/LocalizedDialog.h"
#include "core/color.h"
#include "core/image.h"
#include "tools/pasted_picture.h"

class QWidget;

namespace gw::iconfile {
struct Picture;
}
namespace gw::tools {
class EditSession;
enum class HistoryStart;
}

class PictureImport {
public:
    PictureImport(DialogContext dialogs, QWidget* window);

    // Opens `picture`, larger than an icon, from the file at `path`: the icon
    // takes the size the file opens at (each side at most 64) with the chosen
    // preview at its top left, and the file becomes the current one as any
    // opened file does, going into the history as `start` says. False after
    // Cancel or the close box: nothing changed, the history included.
    bool open(gw::tools::EditSession& session, gw::iconfile::Picture&& picture, const QString& path,
              gw::tools::HistoryStart start);

    // How Paste fits a picture larger than the icon, for previews on the
    // `transparent` colour.
    gw::tools::FitPicture fitterForPaste(gw::core::Color transparent) const;

private:
    DialogContext dialogs_;
    QWidget* window_;
};
