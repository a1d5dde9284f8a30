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

std::string_view FileTypeName(PictureFormat format) {
    switch (format) {
        case PictureFormat::Icon: return "ICO";
        case PictureFormat::Cursor: return "CUR";
        case PictureFormat::Bmp: return "BMP";
        case PictureFormat::Png: return "PNG";
        case PictureFormat::Jpeg: return "JPEG";
        case PictureFormat::Gif: return "GIF";
    }
    return "";
}

bool Picture::hasTransparency() const {
    return std::any_of(mask.begin(), mask.end(), [](std::uint8_t m) { return m != 0; });
}

core::Image ComposeOver(const Picture& picture, core::Color background) {
    core::Image out = picture.image;
    core::Color* px = out.data();
    const std::size_t n = picture.mask.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (picture.mask[i] != 0) px[i] = (background ^ px[i]) & 0x00FFFFFFu;
    }
    return out;
}

}  // namespace gw::iconfile
