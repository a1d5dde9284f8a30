#pragma once
// The fixed palettes icons are written with, and nearest-colour reduction.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/color.h"

namespace gw::iconfile {

// The palette written at `depth` (1: 2 colours, 4: 16, 8: 256); empty for any
// other depth. The 4-bit palette is entries 0-7 and 248-255 of the 8-bit one;
// black is entry 0 of all three.
std::span<const core::Color> FixedPalette(int depth);

// Index of the palette entry nearest to `colour`, by squared distance in RGB.
// On a tie the lowest index wins, so a colour is always given the first of
// equally near entries and the result does not depend on search order.
int NearestPaletteIndex(std::span<const core::Color> palette, core::Color colour);

// NearestPaletteIndex for whole images, with the same results: the entries
// are searched in order of red, outward from the colour's red, stopping where
// the red difference alone exceeds the best distance; a memo serves repeated
// colours. Palettes of at most 256 entries.
class NearestColourFinder {
public:
    explicit NearestColourFinder(std::span<const core::Color> palette);
    int indexOf(core::Color colour);

private:
    struct Entry {
        int red, green, blue, index;
    };
    int search(core::Color colour) const;

    static constexpr std::size_t kSlots = 1024;
    std::vector<Entry> byRed_;
    std::array<std::uint32_t, kSlots> keys_{};     // colour | kValid, 0 = empty
    std::array<std::uint8_t, kSlots> indexes_{};
};

}  // namespace gw::iconfile
