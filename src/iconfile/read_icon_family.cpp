/*
 * Reads an icon or cursor file into a core::IconFamily. ReadIconFamily parses the directory once
 * and hands each index to ReadEntry, which locates the entry's bytes, decodes them within
 * kIconImageLimits, converts them to RGBA and records the stored form, the hot spot and a copy of
 * the entry's directory fields and image bytes. The first entry that fails stops the read and its
 * error is returned. ReadIconFamilyImage runs the same path for one index.
 */
#include "iconfile/read_icon_family.h"

#include "iconfile/decode.h"
#include "iconfile/icon_entry.h"

namespace gw::iconfile {
namespace {

// A PNG-stored entry keeps the Png form whatever its bit count; otherwise the bit count picks a
// bitmap form, and a count with no bitmap form falls back to Bits24.
core::StoredForm FormOf(const Picture& picture, bool png) {
    if (png) return core::StoredForm::Png;
    if (std::optional<core::StoredForm> form = core::BitmapFormOf(picture.bitCount)) return *form;
    return core::StoredForm::Bits24;
}

std::shared_ptr<const core::StoredEntry> StoredEntryOf(ByteSpan data, std::size_t index, ByteSpan image) {
    auto entry = std::make_shared<core::StoredEntry>();
    // Entry fields follow the directory header at kIconDirEntrySize bytes each, so index 2 starts
    // at kIconDirSize + 2 * kIconDirEntrySize; this is reached only after ReadIconDirectory
    // succeeded for the same data.
    const std::uint8_t* fields = data.data() + kIconDirSize + kIconDirEntrySize * index;
    std::copy(fields, fields + entry->directoryFields.size(), entry->directoryFields.begin());
    // The stored bytes are copied, so the family keeps them after `data` is gone.
    entry->bytes.assign(image.begin(), image.end());
    return entry;
}

// Entry `index`: decoded within the family's limits, with its form, hot spot
// and stored bytes.
Result<core::FamilyImage> ReadEntry(ByteSpan data, const IconDirectory& directory, std::size_t index) {
    // Locating first yields the image's byte range and whether it is PNG, both needed for decoding
    // and for the stored form.
    Result<IconEntryBytes> located = LocateIconEntry(data, directory, index);
    if (!located) return located.error();
    Result<Picture> picture = DecodeLocatedIconEntry(directory, located.value(), index, kIconImageLimits);
    if (!picture) return picture.error();
    RgbaImage rgba = ToRgba(picture.value());
    core::FamilyImage image;
    image.width = rgba.width;
    image.height = rgba.height;
    image.pixels = std::move(rgba.pixels);
    image.form = FormOf(picture.value(), located->png);
    if (picture->hotSpot) image.hotSpot = {picture->hotSpot->x, picture->hotSpot->y};
    image.original = StoredEntryOf(data, index, located->image);
    return image;
}

}  // namespace

Result<core::IconFamily> ReadIconFamily(ByteSpan data) {
    Result<IconDirectory> directory = ReadIconDirectory(data);
    if (!directory) return directory.error();
    const bool cursor = directory->dir.type == kCursorType;
    core::IconFamily family(cursor ? core::FamilyKind::Cursor : core::FamilyKind::Icon);
    for (std::size_t i = 0; i < directory->entries.size(); ++i) {
        Result<core::FamilyImage> image = ReadEntry(data, directory.value(), i);
        if (!image) return image.error();
        family.append(std::move(image).value());
    }
    return family;
}

// The directory is parsed again on every call, so reading each image this way parses it once per
// image.
Result<core::FamilyImage> ReadIconFamilyImage(ByteSpan data, std::size_t index) {
    Result<IconDirectory> directory = ReadIconDirectory(data);
    if (!directory) return directory.error();
    return ReadEntry(data, directory.value(), index);
}

}  // namespace gw::iconfile
