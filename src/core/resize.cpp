/*
 * Scales an image by mapping each result column and row to the source pixel under its centre; the
 * column map is worked out once, then each result row copies its source row through it.
 */
#include "core/resize.h"

#include <vector>

namespace gw::core {

Image ResizeNearest(const Image& source, int width, int height) {
    Image result(width, height);
    // An empty result or an empty source leaves nothing to sample, and the result is returned as
    // constructed.
    if (result.empty() || source.empty()) return result;
    const long long sw = source.width(), sh = source.height();
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[static_cast<std::size_t>(x)] = static_cast<int>(((2LL * x + 1) * sw) / (2LL * width));
    for (int y = 0; y < height; ++y) {
        const int sy = static_cast<int>(((2LL * y + 1) * sh) / (2LL * height));
        const Color* src = source.data() + static_cast<std::size_t>(sy) * static_cast<std::size_t>(sw);
        Color* dst = result.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) dst[x] = src[columns[static_cast<std::size_t>(x)]];
    }
    return result;
}

}  // namespace gw::core
