/*
 * Turns Windows pointers into Xcursor image lists. For an animated cursor, each frame is cut to
 * its deepest image per nominal size, and the whole output is weighed before any pixels are
 * copied. Each size then yields one image per step, and a frame without that size borrows its
 * nearest one. Still cursor and icon files are decoded entry by entry under one shared pixel
 * budget and kept one per nominal size.
 */
#include "anicursor/xcursor_convert.h"

#include <algorithm>
#include <set>
#include <utility>
#include <string>

#include "anicursor/interval.h"
#include "anicursor/pointer_image.h"
#include "iconfile/decode.h"

namespace gw::anicursor {
namespace {

// The larger side is the nominal size, so a 32x24 image counts as 32.
std::uint32_t NominalSize(const iconfile::Picture& picture) {
    return static_cast<std::uint32_t>(std::max(picture.width(), picture.height()));
}

// Keeps `picture` in `kept` unless an image of its nominal size with at least
// as many bits per pixel is there already; a deeper one replaces it.
void KeepDeepest(std::vector<const iconfile::Picture*>& kept, const iconfile::Picture& picture) {
    const auto same = std::find_if(kept.begin(), kept.end(),
                                   [&](const iconfile::Picture* k) { return NominalSize(*k) == NominalSize(picture); });
    // At equal depth the image already kept stays, so the earlier one wins a tie.
    if (same == kept.end()) {
        kept.push_back(&picture);
    } else if (picture.bitCount > (*same)->bitCount) {
        *same = &picture;
    }
}

// The image of a frame for the nominal size `size`: its own of that size, else
// the one nearest to it (the larger of two equally near).
const iconfile::Picture& ImageForSize(const std::vector<const iconfile::Picture*>& frame, std::uint32_t size) {
    const auto distance = [size](const iconfile::Picture* p) {
        const std::uint32_t n = NominalSize(*p);
        // Pairs compare by distance first, then prefer the larger image. For size 32, images of 24
        // and 40 are both 8 away, and 40 wins because (8, false) sorts before (8, true).
        return std::pair{n > size ? n - size : size - n, n < size};
    };
    return **std::min_element(frame.begin(), frame.end(),
                              [&](const auto* a, const auto* b) { return distance(a) < distance(b); });
}

}  // namespace

iconfile::Result<std::vector<XcursorImage>> XcursorImagesFromAni(const AniCursor& ani) {
    // Each frame gets its deepest image of each size. The list is never empty, because the frame's
    // main picture always enters it.
    std::vector<std::vector<const iconfile::Picture*>> frames(ani.frames.size());
    std::set<std::uint32_t> sizes;
    for (std::size_t i = 0; i < ani.frames.size(); ++i) {
        KeepDeepest(frames[i], ani.frames[i].picture);
        for (const iconfile::Picture& other : ani.frames[i].otherImages) KeepDeepest(frames[i], other);
        for (const iconfile::Picture* kept : frames[i]) sizes.insert(NominalSize(*kept));
    }
    // Summed in 64 bits over every size and step, using the same ImageForSize picks that the
    // copying loop below makes.
    std::uint64_t fileBytes = kXcursorHeaderBytes;
    for (const std::uint32_t size : sizes) {
        for (const AniStep& step : ani.steps) {
            const iconfile::Picture& image = ImageForSize(frames.at(step.frame), size);
            fileBytes += XcursorImageBytes(image.width(), image.height());
        }
    }
    if (iconfile::Status s = CheckXcursorFileBytes(fileBytes); !s) return s.error();
    std::vector<XcursorImage> images;
    for (const std::uint32_t size : sizes) {
        std::vector<PointerImage> pointers;
        // Pointers are built once per frame and size, then copied into each step that shows that
        // frame.
        pointers.reserve(frames.size());
        for (const auto& frame : frames) {
            const iconfile::Picture& image = ImageForSize(frame, size);
            pointers.push_back(PointerFromPicture(image, PointerHotSpot(image)));
        }
        // Steps pick frames by index, so one frame can play many times or not at all.
        for (const AniStep& step : ani.steps) images.push_back({pointers.at(step.frame), RateToMilliseconds(step.rate)});
    }
    return images;
}

iconfile::Result<std::vector<XcursorImage>> XcursorImagesFromFile(iconfile::ByteSpan data, const AniLimits& limits) {
    // Told apart by content: an animated cursor goes through ReadAni with the same limits, and
    // anything else is read as an icon directory.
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
    // One pixel budget covers the whole file: each image may decode at most what the earlier
    // images left.
    std::uint64_t pixelsLeft = limits.maxTotalPixels;
    for (std::size_t i = 0; i < directory->entries.size(); ++i) {
        iconfile::DecodeLimits imageLimits = limits.frame;
        imageLimits.maxPixels = std::min(imageLimits.maxPixels, pixelsLeft);
        iconfile::Result<iconfile::Picture> picture = iconfile::DecodeIconEntry(data, i, imageLimits);
        if (!picture) return iconfile::MakeError("image " + std::to_string(i), picture.error().message());
        pixelsLeft -= static_cast<std::uint64_t>(picture->width()) * static_cast<std::uint64_t>(picture->height());
        // Stills carry a delay of 0, and each image points where PointerHotSpot puts it, which is
        // the middle for an icon.
        XcursorImage image{PointerFromPicture(picture.value(), PointerHotSpot(picture.value())), 0};
        const auto same = std::find_if(images.begin(), images.end(), [&](const XcursorImage& kept) {
            return NominalSize(kept.picture) == NominalSize(image.picture);
        });
        if (same == images.end()) {
            images.push_back(std::move(image));
            // bitCounts stays aligned with images by index, so that a later, deeper image of the
            // same size can replace its entry. At equal depth the first image read stays.
            bitCounts.push_back(picture->bitCount);
        } else if (const auto at = static_cast<std::size_t>(same - images.begin()); picture->bitCount > bitCounts[at]) {
            *same = std::move(image);
            bitCounts[at] = picture->bitCount;
        }
    }
    return images;
}

}  // namespace gw::anicursor
