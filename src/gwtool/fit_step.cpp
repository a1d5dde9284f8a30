/*
 * Fits a chosen area of a picture into an icon-sized canvas and maps a picture's hot spot onto
 * that icon. Both functions take the whole picture as the area when FitOptions names none.
 */
#include "gwtool/fit_step.h"

#include <algorithm>

#include "iconfile/area_resize.h"
#include "import/import_session.h"

namespace gw::gwtool {

std::optional<core::Image> FitIntoIcon(const core::Image& picture, const FitOptions& o, core::Color transparent,
                                       std::string& error) {
    const import::PixelArea area = o.area.value_or(import::PixelArea{0, 0, picture.width(), picture.height()});
    // Checked before FitArea is called, so an area past the picture's edge is reported, with its
    // numbers and the picture size, rather than drawn.
    if (!import::AreaInside(area, picture.width(), picture.height())) {
        error = "--area " + std::to_string(area.left) + "," + std::to_string(area.top) + "," +
                std::to_string(area.width) + "," + std::to_string(area.height) + " does not lie inside the " +
                std::to_string(picture.width()) + "x" + std::to_string(picture.height()) + " picture";
        return std::nullopt;
    }
    const core::Image preview = import::FitArea(picture, area, o.width, o.height, o.mode, transparent);
    // As an import into an icon of this size leaves it: the preview at the
    // top-left, the rest the transparent colour.
    return import::ImportedIcon(core::Image(o.width, o.height, transparent), preview, o.width, o.height);
}

iconfile::HotSpot FittedHotSpot(iconfile::HotSpot spot, int pictureWidth, int pictureHeight, const FitOptions& o) {
    const import::PixelArea area = o.area.value_or(import::PixelArea{0, 0, pictureWidth, pictureHeight});
    const core::Size preview = import::PreviewSizeFor(area, o.width, o.height);
    // Fill stretches the area over the whole preview; any other mode draws it at the size
    // RatioDrawSize gives, and the hot spot is scaled to that size.
    const core::Size drawn =
        o.mode == import::FitMode::Fill ? preview : import::RatioDrawSize(area, preview);
    // The spot is made relative to the area and pulled onto its edge pixels: with the area at left
    // 40 and width 20, x = 5 gives 0 and x = 100 gives 19.
    const iconfile::HotSpot inArea{std::clamp(spot.x - area.left, 0, area.width - 1),
                                   std::clamp(spot.y - area.top, 0, area.height - 1)};
    const iconfile::HotSpot scaled = iconfile::ScaledHotSpot(inArea, area.width, area.height, drawn.width, drawn.height);
    // Clamping to the preview keeps the point on the icon if scaling reaches past the preview's
    // last pixel.
    return {std::min(scaled.x, preview.width - 1), std::min(scaled.y, preview.height - 1)};
}

}  // namespace gw::gwtool
