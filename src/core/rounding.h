#pragma once
// Rounding of real positions and values to whole numbers.
#include <cmath>
#include <cstdint>

namespace gw::core {

// Nearest integer, halves to the even neighbour (9.5 -> 10, 10.5 -> 10).
// Values beyond +-2^40 are clamped first so the result always fits.
inline std::int64_t RoundHalfEven(double v) {
    constexpr double kLimit = 1099511627776.0;  // 2^40
    if (!(v == v)) return 0;                    // NaN
    if (v > kLimit) v = kLimit;
    if (v < -kLimit) v = -kLimit;
    const double f = std::floor(v);
    const double frac = v - f;
    const auto i = static_cast<std::int64_t>(f);
    return (frac > 0.5 || (frac == 0.5 && (i & 1) != 0)) ? i + 1 : i;
}

// Integer division rounding toward minus infinity (divisor > 0).
template <class Int>
constexpr Int FloorDiv(Int a, Int b) {
    const Int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

}  // namespace gw::core
