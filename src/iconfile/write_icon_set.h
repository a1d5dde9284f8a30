#pragma once
// Icon and cursor files of several images, as icons are made today: each
// image 1 to 256 pixels a side at 1, 4, 8, 24 or 32 bits.
//
//  - 1, 4, 8 and 24 bits: the single-image layout of write_icon.h, byte for
//    byte (pixels with alpha below 128 become the key colour first, so they
//    land in the AND mask); a set of one such image is exactly the file
//    WriteIconFile (or WriteCursorImage) writes.
//  - 32 bits: BITMAPINFOHEADER (planes 1, bit count 32, colours used 0),
//    blue-green-red-alpha rows bottom first with straight alpha, then the AND
//    mask: 1 where alpha is 0, else 0. Directory entry: colour count 0,
//    planes 1, bit count 32.
//  - Images with a side of 256 are stored as PNG (8-bit RGBA) unless asked
//    otherwise; smaller ones never are, since older readers take only bitmaps.
//    Their directory entry says planes 1, bit count 32.
//
// Cursors carry each image's hot spot in place of planes and bit count.
// Images stored as PNG come first, the others follow in the order given;
// the data is in the order of the directory.
#include <optional>
#include <span>
#include <utility>

#include "core/color.h"
#include "iconfile/byte_io.h"
#include "iconfile/icon_layout.h"
#include "iconfile/picture.h"
#include "iconfile/result.h"
#include "iconfile/rgba_image.h"

namespace gw::iconfile {

struct IconSetImage {
    IconSetImage() = default;
    IconSetImage(RgbaImage pixelsIn, int depthIn = 32, core::Color transparentIn = core::kDefaultTransparent,
                 HotSpot hotSpotIn = {})
        : pixels(std::move(pixelsIn)), depth(depthIn), transparent(transparentIn), hotSpot(hotSpotIn) {}

    RgbaImage pixels;
    int depth = 32;                                    // 1, 4, 8, 24 or 32
    core::Color transparent = core::kDefaultTransparent;  // the key colour below 32 bits
    HotSpot hotSpot;                                   // cursors only; must lie on the image
};

enum class IconSetKind { Icon, Cursor };

struct IconSetOptions {
    IconSetKind kind = IconSetKind::Icon;
    bool pngFor256 = true;  // store images with a side of 256 as PNG
};

// 1, 4, 8, 24 or 32.
bool IsIconSetDepth(int depth);

// The file, or an error naming the image at fault (an empty set, more than
// 65535 images, a size or depth out of range, a hot spot off its image).
Result<Bytes> WriteIconSet(std::span<const IconSetImage> images, const IconSetOptions& options = {});

// One image's directory entry (image offset still 0; planes and bit count,
// not the hot spot) and its data: PNG when `asPng` (below 32 bits, the
// colours the depth's palette gives), else the bitmap of its depth.
struct EncodedIconImage {
    IconDirEntry entry;
    Bytes data;
};
Result<EncodedIconImage> EncodeIconSetImage(const IconSetImage& image, bool asPng);

// The picture as the key-colour writers see it: pixels with alpha below 128
// take `transparent`, the others their colour.
core::Image KeyedImage(const RgbaImage& pixels, core::Color transparent);

}  // namespace gw::iconfile
