/*
 * Picks one image of an input file and decodes it. ListImages reads only headers: an Xcursor file
 * through its own probe, icons and cursors entry by entry, and any other picture as a single
 * image. ChooseImage turns that list into an index, from --entry, from --size, or as the best fit
 * within the limits. DecodeChosen checks the probed size again through CheckChosenSize and decodes
 * only that index, so a picture that is too large is refused before its pixels are read.
 * CursorHotSpotOf clamps a decoded cursor's hot spot into its picture.
 */
#include "gwtool/picture_source.h"

#include <algorithm>
#include <string>
#include <vector>

#include "anicursor/xcursor_reader.h"
#include "gwtool/xcursor_source.h"
#include "iconfile/decode.h"

namespace gw::gwtool {
namespace {

using namespace iconfile;

// The sides are widened before they are multiplied, so the area cannot overflow int. With
// kResizeSourceLimits, 8192x8192 passes both side tests but is 67108864 pixels, above 1<<25
// (33554432), so it is refused.
bool Within(const PictureProbe& p, const DecodeLimits& limits) {
    return static_cast<std::uint32_t>(p.width) <= limits.maxWidth && static_cast<std::uint32_t>(p.height) <= limits.maxHeight &&
           static_cast<std::uint64_t>(p.width) * static_cast<std::uint64_t>(p.height) <= limits.maxPixels;
}

// Area decides first and bit depth only on a tie, so 48x48 at 8 bits beats 32x32 at 32 bits. The
// comparison is strict, so among equals the earlier image is kept.
bool Better(const PictureProbe& a, const PictureProbe& b) {
    const std::uint64_t areaA = static_cast<std::uint64_t>(a.width) * static_cast<std::uint64_t>(a.height);
    const std::uint64_t areaB = static_cast<std::uint64_t>(b.width) * static_cast<std::uint64_t>(b.height);
    return areaA != areaB ? areaA > areaB : a.bitCount > b.bitCount;
}

// Names at most the first 12 sizes and adds ", ..." when there are more, which keeps the "holds no
// WxH image" message short.
std::string SizesHeld(const std::vector<PictureProbe>& probes) {
    std::string out;
    for (std::size_t i = 0; i < probes.size() && i < 12; ++i) out += (i ? ", " : "") + FormatSize(probes[i].width, probes[i].height);
    if (probes.size() > 12) out += ", ...";
    return out;
}

}  // namespace

Result<std::vector<PictureProbe>> ListImages(ByteSpan data, const std::string& fileName) {
    // Probes list every image without limits, so that a choice can name any of them.
    if (anicursor::LooksLikeXcursor(data)) return ProbeXcursorImages(data);
    std::vector<PictureProbe> probes;
    std::optional<PictureFormat> format = DetectFormat(data);
    // The file name is used only when the content matches no known format; when both are known,
    // the content wins.
    if (!format) format = FormatFromName(fileName);
    if (format == PictureFormat::Icon || format == PictureFormat::Cursor) {
        Result<std::vector<IconEntryProbe>> entries = ProbeIconEntries(data, DecodeLimits{});
        if (!entries) return entries.error();
        for (const IconEntryProbe& e : entries.value()) probes.push_back(e.picture);
    } else {
        Result<PictureProbe> probe = ProbePicture(data, fileName, DecodeLimits{});
        if (!probe) return probe.error();
        probes.push_back(probe.value());
    }
    return probes;
}

Result<ChosenImage> ChooseImage(ByteSpan data, const std::string& fileName, const EntryChoice& choice,
                                const DecodeLimits& limits) {
    Result<std::vector<PictureProbe>> listed = ListImages(data, fileName);
    if (!listed) return listed.error();
    const std::vector<PictureProbe>& probes = listed.value();
    if (choice.entry) {
        // The entry counts from 1, so entry 3 of a file with 2 images is refused, and the message
        // uses "image" or "images" to match the count.
        if (*choice.entry < 1 || static_cast<std::size_t>(*choice.entry) > probes.size()) {
            return MakeError("", "--entry " + std::to_string(*choice.entry) + " asked, but the file holds " +
                                     std::to_string(probes.size()) + (probes.size() == 1 ? " image" : " images"));
        }
        const std::size_t index = static_cast<std::size_t>(*choice.entry - 1);
        return ChosenImage{index, probes[index]};
    }
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const PictureProbe& p = probes[i];
        // With --size, only an exact width and height match counts, whatever the limits. Without
        // it, only images within the limits count.
        if (choice.size ? (p.width != choice.size->width || p.height != choice.size->height) : !Within(p, limits)) continue;
        // For a given size, the image with more bits per pixel wins. Because the test is strict,
        // the first of equal images stays chosen.
        if (!best || (choice.size ? p.bitCount > probes[*best].bitCount : Better(p, probes[*best]))) best = i;
    }
    // Only an explicit --size fails here. Without a choice, an empty best falls back to index 0.
    if (choice.size && !best) {
        return MakeError("", "holds no " + FormatSize(choice.size->width, choice.size->height) + " image (it holds " +
                                 SizesHeld(probes) + ")");
    }
    // Nothing within the limits: the first image, which DecodeChosen then refuses by its size.
    const std::size_t index = best.value_or(0);
    return ChosenImage{index, probes[index]};
}

Status CheckChosenSize(const ChosenImage& chosen, const DecodeLimits& limits) {
    const PictureProbe& p = chosen.probe;
    if (Within(p, limits)) return {};
    return MakeError("", "picture is " + FormatSize(p.width, p.height) + " pixels; at most " +
                             FormatSize(static_cast<int>(limits.maxWidth), static_cast<int>(limits.maxHeight)) +
                             " can be used here");
}

// The Xcursor test looks at the bytes, before the probe's format is used, matching the order in
// ListImages.
Result<Picture> DecodeChosen(ByteSpan data, const std::string& fileName, const ChosenImage& chosen, const DecodeLimits& limits) {
    const PictureProbe& p = chosen.probe;
    if (Status ok = CheckChosenSize(chosen, limits); !ok) return ok.error();
    if (anicursor::LooksLikeXcursor(data)) return DecodeXcursorPicture(data, chosen.index);
    if (p.format == PictureFormat::Icon || p.format == PictureFormat::Cursor) return DecodeIconEntry(data, chosen.index, limits);
    return DecodePicture(data, fileName, limits);
}

// std::max(..., 0) keeps clamp's upper bound from going below its lower one on a zero-sized
// picture. A hot spot of (40,3) in a 32x32 picture becomes (31,3).
std::optional<iconfile::HotSpot> CursorHotSpotOf(const iconfile::Picture& picture) {
    if (!picture.hotSpot) return std::nullopt;
    return iconfile::HotSpot{std::clamp(picture.hotSpot->x, 0, std::max(picture.width() - 1, 0)),
                             std::clamp(picture.hotSpot->y, 0, std::max(picture.height() - 1, 0))};
}

}  // namespace gw::gwtool
