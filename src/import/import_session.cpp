/*
 * Holds one import's state: the picture, icon size and transparent colour are fixed at
 * construction, chooseArea rebuilds both previews for an accepted area, setMode selects which
 * preview result returns, and result gives nothing until an area is set.
 */
#include "import/import_session.h"

#include <algorithm>

#include "core/resize.h"

namespace gw::import {

ImportSession::ImportSession(const core::Image& picture, int iconWidth, int iconHeight, core::Color transparent)
    : picture_(picture),
      iconWidth_(iconWidth),
      iconHeight_(iconHeight),
      transparent_(transparent),
      fill_(iconWidth, iconHeight, transparent),
      ratio_(iconWidth, iconHeight, transparent) {}

void ImportSession::chooseArea(const PixelArea& area) {
    // An area that fails AreaInside is ignored, so the earlier area and previews stay as they
    // were.
    if (!AreaInside(area, picture_.width(), picture_.height())) return;
    area_ = area;
    fill_ = FillPreview(picture_, area, iconWidth_, iconHeight_, transparent_);
    ratio_ = RatioPreview(picture_, area, iconWidth_, iconHeight_, transparent_);
}

std::optional<core::Image> ImportSession::result() const {
    if (!area_) return std::nullopt;
    return mode_ == FitMode::Ratio ? ratio_ : fill_;
}

core::Image ImportedIcon(const core::Image& previous, const core::Image& preview, int width, int height) {
    core::Image icon = core::ResizeNearest(previous, width, height);
    // Only the overlap is copied: a 32x32 preview into a 48x48 icon fills 32 pixels of each of the
    // first 32 rows.
    const int w = std::min(preview.width(), width);
    for (int y = 0; y < std::min(preview.height(), height); ++y)
        std::copy_n(preview.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(preview.width()), w,
                    icon.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width));
    return icon;
}

}  // namespace gw::import
