#pragma once
// Bounds every decoder checks before it allocates pixels. A picture within
// them costs at most maxPixels * 4 bytes of colour plus maxPixels of mask.
#include <cstdint>
#include <string>

#include "iconfile/result.h"

namespace gw::iconfile {

// The defaults are the largest any caller uses: pictures opened for the
// picture import.
struct DecodeLimits {
    std::uint32_t maxWidth = 16384;
    std::uint32_t maxHeight = 16384;
    std::uint64_t maxPixels = std::uint64_t{1} << 26;
};

// An image of an icon or cursor file as read: 1 to 1024 pixels a side,
// square or not, as icons taken from Windows programs can be. Icon entries
// are never decoded beyond it, whatever limits the caller passes; what the
// writers make is smaller (kMaxIconSide of write_icon.h).
constexpr DecodeLimits kIconImageLimits{1024, 1024, 1024 * 1024};

// The tighter of two limits.
DecodeLimits Tighter(const DecodeLimits& a, const DecodeLimits& b);

// Refuses a zero, negative or oversized width x height; `what` names the
// structure in the error ("bitmap header", "PNG header", ...).
Status CheckDimensions(std::int64_t width, std::int64_t height, const DecodeLimits& limits,
                       const std::string& what);

}  // namespace gw::iconfile
