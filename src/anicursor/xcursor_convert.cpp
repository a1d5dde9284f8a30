#include "anicursor/xcursor_convert.h"

#include <algorithm>
#include <string>

#include "anicursor/interval.h"
#include "anicursor/pointer_image.h"
#include "iconfile/decode.h"

namespace gw::anicursor {

iconfile::Result<std::vector<XcursorImage>> XcursorImagesFromAni(const AniCursor& ani) {
    std::uint64_t fileBytes = kXcursorHeaderBytes;
    for (const AniStep& step : ani.steps) {
        const iconfile::Picture& frame = ani.frames.at(step.frame).picture;
        fileBytes += XcursorImageBytes(frame.width(), frame.height());
    }
    if (iconfile::Status s = CheckXcursorFileBytes(fileBytes); !s) return s.error();
    std::vector<PointerImage> frames;
    frames.reserve(ani.frames.size());
    for (const AniFrame& frame : ani.frames) frames.push_back(PointerFromPicture(frame.picture, frame.hotSpot));
    std::vector<XcursorImage> images;
    images.reserve(ani.steps.size());
    for (const AniStep& step : ani.steps) images.push_back({frames.at(step.frame), RateToMilliseconds(step.rate)});
    return images;
}

iconfile::Result<std::vector<XcursorImage>> XcursorImagesFromFile(iconfile::ByteSpan data, const AniLimits& limits) {
    if (LooksLikeAni(data)) {
        iconfile::Result<AniCursor> ani = ReadAni(data, limits);
        if (!ani) return ani.error();
        return XcursorImagesFromAni(ani.value());
    }
    iconfile::Result<iconfile::IconDirectory> directory = iconfile::ReadIconDirectory(data);
    if (!directory) return directory.error();
    if (directory->entries.size() > limits.maxFrames) {
        return iconfile::MakeError("icon directory", "holds more images than this program reads (at most " +
                                                         std::to_string(limits.maxFrames) + ")");
    }
    std::vector<XcursorImage> images;
    std::vector<int> bitCounts;
    std::uint64_t pixelsLeft = limits.maxTotalPixels;
    for (std::size_t i = 0; i < directory->entries.size(); ++i) {
        iconfile::DecodeLimits imageLimits = limits.frame;
        imageLimits.maxPixels = std::min(imageLimits.maxPixels, pixelsLeft);
        iconfile::Result<iconfile::Picture> picture = iconfile::DecodeIconEntry(data, i, imageLimits);
        if (!picture) return iconfile::MakeError("image " + std::to_string(i), picture.error().message());
        pixelsLeft -= static_cast<std::uint64_t>(picture->width()) * static_cast<std::uint64_t>(picture->height());
        XcursorImage image{PointerFromPicture(picture.value(), PointerHotSpot(picture.value())), 0};
        const auto same = std::find_if(images.begin(), images.end(), [&](const XcursorImage& kept) {
            return NominalSize(kept.picture) == NominalSize(image.picture);
        });
        if (same == images.end()) {
            images.push_back(std::move(image));
            bitCounts.push_back(picture->bitCount);
        } else if (const auto at = static_cast<std::size_t>(same - images.begin()); picture->bitCount > bitCounts[at]) {
            *same = std::move(image);
            bitCounts[at] = picture->bitCount;
        }
    }
    return images;
}

}  // namespace gw::anicursor
