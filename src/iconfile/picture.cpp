#include "iconfile/picture.h"

#include <algorithm>

namespace gw::iconfile {

std::string_view FormatName(PictureFormat format) {
    switch (format) {
        case PictureFormat::Icon: return "icon";
        case PictureFormat::Cursor: return "cursor";
        case PictureFormat::Bmp: return "bmp";
        case PictureFormat::Png: return "png";
        case PictureFormat::Jpeg: return "jpeg";
        case PictureFormat::Gif: return "gif";
    }
    return "unknown";
}

bool Picture::hasTransparency() const {
    return std::any_of(mask.begin(), mask.end(), [](std::uint8_t m) { return m != 0; });
}

namespace {

void ComposeInPlace(core::Image& image, const std::vector<std::uint8_t>& mask, core::Color background) {
    core::Color* px = image.data();
    const std::size_t n = std::min(mask.size(), image.pixels().size());
    for (std::size_t i = 0; i < n; ++i) {
        if (mask[i] != 0) px[i] = (background ^ px[i]) & 0x00FFFFFFu;
    }
}

}  // namespace

core::Image ComposeOver(const Picture& picture, core::Color background) {
    core::Image out = picture.image;
    ComposeInPlace(out, picture.mask, background);
    return out;
}

core::Image ComposeOver(Picture&& picture, core::Color background) {
    core::Image out = std::move(picture.image);
    ComposeInPlace(out, picture.mask, background);
    picture.mask.clear();
    return out;
}

}  // namespace gw::iconfile
