#include "core/snapshot.h"

#include <array>

namespace gw::core {

namespace {

// A small open-addressing table from colour to palette index; 512 slots keep
// probing short for up to 256 colours.
class ColorIndex {
public:
    ColorIndex() = default;
    // Returns the colour's index, adding it when new; -1 once 256 colours are taken.
    int findOrAdd(Color c, std::vector<Color>& palette) {
        std::size_t slot = (c * 2654435761u) >> 23;  // 9 bits
        for (;;) {
            if (!used_[slot]) {
                if (palette.size() == 256) return -1;
                used_[slot] = true;
                keys_[slot] = c;
                values_[slot] = static_cast<std::uint8_t>(palette.size());
                palette.push_back(c);
                return values_[slot];
            }
            if (keys_[slot] == c) return values_[slot];
            slot = (slot + 1) & 511;
        }
    }

private:
    // Every 32-bit value can be a colour (the top byte is the transparency),
    // so free slots are marked apart.
    std::array<bool, 512> used_{};
    std::array<Color, 512> keys_{};
    std::array<std::uint8_t, 512> values_{};
};

}  // namespace

Snapshot::Snapshot(const Image& image)
    : width_(static_cast<std::uint16_t>(image.width())), height_(static_cast<std::uint16_t>(image.height())) {
    const std::size_t count = image.pixels().size();
    indices_.resize(count);
    ColorIndex table;
    for (std::size_t i = 0; i < count; ++i) {
        const int index = table.findOrAdd(image.data()[i], palette_);
        if (index < 0) {
            std::vector<std::uint8_t>().swap(indices_);
            std::vector<Color>().swap(palette_);
            full_ = image.pixels();
            return;
        }
        indices_[i] = static_cast<std::uint8_t>(index);
    }
    palette_.shrink_to_fit();
}

Image Snapshot::image() const {
    Image result(width_, height_);
    if (!full_.empty()) {
        std::copy(full_.begin(), full_.end(), result.data());
        return result;
    }
    Color* out = result.data();
    for (std::size_t i = 0; i < indices_.size(); ++i) out[i] = palette_[indices_[i]];
    return result;
}

std::size_t Snapshot::bytes() const {
    return palette_.capacity() * sizeof(Color) + indices_.capacity() + full_.capacity() * sizeof(Color);
}

}  // namespace gw::core
