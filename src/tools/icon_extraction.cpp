/*
 * Builds the fixed-size square picture that an extracted icon becomes and opens it in the editing
 * session. StartExtraction readies the session's saved state and history; TakeExtractedIcon then
 * opens the built picture.
 */
#include "tools/icon_extraction.h"

#include <algorithm>

#include "tools/edit_session.h"

namespace gw::tools {

iconfile::Picture ExtractedIconPicture(const iconfile::Picture& icon) {
    constexpr int kSide = kExtractedIconSide;
    iconfile::Picture out;
    out.format = icon.format;
    out.bitCount = icon.bitCount;
    out.image = core::Image(kSide, kSide, 0);
    // The mask starts at 1 everywhere and the image at 0, so every pixel not copied below stays
    // transparent with black colour bits.
    out.mask.assign(std::size_t{kSide} * std::size_t{kSide}, 1);
    // A 48-pixel icon is cut to 32 columns and rows; a 16-pixel one fills only the top-left 16x16.
    const int width = std::min(icon.width(), kSide), height = std::min(icon.height(), kSide);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (icon.transparentAt(x, y)) continue;
            out.image.setPixel(x, y, icon.image.pixel(x, y));
            out.mask[static_cast<std::size_t>(y * kSide + x)] = 0;
        }
    }
    return out;
}

void StartExtraction(EditSession& session) {
    session.markSaved();
    session.pushUndo();
    session.clearUndo();
    session.cancelSelection();
}

void TakeExtractedIcon(EditSession& session, const iconfile::Picture& icon, const std::string& sourcePath) {
    session.openPicture(ExtractedIconPicture(icon), sourcePath);
}

}  // namespace gw::tools
