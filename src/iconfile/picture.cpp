/*
 * Gives the enums their display names and turns a decoded Picture into flat images. ComposeOver
 * puts the picture over a background colour using the mask only. ToRgba and ToAlphaImage produce
 * alpha, taken from the alpha plane when there is one and from the mask otherwise. ComposeOver has
 * a copying form and a moving form that share one helper.
 */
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
        case PictureFormat::Wmf: return "wmf";
    }
    // Reached only for values outside the enumerators; FileTypeName returns an empty string in
    // that case instead.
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
        case PictureFormat::Wmf: return "WMF";
    }
    return "";
}

std::string_view AlphaUseName(AlphaUse use) {
    switch (use) {
        case AlphaUse::None: return "no";
        case AlphaUse::Mask: return "mask";
        case AlphaUse::Alpha: return "alpha";
    }
    return "no";
}

bool Picture::hasTransparency() const {
    // True as soon as any mask byte is nonzero. An empty or all-zero mask gives false, even when
    // an alpha plane holds partial values.
    return std::any_of(mask.begin(), mask.end(), [](std::uint8_t m) { return m != 0; });
}

namespace {

// Masked pixels become the background, whatever their colour bits.
void ComposeInPlace(core::Image& image, const std::vector<std::uint8_t>& mask, core::Color background) {
    core::Color* px = image.data();
    // Bounded by the shorter of mask and image, so pixels beyond a short mask are left as they
    // are.
    const std::size_t n = std::min(mask.size(), image.pixels().size());
    for (std::size_t i = 0; i < n; ++i) {
        // The background's top byte is cleared, so composed pixels carry no transparency byte.
        if (mask[i] != 0) px[i] = background & 0x00FFFFFFu;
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
    // Mask and alpha are cleared once the colour plane has been moved out, so the picture holds
    // none of its pixel data.
    picture.mask.clear();
    picture.alpha.clear();
    return out;
}

namespace {

// Alpha of pixel `i`: the stored alpha, or 0 under a mask bit and 255 elsewhere.
int AlphaAt(const Picture& picture, std::size_t i) {
    // A non-empty alpha plane overrides the mask entirely. Otherwise a set mask byte gives 0, and
    // a clear one gives 255.
    return !picture.alpha.empty() ? picture.alpha[i] : (picture.mask[i] != 0 ? 0 : 255);
}

}  // namespace

RgbaImage ToRgba(const Picture& picture) {
    RgbaImage out(picture.width(), picture.height());
    const core::Color* px = picture.image.data();
    for (std::size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = MakeRgba(px[i], AlphaAt(picture, i));
    return out;
}

core::Image ToAlphaImage(const Picture& picture) {
    core::Image out = picture.image;
    core::Color* px = out.data();
    // The copied colour keeps its bits; only the transparency byte is replaced through WithAlpha.
    for (std::size_t i = 0; i < out.pixels().size(); ++i) px[i] = core::WithAlpha(px[i], AlphaAt(picture, i));
    return out;
}

}  // namespace gw::iconfile
