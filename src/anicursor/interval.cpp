#include "anicursor/interval.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "core/leading_number.h"

namespace gw::anicursor {

std::optional<double> ParseInterval(std::string_view text) {
    const double value = core::LeadingNumber(text);
    if (!(value >= 1)) return std::nullopt;
    return value;
}

iconfile::Result<std::uint32_t> DisplayRateFor(double intervalMs) {
    // ms * 60 / 1000 = ms * 3 / 50; for a whole number of milliseconds the
    // halves are exact in binary, so the rounding is exactly half up.
    const double rate = std::floor(intervalMs * 3.0 / 50.0 + 0.5);
    if (!std::isfinite(rate) || rate > std::numeric_limits<std::uint32_t>::max()) {
        std::ostringstream text;
        text << "an interval of " << intervalMs << " ms is too long for an animated cursor";
        return iconfile::MakeError("interval", text.str());
    }
    return rate < 1 ? 1u : static_cast<std::uint32_t>(rate);
}

std::uint32_t RateToMilliseconds(std::uint32_t rate) {
    const std::uint64_t ms = (std::uint64_t{rate} * 1000 + 30) / 60;
    constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
    if (ms < 1) return 1;
    return static_cast<std::uint32_t>(ms > kMax ? kMax : ms);
}

}  // namespace gw::anicursor
