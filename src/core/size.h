#pragma once
// A width and a height in pixels: of a picture, a preview, a requested icon.

namespace gw::core {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

}  // namespace gw::core
