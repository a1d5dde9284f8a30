/*
 * Writes and reads the fixed icon and bitmap structures one field at a time in file order through
 * the byte_io helpers, so struct padding and host byte order never reach the file. The load
 * functions read at the given pointer with no bounds checks, relying on the caller to have checked
 * the length.
 */
#include "iconfile/icon_layout.h"

namespace gw::iconfile {

void AppendIconDir(Bytes& out, const IconDir& dir) {
    AppendU16(out, dir.reserved);
    AppendU16(out, dir.type);
    AppendU16(out, dir.count);
}

void AppendIconDirRecord(Bytes& out, const IconDirRecord& record) {
    // The directory is written directly before its entry, so the record is 22 bytes and the image
    // can start at offset 22.
    AppendIconDir(out, record.dir);
    const IconDirEntry& e = record.entry;
    AppendU8(out, e.width);
    AppendU8(out, e.height);
    AppendU8(out, e.colourCount);
    AppendU8(out, e.reserved);
    // In cursors these two fields hold the hot-spot X and Y.
    AppendU16(out, e.planes);
    AppendU16(out, e.bitCount);
    AppendU32(out, e.bytesInImage);
    AppendU32(out, e.imageOffset);
}

void AppendBitmapInfoHeader(Bytes& out, const BitmapInfoHeader& h) {
    AppendU32(out, h.size);
    AppendI32(out, h.width);
    AppendI32(out, h.height);
    AppendU16(out, h.planes);
    AppendU16(out, h.bitCount);
    AppendU32(out, h.compression);
    AppendU32(out, h.sizeImage);
    AppendI32(out, h.xPelsPerMeter);
    AppendI32(out, h.yPelsPerMeter);
    AppendU32(out, h.clrUsed);
    AppendU32(out, h.clrImportant);
}

IconDir LoadIconDir(const std::uint8_t* p) {
    return IconDir{LoadU16(p), LoadU16(p + 2), LoadU16(p + 4)};
}

IconDirEntry LoadIconDirEntry(const std::uint8_t* p) {
    IconDirEntry e;
    // Side bytes are kept raw: 0 stays 0 here, and callers map it to 256.
    e.width = p[0];
    e.height = p[1];
    e.colourCount = p[2];
    e.reserved = p[3];
    e.planes = LoadU16(p + 4);
    e.bitCount = LoadU16(p + 6);
    e.bytesInImage = LoadU32(p + 8);
    e.imageOffset = LoadU32(p + 12);
    return e;
}

}  // namespace gw::iconfile
