#include "gwtool/fit_step.h"

#include "import/import_session.h"

namespace gw::gwtool {

std::optional<core::Image> FitIntoIcon(const core::Image& picture, const FitOptions& o, core::Color transparent,
                                       std::string& error) {
    const import::PixelArea area = o.area.value_or(import::PixelArea{0, 0, picture.width(), picture.height()});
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

}  // namespace gw::gwtool
