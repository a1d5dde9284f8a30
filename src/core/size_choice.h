#pragma once
// The icon-size dialog's choice: five square presets and a custom size typed
// as text, checked before anything is resized.
#include <array>
#include <optional>
#include <utility>
#include <string_view>

namespace gw::core {

// The dialog's option buttons optSize_0 .. optSize_5, in that order.
enum class SizeOption { Size16, Size24, Size32, Size48, Size64, Custom };

inline constexpr int kSizeOptionCount = 6;
// Side lengths of the square presets, by option index 0..4.
inline constexpr std::array<int, 5> kPresetSizes = {16, 24, 32, 48, 64};
// The option selected when the dialog is first used.
inline constexpr SizeOption kFirstSizeOption = SizeOption::Size32;

// The sizes offered for an image with alpha (32 bits or PNG), and the range
// of its custom sizes.
inline constexpr std::array<int, 10> kWidePresetSizes = {16, 20, 24, 32, 40, 48, 64, 96, 128, 256};
inline constexpr int kMinWideSize = 1;
inline constexpr int kMaxWideSize = 256;

inline constexpr int kMinCustomSize = 4;
inline constexpr int kMaxCustomSize = 64;

struct SizeChoice {
    int width = 0;     // pixels; meaningful when accepted()
    int height = 0;
    int message = -1;  // the refusal's message index, or -1

    bool accepted() const { return message < 0; }
    bool operator==(const SizeChoice&) const = default;
};

// The custom size from the texts of the width and height boxes. Each text
// gives its leading number (0 when none), and the checks run in this order:
// both at least 4, else kMessageSizeBelowMinimum; neither above 64, else
// kMessageSizeAboveMaximum; the width, rounded half to even, a multiple of 4,
// else kMessageWidthNotMultipleOf4 (language/message_numbers.h). An accepted size is each
// value rounded half to even (the height need not be a multiple of 4).
SizeChoice CheckCustomSize(std::string_view widthText, std::string_view heightText);

// A custom size for an image with alpha: each text's leading number rounded
// half to even, both in 1..256; nothing when either is outside.
std::optional<std::pair<int, int>> CheckWideCustomSize(std::string_view widthText, std::string_view heightText);

// The size for the selected option; the texts are read only for Custom.
SizeChoice ChooseSize(SizeOption option, std::string_view widthText, std::string_view heightText);

}  // namespace gw::core
