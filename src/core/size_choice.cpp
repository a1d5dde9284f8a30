/*
 * Turns the icon-size dialog's option and typed texts into a size or a refusal message. Presets
 * come back as squares. Custom texts give their leading numbers, which are range-checked before
 * rounding half to even.
 */
#include "core/size_choice.h"


#include "core/leading_number.h"
#include "core/message_numbers.h"
#include "core/rounding.h"

namespace gw::core {

namespace {

// Only called on values already checked against their range.
int RoundSide(double value) { return static_cast<int>(RoundHalfEven(value)); }

// A refusal has no size, and its message index of zero or more makes accepted() false.
SizeChoice Refuse(int message) { return SizeChoice{0, 0, message}; }

}  // namespace

SizeChoice CheckCustomSize(std::string_view widthText, std::string_view heightText) {
    const double w = LeadingNumber(widthText);
    const double h = LeadingNumber(heightText);
    // Written as "not (w >= 4 and h >= 4)" so that a NaN could never pass.
    if (!(w >= kMinCustomSize && h >= kMinCustomSize)) return Refuse(core::kMessageSizeBelowMinimum);
    // The range checks use the unrounded values, so 3.9 is refused as too small and 64.1 as too
    // large, even though they would round into range.
    if (w > kMaxCustomSize || h > kMaxCustomSize) return Refuse(core::kMessageSizeAboveMaximum);
    const int width = RoundSide(w);
    // The multiple-of-4 check uses the rounded width: 10.5 rounds to 10 and is refused, while 11.5
    // rounds to 12 and is accepted.
    if (width % 4 != 0) return Refuse(core::kMessageWidthNotMultipleOf4);
    return SizeChoice{width, RoundSide(h), -1};
}

std::optional<std::pair<int, int>> CheckWideCustomSize(std::string_view widthText, std::string_view heightText) {
    const double w = LeadingNumber(widthText);
    const double h = LeadingNumber(heightText);
    // This range reaches half a pixel past each end, so the rounded values decide at the edges.
    auto inRange = [](double v) { return v >= kMinWideSize - 0.5 && v <= kMaxWideSize + 0.5; };
    if (!inRange(w) || !inRange(h)) return std::nullopt;
    const int width = RoundSide(w), height = RoundSide(h);
    // At the edges 0.5 rounds half to even to 0 and is refused, 0.6 rounds to 1, and 256.5 rounds
    // to 256 and is accepted.
    if (width < kMinWideSize || width > kMaxWideSize || height < kMinWideSize || height > kMaxWideSize)
        return std::nullopt;
    return std::pair{width, height};
}

SizeChoice ChooseSize(SizeOption option, std::string_view widthText, std::string_view heightText) {
    if (option == SizeOption::Custom) return CheckCustomSize(widthText, heightText);
    const auto index = static_cast<std::size_t>(option);
    // An option value beyond the five presets is read as a custom size.
    if (index >= kPresetSizes.size()) return CheckCustomSize(widthText, heightText);
    const int side = kPresetSizes[index];
    return SizeChoice{side, side, -1};
}

}  // namespace gw::core
