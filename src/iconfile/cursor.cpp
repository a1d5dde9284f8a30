/*
 * Makes cursor files from images. WriteIconFile writes a one-image icon, and ReadTempIcon reads
 * its directory record and image bytes back. BuildCursorFile then rewrites the record: only the
 * type field and the two 16-bit fields that carry the hot spot change, and the image bytes are
 * copied unchanged.
 */
#include "iconfile/cursor.h"

#include <string>

#include "iconfile/write_icon.h"

namespace gw::iconfile {

Result<TempIcon> ReadTempIcon(ByteSpan file) {
    // Below 22 bytes, not even the directory and its one entry can be loaded.
    if (file.size() < kIconDirRecordSize) {
        return MakeError(ErrorKind::CutShort, "icon directory", "file is " + std::to_string(file.size()) +
                                               " bytes, shorter than the 22-byte directory record");
    }
    TempIcon icon;
    icon.header.dir = LoadIconDir(file.data());
    icon.header.entry = LoadIconDirEntry(file.data() + kIconDirSize);
    const IconDir& dir = icon.header.dir;
    const IconDirEntry& e = icon.header.entry;
    if (dir.type != kIconType) return MakeError("icon directory type", std::to_string(dir.type) + " is not 1 (icon)");
    if (dir.count != 1) return MakeError("image count", std::to_string(dir.count) + " images; expected exactly 1");
    // The image must follow the record directly, as in the layout WriteIconFile writes, so its
    // bytes run from offset 22.
    if (e.imageOffset != kIconDirRecordSize) {
        return MakeError("image offset", std::to_string(e.imageOffset) + "; expected 22");
    }
    // An empty image is refused too. HasBytes gives the right answer for any size the entry
    // claims.
    if (e.bytesInImage == 0 || !HasBytes(file, kIconDirRecordSize, e.bytesInImage)) {
        return MakeError(ErrorKind::CutShort, "bytes in image", std::to_string(e.bytesInImage) + " bytes from offset 22 do not fit in the " +
                                               std::to_string(file.size()) + "-byte file");
    }
    icon.imageBytes.assign(file.begin() + kIconDirRecordSize,
                           file.begin() + static_cast<std::ptrdiff_t>(kIconDirRecordSize + e.bytesInImage));
    return icon;
}

Bytes BuildCursorFile(const TempIcon& icon, HotSpot hotSpot) {
    IconDirRecord record = icon.header;
    record.dir.type = kCursorType;
    // When called through WriteCursorImage, the hot spot lies on the image, so both coordinates
    // are non-negative before the 16-bit casts.
    record.entry.planes = static_cast<std::uint16_t>(hotSpot.x);
    record.entry.bitCount = static_cast<std::uint16_t>(hotSpot.y);
    Bytes out;
    out.reserve(kIconDirRecordSize + icon.imageBytes.size());
    AppendIconDirRecord(out, record);
    out.insert(out.end(), icon.imageBytes.begin(), icon.imageBytes.end());
    return out;
}

Result<Bytes> WriteCursorImage(const core::Image& source, core::Color transparent, int depth, HotSpot hotSpot) {
    if (!source.contains(hotSpot.x, hotSpot.y)) {
        return MakeError("hot spot", std::to_string(hotSpot.x) + "," + std::to_string(hotSpot.y) +
                                         " lies outside the " + std::to_string(source.width()) + "x" +
                                         std::to_string(source.height()) + " image");
    }
    // The icon's own output is read back, so a cursor goes through the same checks as any icon
    // passed to ReadTempIcon.
    Result<Bytes> icon = WriteIconFile(source, transparent, depth);
    if (!icon) return icon.error();
    Result<TempIcon> temp = ReadTempIcon(icon.value());
    if (!temp) return temp.error();
    return BuildCursorFile(temp.value(), hotSpot);
}

}  // namespace gw::iconfile
