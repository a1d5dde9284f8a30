/*
 * Lets Xcursor files serve as input to probing, decoding and info. Each function lists the file's
 * image table afresh with ListXcursorImages, so no state is shared between calls. Probing reads
 * the table headers alone. Decoding turns one table entry into a 32-bit cursor Picture with alpha,
 * mask and hot spot. Info writes a summary line and one line per entry to standard output.
 */
#include "gwtool/xcursor_source.h"

#include <cstdio>
#include <set>

#include "anicursor/xcursor_family.h"
#include "anicursor/xcursor_layout.h"
#include "anicursor/xcursor_reader.h"
#include "gwtool/command.h"

namespace gw::gwtool {

using namespace iconfile;

Result<std::vector<PictureProbe>> ProbeXcursorImages(ByteSpan data) {
    Result<std::vector<anicursor::XcursorEntry>> entries = anicursor::ListXcursorImages(data);
    if (!entries) return entries.error();
    std::vector<PictureProbe> probes;
    for (const anicursor::XcursorEntry& e : entries.value()) {
        // Every probe carries the file's total entry count as its image count, not a per-size
        // count.
        probes.push_back({PictureFormat::Cursor, e.width, e.height, 32, AlphaUse::Alpha,
                          static_cast<int>(entries->size())});
    }
    return probes;
}

Result<Picture> DecodeXcursorPicture(ByteSpan data, std::size_t index) {
    Result<std::vector<anicursor::XcursorEntry>> entries = anicursor::ListXcursorImages(data);
    if (!entries) return entries.error();
    // index counts from 0 but the message counts from 1, so index 2 in a two-image file gives
    // "holds no image 3".
    if (index >= entries->size()) return MakeError("", "holds no image " + std::to_string(index + 1));
    const anicursor::XcursorEntry& entry = entries.value()[index];
    Result<RgbaImage> pixels = anicursor::DecodeXcursorImage(data, entry);
    if (!pixels) return pixels.error();
    Picture picture;
    picture.image = core::Image(pixels->width, pixels->height);
    picture.alpha.resize(pixels->pixels.size());
    picture.mask.resize(pixels->pixels.size());
    core::Color* colours = picture.image.data();
    for (std::size_t i = 0; i < pixels->pixels.size(); ++i) {
        const Rgba p = pixels->pixels[i];
        colours[i] = ColourOf(p);
        picture.alpha[i] = static_cast<std::uint8_t>(AlphaOf(p));
        // The mask marks mostly transparent pixels: alpha 127 gives 1 and alpha 128 gives 0.
        picture.mask[i] = AlphaOf(p) < 128 ? 1 : 0;
    }
    picture.format = PictureFormat::Cursor;
    picture.bitCount = 32;
    picture.imageCount = static_cast<int>(entries->size());
    const core::FamilyHotSpot hotSpot = anicursor::XcursorHotSpot(entry);
    picture.hotSpot = HotSpot{hotSpot.x, hotSpot.y};
    return picture;
}

// One line for the file, then one per image in table order:
//   xcursor images=3 sizes=24,32 animated
//   image 1: 32x32 nominal=32 hotspot=3,4 delay=50 offset=52
int PrintXcursorInfo(const std::string& label, const std::string& prefix, ByteSpan data) {
    Result<std::vector<anicursor::XcursorEntry>> entries = anicursor::ListXcursorImages(data);
    if (!entries) return ReportFailure(label, entries.error().message());
    // std::set both sorts the nominal sizes and drops duplicates, so sizes 32,24,32 print as
    // "24,32".
    std::set<std::uint32_t> sizes;
    for (const anicursor::XcursorEntry& e : entries.value()) sizes.insert(e.nominalSize);
    std::string line = prefix + "xcursor images=" + std::to_string(entries->size()) + " sizes=";
    // Set iteration starts at the smallest size, so only that one gets no leading comma.
    for (const std::uint32_t size : sizes) line += (size == *sizes.begin() ? "" : ",") + std::to_string(size);
    // More entries than distinct sizes means some size has several frames, e.g. 3 images over
    // sizes 24 and 32.
    if (entries->size() > sizes.size()) line += " animated";
    line += '\n';
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const anicursor::XcursorEntry& e = entries.value()[i];
        const core::FamilyHotSpot hotSpot = anicursor::XcursorHotSpot(e);
        line += prefix + "image " + std::to_string(i + 1) + ": " + std::to_string(e.width) + "x" +
                std::to_string(e.height) + " nominal=" + std::to_string(e.nominalSize) +
                " hotspot=" + std::to_string(hotSpot.x) + "," + std::to_string(hotSpot.y) +
                " delay=" + std::to_string(e.delayMs) + " offset=" + std::to_string(e.offset) + '\n';
    }
    // The text is built whole and written once, so an error while listing prints nothing at all.
    std::fwrite(line.data(), 1, line.size(), stdout);
    return kExitOk;
}

}  // namespace gw::gwtool
