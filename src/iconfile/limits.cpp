#include "iconfile/limits.h"

namespace gw::iconfile {

Status CheckDimensions(std::int64_t width, std::int64_t height, const DecodeLimits& limits,
                       const std::string& what) {
    if (width <= 0 || height <= 0) {
        return MakeError(what, "size " + std::to_string(width) + "x" + std::to_string(height) +
                                   " has no pixels");
    }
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
