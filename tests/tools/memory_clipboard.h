#pragma once
// A clipboard in memory for the selection's tests; it can be made busy, as a
// clipboard another program holds is.
#include <optional>

#include "core/image.h"
#include "tools/picture_clipboard.h"

namespace gw::testing {

struct MemoryClipboard : tools::PictureClipboard {
    std::optional<core::Image> held;
    bool busy = false;
    int writes = 0;

    bool hasPicture() const override { return held.has_value(); }
    std::optional<core::Image> picture(core::Color) const override { return held; }
    bool setPicture(const core::Image& picture, core::Color) override {
        if (busy) return false;
        ++writes;
        held = picture;
        return true;
    }
    bool clear() override {
        if (busy) return false;
        held.reset();
        return true;
    }
};

}  // namespace gw::testing
