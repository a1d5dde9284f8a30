/*
 * Groups an Xcursor file's decoded images by nominal size. Each image is decoded and filed in an
 * ordered map, so sizes come out smallest first and steps stay in table order. The first step of
 * each size also goes into the cursor family.
 */
#include "anicursor/xcursor_family.h"

#include <algorithm>
#include <map>
#include <utility>

namespace gw::anicursor {

bool XcursorFamily::animated() const {
    return std::any_of(sizes.begin(), sizes.end(), [](const XcursorSizeSteps& s) { return s.steps.size() > 1; });
}

core::FamilyHotSpot XcursorHotSpot(const XcursorEntry& entry) {
    const auto inside = [](std::uint32_t value, int side) {
        // Clamps in unsigned arithmetic into [0, side - 1]: a stored x of 40 on a 32-wide image
        // becomes 31, and an empty side gives 0.
        return static_cast<int>(std::min<std::uint32_t>(value, static_cast<std::uint32_t>(std::max(side - 1, 0))));
    };
    return {inside(entry.hotSpotX, entry.width), inside(entry.hotSpotY, entry.height)};
}

iconfile::Result<XcursorFamily> ReadXcursorFamily(iconfile::ByteSpan data, const XcursorReadLimits& limits) {
    iconfile::Result<std::vector<XcursorEntry>> entries = ListXcursorImages(data, limits);
    if (!entries) return entries.error();
    std::map<std::uint32_t, std::vector<XcursorStep>> bySize;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const XcursorEntry& entry = entries.value()[i];
        iconfile::Result<iconfile::RgbaImage> pixels = DecodeXcursorImage(data, entry);
        // Image numbers in messages count from 1, in table order.
        if (!pixels) return iconfile::MakeError("image " + std::to_string(i + 1), pixels.error().message());
        core::FamilyImage image;
        image.width = pixels->width;
        image.height = pixels->height;
        image.pixels = std::move(pixels->pixels);
        image.form = core::StoredForm::Bits32;
        image.hotSpot = XcursorHotSpot(entry);
        bySize[entry.nominalSize].push_back({std::move(image), entry.delayMs});
    }
    XcursorFamily out;
    out.family.setKind(core::FamilyKind::Cursor);
    for (auto& [nominalSize, steps] : bySize) {
        // The first step stands for its size in the family. Every size has one, because its map
        // entry is only created by a push.
        out.family.append(steps.front().image);
        out.sizes.push_back({nominalSize, std::move(steps)});
    }
    return out;
}

}  // namespace gw::anicursor
