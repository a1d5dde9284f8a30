/*
 * Combines decode limits field by field, and checks a picture's width and height against them
 * before any decoder allocates pixels. A failed check returns an error that names the structure
 * being read and, for an oversized picture, the bounds it broke.
 */
#include "iconfile/limits.h"

#include <algorithm>

namespace gw::iconfile {

// Each field is taken on its own. So Tighter of the defaults and kIconImageLimits gives 1024, 1024
// and 1,048,576 pixels.
DecodeLimits Tighter(const DecodeLimits& a, const DecodeLimits& b) {
    return DecodeLimits{std::min(a.maxWidth, b.maxWidth), std::min(a.maxHeight, b.maxHeight),
                        std::min(a.maxPixels, b.maxPixels)};
}

Status CheckDimensions(std::int64_t width, std::int64_t height, const DecodeLimits& limits,
                       const std::string& what) {
    if (width <= 0 || height <= 0) {
        return MakeError(what, "size " + std::to_string(width) + "x" + std::to_string(height) +
                                   " has no pixels");
    }
    // The product is formed in 64 bits once both sides are known to be positive. A 16384x16384
    // picture passes both side checks of the defaults, but it has 2^28 pixels, which is over
    // maxPixels of 2^26, so it is refused as TooLarge.
    if (width > limits.maxWidth || height > limits.maxHeight ||
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > limits.maxPixels) {
        return MakeError(ErrorKind::TooLarge, what, "size " + std::to_string(width) + "x" + std::to_string(height) +
                                   " is larger than this program reads (at most " +
                                   std::to_string(limits.maxWidth) + "x" +
                                   std::to_string(limits.maxHeight) + ", " +
                                   std::to_string(limits.maxPixels) + " pixels)");
    }
    return {};
}

}  // namespace gw::iconfile
