#pragma once
// One opening of the import window, without the window: the source picture,
// the icon size the area is fitted to, the two previews and the choice
// between them. Every opening starts a new session, so nothing chosen in an
// earlier one carries over.
#include <optional>

#include "core/color.h"
#include "core/image.h"
#include "import/area.h"
#include "import/fitting.h"

namespace gw::import {

class ImportSession {
public:
    // `picture` must outlive the session. The previews start as
    // iconWidth x iconHeight of the transparent colour.
    ImportSession(const core::Image& picture, int iconWidth, int iconHeight, core::Color transparent);

    const core::Image& picture() const { return picture_; }
    int iconWidth() const { return iconWidth_; }
    int iconHeight() const { return iconHeight_; }
    core::Color transparent() const { return transparent_; }

    // A new area (inside the picture): both previews are made again.
    void chooseArea(const PixelArea& area);
    bool areaChosen() const { return area_.has_value(); }
    const std::optional<PixelArea>& area() const { return area_; }

    const core::Image& fillPreview() const { return fill_; }
    const core::Image& ratioPreview() const { return ratio_; }

    void setMode(FitMode mode) { mode_ = mode; }
    FitMode mode() const { return mode_; }

    // The preview Import takes, or nothing before an area has been chosen
    // (then message core::kMessageChooseAreaFirst is shown and the window stays).
    std::optional<core::Image> result() const;

private:
    const core::Image& picture_;
    int iconWidth_;
    int iconHeight_;
    core::Color transparent_;
    std::optional<PixelArea> area_;
    core::Image fill_;
    core::Image ratio_;
    FitMode mode_ = FitMode::Fill;
};

// The icon an accepted import opens as: the previous image brought to
// width x height as every change of size brings it, with `preview` copied
// over its top-left corner pixel for pixel (a smaller preview leaves the
// rest as the resize left it).
core::Image ImportedIcon(const core::Image& previous, const core::Image& preview, int width, int height);

}  // namespace gw::import
