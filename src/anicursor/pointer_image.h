#pragma once
// A pointer picture as desktops take it: 32-bit ARGB pixels with a hot spot.
// Pictures with an alpha plane (32-bit images, PNG) keep every level of it,
// so soft shadows and smoothed edges stay. Pictures with a mask only (1 to 24
// bits) give pixels opaque in their colour or fully transparent: a masked
// pixel is transparent whatever its colour bits, as iconfile::ComposeOver
// shows it.
#include <cstdint>
#include <vector>

#include "core/color.h"
#include "core/image.h"
#include "iconfile/picture.h"

namespace gw::anicursor {

struct PointerImage {
    int width = 0;
    int height = 0;
    iconfile::HotSpot hotSpot;            // inside the picture
    std::vector<std::uint32_t> pixels;    // 0xAARRGGBB, straight alpha, row-major from the top

    bool operator==(const PointerImage&) const = default;
};

// Where a decoded icon or cursor points: a cursor's hot spot, moved inside
// the picture if it lies outside; the middle of the picture for an icon.
iconfile::HotSpot PointerHotSpot(const iconfile::Picture& picture);

// A decoded icon or cursor picture with the hot spot given (moved inside the
// picture if it lies outside).
PointerImage PointerFromPicture(const iconfile::Picture& picture, iconfile::HotSpot hotSpot);

// The editor's image as a pointer: pixels of `transparent` see-through, the
// others opaque.
PointerImage PointerFromImage(const core::Image& image, core::Color transparent, iconfile::HotSpot hotSpot);

}  // namespace gw::anicursor
