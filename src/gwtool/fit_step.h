#pragma once
// `gwtool convert --fit`: a picture (of any size) fitted into an icon the way
// the editor's import window does it.
#include <optional>
#include <string>

#include "core/color.h"
#include "core/image.h"
#include "iconfile/picture.h"
#include "import/area.h"
#include "import/fitting.h"

namespace gw::gwtool {

struct FitOptions {
    import::FitMode mode = import::FitMode::Fill;
    std::optional<import::PixelArea> area;  // the whole picture when not given
    int width = 32;                          // the icon, 1..64 each way
    int height = 32;
};

// The icon of width x height: the transparent colour, with the chosen
// preview of the area at its top-left. `picture` is already drawn over the
// transparent colour. On an area outside the picture, `error` names it and
// nothing is returned.
std::optional<core::Image> FitIntoIcon(const core::Image& picture, const FitOptions& options, core::Color transparent,
                                       std::string& error);

// Where a hot spot of the picture points in the fitted icon: its place in
// the area, moved to the same place of the size the area is drawn at (as
// ScaledHotSpot does), kept inside the drawn preview. The area must lie
// inside the picture.
iconfile::HotSpot FittedHotSpot(iconfile::HotSpot spot, int pictureWidth, int pictureHeight, const FitOptions& options);

}  // namespace gw::gwtool
