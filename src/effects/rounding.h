#pragma once
// Exact integer helpers of the effects.
#include <cmath>
#include <cstdint>

namespace gw::effects {

// Nearest integer, halves to the even neighbour. Arguments beyond +-2^40 are
// clamped so that the result always fits.
inline std::int64_t RoundHalfEven(double v) {
    constexpr double kLimit = 1099511627776.0;  // 2^40
    if (!(v == v)) return 0;
    if (v > kLimit) v = kLimit;
    if (v < -kLimit) v = -kLimit;
    const double f = std::floor(v);
    const double frac = v - f;
    const auto i = static_cast<std::int64_t>(f);
    return (frac > 0.5 || (frac == 0.5 && (i & 1) != 0)) ? i + 1 : i;
}

// Integer division rounding down (toward minus infinity), divisor > 0.
constexpr int FloorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

}  // namespace gw::effects
