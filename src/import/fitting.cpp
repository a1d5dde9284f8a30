/*
 * Computes the import previews, both sized by PreviewSizeFor. Fill resamples the area straight to
 * that size. Ratio resamples to RatioDrawSize and copies the result into a transparent canvas from
 * the top left. FitArea only picks between the two.
 */
#include "import/fitting.h"

#include <algorithm>

#include "core/rounding.h"
#include "import/resample.h"

namespace gw::import {

core::Size PreviewSizeFor(const PixelArea& area, int iconWidth, int iconHeight) {
    // An area of 300x200 with a 32x32 icon gives 32x32; a 20x10 area gives 20x10.
    return core::Size{std::min(iconWidth, area.width), std::min(iconHeight, area.height)};
}

core::Size RatioDrawSize(const PixelArea& area, const core::Size& preview) {
    auto scaled = [](int side, int longer, int to) {
        const auto v = core::RoundHalfEven(static_cast<double>(side) * to / longer);
        return static_cast<int>(std::max<std::int64_t>(1, v));
    };
    // Both branches take preview.width as the longer side. An area of 10x40 in a 10x32 preview
    // gives 10 x 10 / 40 = 2.5, which rounds to 2, so it is drawn 2x10.
    if (area.height > area.width) return core::Size{scaled(area.width, area.height, preview.width), preview.width};
    // An area of 300x200 in a 32x32 preview gives 200 x 32 / 300 = 21.33, so it is drawn 32x21.
    return core::Size{preview.width, scaled(area.height, area.width, preview.width)};
}

core::Image FillPreview(const core::Image& picture, const PixelArea& area, int iconWidth, int iconHeight,
                        core::Color transparent) {
    const core::Size size = PreviewSizeFor(area, iconWidth, iconHeight);
    return ResampleArea(picture, area, size.width, size.height, transparent);
}

core::Image RatioPreview(const core::Image& picture, const PixelArea& area, int iconWidth, int iconHeight,
                         core::Color transparent) {
    const core::Size size = PreviewSizeFor(area, iconWidth, iconHeight);
    core::Image preview(size.width, size.height, transparent);
    if (preview.empty()) return preview;
    const core::Size drawn = RatioDrawSize(area, size);
    const core::Image scaled = ResampleArea(picture, area, drawn.width, drawn.height, transparent);
    // Columns and rows beyond either image are skipped. A taller drawing is cut, and a shorter one
    // leaves transparent rows below.
    const int w = std::min(scaled.width(), preview.width());
    for (int y = 0; y < std::min(scaled.height(), preview.height()); ++y)
        std::copy_n(scaled.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(scaled.width()), w,
                    preview.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(preview.width()));
    return preview;
}

core::Image FitArea(const core::Image& picture, const PixelArea& area, int iconWidth, int iconHeight, FitMode mode,
                    core::Color transparent) {
    return mode == FitMode::Ratio ? RatioPreview(picture, area, iconWidth, iconHeight, transparent)
                                  : FillPreview(picture, area, iconWidth, iconHeight, transparent);
}

}  // namespace gw::import
