#pragma once
// Limits of the fuzz targets: small enough that every input decodes in
// milliseconds, large enough to reach every size check.
#include "iconfile/limits.h"

namespace gw::fuzz {

inline iconfile::DecodeLimits FuzzLimits() {
    iconfile::DecodeLimits limits;
    limits.maxWidth = 4096;
    limits.maxHeight = 4096;
    limits.maxPixels = std::uint64_t{1} << 20;
    return limits;
}

// Stops the run on a broken property, so libFuzzer keeps the input.
inline void Require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace gw::fuzz
