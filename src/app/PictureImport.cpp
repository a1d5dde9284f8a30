#include "app/PictureImport.h"

#include "app/ImportWindow.h"
#include "iconfile/icon_size.h"
#include "iconfile/picture.h"
#include "import/import_session.h"
#include "platform/native_path.h"
#include "tools/edit_session.h"

PictureImport::PictureImport(DialogContext dialogs, QWidget* window) : dialogs_(std::move(dialogs)), window_(window) {}

bool PictureImport::open(gw::tools::EditSession& session, gw::iconfile::Picture&& picture, const QString& path,
                         gw::tools::HistoryStart start) {
    const gw::iconfile::IconSize target = gw::iconfile::IconSizeOfPicture(picture);
    const gw::iconfile::PictureFormat format = picture.format;
    const gw::core::Color transparent = session.document().transparentColor();
    // The picture as it shows over the transparent colour; its pixels are
    // taken over, not copied, since it may hold many megapixels.
    const gw::core::Image source = gw::iconfile::ComposeOver(std::move(picture), transparent);
    const auto preview = ImportWindow::Run({&source, target.width, target.height, transparent}, dialogs_, window_);
    if (!preview) return false;
    // The imported icon opens as an opaque picture of the target size.
    gw::iconfile::Picture icon;
    icon.image = gw::import::ImportedIcon(session.document().image(), *preview, target.width, target.height);
    icon.mask.assign(icon.image.pixels().size(), 0);
    icon.format = format;
    session.openPicture(icon, gw::platform::BytesFromPath(path), start);
    return true;
}

gw::tools::FitPicture PictureImport::fitterForPaste(gw::core::Color transparent) const {
    return [dialogs = dialogs_, window = window_, transparent](const gw::core::Image& picture, int width, int height) {
        return ImportWindow::Run({&picture, width, height, transparent}, dialogs, window);
    };
}
