/*
 * Builds an .ico or .cur file from an icon family. Each image either reuses the directory fields
 * and bytes it was read with, or is encoded anew through EncodeIconSetImage. WriteIconFamily first
 * gathers one FamilyEntry per image. Only then does it fix each entry's data pointer, sum the
 * sizes and write the header, the entries and the data in the family's order. ReformattedImage
 * sends one changed image through that same writer and the decoder, to show what a save in another
 * form keeps.
 */
#include "iconfile/write_icon_family.h"

#include <string>
#include <vector>

#include "iconfile/decode.h"
#include "iconfile/icon_layout.h"
#include "iconfile/write_icon.h"
#include "iconfile/write_icon_set.h"

namespace gw::iconfile {
namespace {

// The first eight bytes of one directory entry, plus its data. data points either at the image's
// stored bytes or at this entry's own encoded bytes.
struct FamilyEntry {
    std::array<std::uint8_t, 8> directoryFields{};
    const Bytes* data = nullptr;  // the stored bytes, or `encoded`
    Bytes encoded;
};

// Splits planes and bit count low byte first. For a cursor these two fields already hold the hot
// spot.
std::array<std::uint8_t, 8> DirectoryFieldsOf(const IconDirEntry& e) {
    return {e.width, e.height, e.colourCount, e.reserved, static_cast<std::uint8_t>(e.planes & 0xFF),
            static_cast<std::uint8_t>(e.planes >> 8), static_cast<std::uint8_t>(e.bitCount & 0xFF),
            static_cast<std::uint8_t>(e.bitCount >> 8)};
}

Result<FamilyEntry> EncodeFamilyImage(const core::FamilyImage& image, bool cursor, core::Color transparent) {
    const int w = image.width, h = image.height;
    if (w < 1 || h < 1 || w > kMaxIconSide || h > kMaxIconSide) {
        return MakeError("size", std::to_string(w) + "x" + std::to_string(h) +
                                     "; a changed image is written with 1 to 256 pixels a side");
    }
    // Checked here because the hot spot replaces planes and bit count below. A 32-wide image
    // allows x from 0 to 31.
    if (cursor && (image.hotSpot.x < 0 || image.hotSpot.y < 0 || image.hotSpot.x >= w || image.hotSpot.y >= h)) {
        return MakeError("hot spot", std::to_string(image.hotSpot.x) + "," + std::to_string(image.hotSpot.y) +
                                         " lies outside the " + std::to_string(w) + "x" + std::to_string(h) + " image");
    }
    RgbaImage pixels;
    pixels.width = w;
    pixels.height = h;
    pixels.pixels = image.pixels;
    const IconSetImage setImage(std::move(pixels), core::BitsOf(image.form), transparent);
    Result<EncodedIconImage> encoded = EncodeIconSetImage(setImage, image.form == core::StoredForm::Png);
    if (!encoded) return encoded.error();
    if (cursor) {
        encoded->entry.planes = static_cast<std::uint16_t>(image.hotSpot.x);
        encoded->entry.bitCount = static_cast<std::uint16_t>(image.hotSpot.y);
    }
    FamilyEntry out;
    out.directoryFields = DirectoryFieldsOf(encoded->entry);
    out.encoded = std::move(encoded->data);
    return out;
}

}  // namespace

Result<Bytes> WriteIconFamily(const core::IconFamily& family, core::Color transparent) {
    if (family.empty()) return MakeError("image count", "an icon needs at least one image");
    if (family.size() > 0xFFFF) return MakeError("image count", std::to_string(family.size()) + " images; at most 65535");
    const bool cursor = family.kind() == core::FamilyKind::Cursor;
    std::vector<FamilyEntry> entries;
    entries.reserve(family.size());
    for (std::size_t i = 0; i < family.size(); ++i) {
        const core::FamilyImage& image = family.image(i);
        if (image.original) {
            FamilyEntry kept;
            kept.directoryFields = image.original->directoryFields;
            kept.data = &image.original->bytes;
            entries.push_back(std::move(kept));
            continue;
        }
        Result<FamilyEntry> encoded = EncodeFamilyImage(image, cursor, transparent);
        if (!encoded) {
            const std::string name = family.size() > 1 ? "image " + std::to_string(i + 1) + " " : "";
            return MakeError(name + encoded.error().field, encoded.error().reason);
        }
        entries.push_back(std::move(encoded).value());
    }
    // The first image's data follows the header and all entries. For a single image that is 22
    // bytes, as write_icon.h states.
    std::uint64_t offset = kIconDirSize + kIconDirEntrySize * entries.size();
    std::uint64_t total = offset;
    for (FamilyEntry& e : entries) {
        // Pointers to encoded are taken only now, when entries no longer grows. A pointer taken
        // before push_back would point at the moved-from FamilyEntry.
        if (!e.data) e.data = &e.encoded;
        total += e.data->size();
    }
    // Sizes and offsets are stored as 32 bits, so a larger file could not be addressed.
    if (total > 0xFFFFFFFFu) return MakeError("file size", "the images need more than 4 GB");
    Bytes out;
    out.reserve(static_cast<std::size_t>(total));
    AppendIconDir(out, IconDir{0, cursor ? kCursorType : kIconType, static_cast<std::uint16_t>(entries.size())});
    for (const FamilyEntry& e : entries) {
        out.insert(out.end(), e.directoryFields.begin(), e.directoryFields.end());
        AppendU32(out, static_cast<std::uint32_t>(e.data->size()));
        AppendU32(out, static_cast<std::uint32_t>(offset));
        offset += e.data->size();
    }
    for (const FamilyEntry& e : entries) out.insert(out.end(), e.data->begin(), e.data->end());
    return out;
}

Result<core::FamilyImage> ReformattedImage(const core::FamilyImage& image, core::StoredForm form,
                                           core::Color transparent) {
    core::FamilyImage changed = image;
    changed.form = form;
    // Without the stored entry, WriteIconFamily encodes the image in the new form instead of
    // copying its old bytes.
    changed.original.reset();
    core::IconFamily one;
    one.append(changed);
    Result<Bytes> file = WriteIconFamily(one, transparent);
    if (!file) return file.error();
    // Reading the file back yields the pixels the form keeps. The hot spot and the other fields
    // stay those of the copy.
    Result<Picture> read = DecodeIconEntry(file.value(), 0);
    if (!read) return read.error();
    changed.pixels = ToRgba(read.value()).pixels;
    return changed;
}

}  // namespace gw::iconfile
