#pragma once
// One undo snapshot: the committed image with its size. Icons rarely hold more
// than a few dozen colours, so a snapshot keeps a palette and one byte per
// pixel (4 KiB plus the palette at 64 x 64) and falls back to full colours only
// when the image has more than 256 of them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/image.h"

namespace gw::core {

class Snapshot {
public:
    explicit Snapshot(const Image& image);

    int width() const { return width_; }
    int height() const { return height_; }
    Image image() const;
    // Heap bytes this snapshot holds.
    std::size_t bytes() const;

private:
    std::uint16_t width_ = 0;
    std::uint16_t height_ = 0;
    std::vector<Color> palette_;        // indexed form: the colours, at most 256
    std::vector<std::uint8_t> indices_; // indexed form: one palette index per pixel
    std::vector<Color> full_;           // full form, when the image has more than 256 colours
};

}  // namespace gw::core
