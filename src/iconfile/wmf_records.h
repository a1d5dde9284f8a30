#pragma once
// The records of a Windows metafile: a size in 16-bit words (4 bytes, the
// 6-byte record head included), a function number (2 bytes), then the
// parameters. Points in parameters are 16-bit signed logical units, mostly y
// before x.
#include <cstdint>
#include <functional>

#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::iconfile {

// The record functions this program reads.
enum class WmfRecord : std::uint16_t {
    Eof = 0x0000,
    SaveDc = 0x001E,
    CreatePalette = 0x00F7,
    SetBkMode = 0x0102,
    SetPolyFillMode = 0x0106,
    RestoreDc = 0x0127,
    SelectClipRegion = 0x012C,
    SelectObject = 0x012D,
    DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetBkColor = 0x0201,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    OffsetWindowOrg = 0x020F,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    SetPixel = 0x041F,
    PolyPolygon = 0x0538,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    CreateRegion = 0x06FF,
    DibBitBlt = 0x0940,
    DibStretchBlt = 0x0B41,
    StretchDib = 0x0F43,
};

// The parameters of one record; callers test has() before reading.
class WmfParams {
public:
    explicit WmfParams(ByteSpan bytes) : bytes_(bytes) {}
    bool has(std::size_t words) const { return bytes_.size() >= 2 * words; }
    int i16(std::size_t word) const { return static_cast<std::int16_t>(LoadU16(bytes_.data() + 2 * word)); }
    std::uint16_t u16(std::size_t word) const { return LoadU16(bytes_.data() + 2 * word); }
    std::uint32_t u32(std::size_t word) const { return LoadU32(bytes_.data() + 2 * word); }
    ByteSpan from(std::size_t byte) const { return byte <= bytes_.size() ? bytes_.subspan(byte) : ByteSpan{}; }
    std::size_t size() const { return bytes_.size(); }

private:
    ByteSpan bytes_;
};

// Calls visit(record, params) for each record up to META_EOF or the end
// of `records`, until visit returns false. A record whose size is below its
// head or runs past the end is an error naming it.
Status ForEachWmfRecord(ByteSpan records, const std::function<bool(WmfRecord, const WmfParams&)>& visit);

}  // namespace gw::iconfile
