/*
 * Supplies the fixed 1-, 4- and 8-bit palettes and maps colours to their nearest entry.
 * NearestPaletteIndex does this with a linear scan. NearestColourFinder sorts the palette once by
 * red, prunes its search by red difference and caches answers in a direct-mapped table. Both
 * measure squared RGB distance and give the lowest index on a tie, so they return the same index.
 */
#include "iconfile/palette.h"

#include <algorithm>
#include <iterator>

namespace gw::iconfile {
namespace {

using core::Color;
using core::Rgb;

constexpr std::array<Color, 2> kPalette1 = {Rgb(0, 0, 0), Rgb(255, 255, 255)};

constexpr std::array<Color, 16> kPalette4 = {
    Rgb(0, 0, 0),       Rgb(128, 0, 0),   Rgb(0, 128, 0),   Rgb(128, 128, 0),
    Rgb(0, 0, 128),     Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(255, 0, 0),   Rgb(0, 255, 0),   Rgb(255, 255, 0),
    Rgb(0, 0, 255),     Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255)};

constexpr std::array<Color, 256> MakePalette8() {
    std::array<Color, 256> p{};
    // The base fills a grid of 8 reds, 8 greens and 4 blues. For example, i = 73 gives red 32,
    // green 32 and blue 64; the two ends are overwritten below.
    for (int i = 0; i < 256; ++i) p[i] = Rgb((i % 8) * 32, ((i / 8) % 8) * 32, (i / 64) * 64);
    // Twenty fixed colours at both ends: the first eight and last eight of the
    // 4-bit palette, plus four extra shades.
    for (int i = 0; i < 8; ++i) {
        p[i] = kPalette4[i];
        p[248 + i] = kPalette4[8 + i];
    }
    p[8] = Rgb(192, 220, 192);
    p[9] = Rgb(166, 202, 240);
    p[246] = Rgb(255, 251, 240);
    p[247] = Rgb(160, 160, 164);
    return p;
}

constexpr std::array<Color, 256> kPalette8 = MakePalette8();

// The top bit marks a filled cache slot. This lets black (0x000000) be cached while the
// zero-initialised keys_ still read as empty.
constexpr std::uint32_t kValid = 0x80000000u;

}  // namespace

std::span<const Color> FixedPalette(int depth) {
    switch (depth) {
        case 1: return kPalette1;
        case 4: return kPalette4;
        case 8: return kPalette8;
        default: return {};
    }
}

int NearestPaletteIndex(std::span<const Color> palette, Color colour) {
    const int r = core::Red(colour), g = core::Green(colour), b = core::Blue(colour);
    int best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = r - core::Red(palette[i]);
        const int dg = g - core::Green(palette[i]);
        const int db = b - core::Blue(palette[i]);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {  // strictly less: the lowest index keeps a tie
            bestDistance = d;
            best = static_cast<int>(i);
            // An exact match cannot be beaten, and a later entry at distance 0 would lose the tie
            // anyway.
            if (d == 0) break;
        }
    }
    return best;
}

NearestColourFinder::NearestColourFinder(std::span<const Color> palette) {
    byRed_.reserve(palette.size());
    for (std::size_t i = 0; i < palette.size(); ++i) {
        byRed_.push_back({core::Red(palette[i]), core::Green(palette[i]), core::Blue(palette[i]), static_cast<int>(i)});
    }
    // The stable sort keeps palette order among equal reds, and search also breaks ties by index
    // explicitly.
    std::stable_sort(byRed_.begin(), byRed_.end(), [](const Entry& a, const Entry& b) { return a.red < b.red; });
}

int NearestColourFinder::search(Color colour) const {
    const int r = core::Red(colour), g = core::Green(colour), b = core::Blue(colour);
    int bestDistance = 1 << 30;
    int best = 0;
    const auto consider = [&](const Entry& e) {
        const int dr = e.red - r, dg = e.green - g, db = e.blue - b;
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance || (d == bestDistance && e.index < best)) {
            bestDistance = d;
            best = e.index;
        }
    };
    // first is the first entry whose red is at least r. up walks from it upward, and down walks
    // the lower reds from first - 1 downward, one step of each per pass, so the best distance
    // shrinks from both sides. Example with the 4-bit palette and colour (130,0,0): up starts at
    // the red-192 entry and down at index 8. Index 1 is then found at distance 4, after which reds
    // 255 and 0 differ by 125 and 130, whose squares exceed 4, closing both sides.
    const auto first = std::lower_bound(byRed_.begin(), byRed_.end(), r, [](const Entry& e, int red) { return e.red < red; });
    // Entries further out in red can only be nearer when their red difference
    // squared does not exceed the best distance (equal may still win a tie).
    auto up = first;
    auto down = first;
    bool upOpen = up != byRed_.end(), downOpen = down != byRed_.begin();
    while (upOpen || downOpen) {
        if (upOpen) {
            const int dr = up->red - r;
            if (dr * dr > bestDistance) {
                upOpen = false;
            } else {
                consider(*up);
                upOpen = ++up != byRed_.end();
            }
        }
        if (downOpen) {
            const int dr = r - std::prev(down)->red;
            if (dr * dr > bestDistance) {
                downOpen = false;
            } else {
                consider(*--down);
                downOpen = down != byRed_.begin();
            }
        }
    }
    return best;
}

int NearestColourFinder::indexOf(Color colour) {
    colour &= 0x00FFFFFFu;
    // The slot is the product shifted right by 22 and masked to kSlots - 1, giving 0 to 1023. A
    // collision overwrites the older colour, so it costs only a fresh search later. Cached answers
    // cannot go stale because byRed_ is set only in the constructor.
    const std::size_t slot = ((colour * 2654435761u) >> 22) & (kSlots - 1);
    if (keys_[slot] == (colour | kValid)) return indexes_[slot];
    const int index = search(colour);
    keys_[slot] = colour | kValid;
    // One byte is enough because palettes are limited to 256 entries.
    indexes_[slot] = static_cast<std::uint8_t>(index);
    return index;
}

}  // namespace gw::iconfile
