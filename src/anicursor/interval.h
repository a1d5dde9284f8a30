#pragma once
// The frame interval of an animated cursor, as typed in milliseconds, and the
// display rate it becomes in the file (sixtieths of a second, "jiffies").
#include <cstdint>
#include <optional>
#include <string_view>

#include "iconfile/result.h"

namespace gw::anicursor {

// The number at the start of `text` ("12abc" reads 12, "2.5" reads 2.5);
// nothing when that number is below 1, which includes a text that does not
// start with a number.
std::optional<double> ParseInterval(std::string_view text);

// The interval in sixtieths of a second, rounded half up, at least 1:
// 9 and 10 ms give 1, 25 ms gives 2, 100 ms gives 6. Refuses an interval
// whose rate does not fit 32 bits.
iconfile::Result<std::uint32_t> DisplayRateFor(double intervalMs);

// How long a step of `rate` sixtieths of a second lasts: rate * 1000 / 60
// milliseconds rounded to the nearest (17 for 1, 100 for 6, 167 for 10; no
// rate falls half-way), at least 1, and at most the largest 32-bit signed
// value so that any timer can take it.
std::uint32_t RateToMilliseconds(std::uint32_t rate);

}  // namespace gw::anicursor
