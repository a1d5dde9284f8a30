#pragma once
// Windows metafiles written record by record for the metafile tests, and
// device-independent bitmaps to embed in them.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/color.h"
#include "core/image.h"
#include "iconfile/byte_io.h"

namespace gw::iconfile::test {

using Point = std::pair<int, int>;  // logical x, y

class WmfWriter {
public:
    // A record of 16-bit parameter words, then `tail` bytes.
    WmfWriter& record(std::uint16_t function, std::initializer_list<int> words, const Bytes& tail = {});
    WmfWriter& raw(const Bytes& recordBytes);  // bytes taken as they are (damaged records)

    WmfWriter& windowOrg(int x, int y) { return record(0x020B, {y, x}); }
    WmfWriter& windowExt(int x, int y) { return record(0x020C, {y, x}); }
    WmfWriter& bkColor(core::Color c) { return record(0x0201, {Low(c), High(c)}); }
    WmfWriter& bkMode(int mode) { return record(0x0102, {mode}); }        // 1 transparent, 2 opaque
    WmfWriter& polyFillMode(int mode) { return record(0x0106, {mode}); }  // 1 alternate, 2 winding
    // Create records take the lowest free object slot.
    WmfWriter& pen(int style, int width, core::Color c) { return record(0x02FA, {style, width, 0, Low(c), High(c)}); }
    WmfWriter& brush(int style, core::Color c, int hatch = 0) {
        return record(0x02FC, {style, Low(c), High(c), hatch});
    }
    WmfWriter& patternBrush(const Bytes& dib) { return record(0x0142, {5, 0}, dib); }
    WmfWriter& font() { return record(0x02FB, {-12, 0, 0, 0, 400, 0, 0, 0, 0}); }
    WmfWriter& select(int slot) { return record(0x012D, {slot}); }
    WmfWriter& deleteObject(int slot) { return record(0x01F0, {slot}); }
    WmfWriter& saveDc() { return record(0x001E, {}); }
    WmfWriter& restoreDc(int n) { return record(0x0127, {n}); }
    WmfWriter& intersectClip(int l, int t, int r, int b) { return record(0x0416, {b, r, t, l}); }
    WmfWriter& moveTo(int x, int y) { return record(0x0214, {y, x}); }
    WmfWriter& lineTo(int x, int y) { return record(0x0213, {y, x}); }
    WmfWriter& polyline(const std::vector<Point>& points) { return points16(0x0325, points); }
    WmfWriter& polygon(const std::vector<Point>& points) { return points16(0x0324, points); }
    WmfWriter& polyPolygon(const std::vector<std::vector<Point>>& polygons);
    WmfWriter& rectangle(int l, int t, int r, int b) { return record(0x041B, {b, r, t, l}); }
    WmfWriter& ellipse(int l, int t, int r, int b) { return record(0x0418, {b, r, t, l}); }
    WmfWriter& roundRect(int l, int t, int r, int b, int w, int h) { return record(0x061C, {h, w, b, r, t, l}); }
    WmfWriter& setPixel(int x, int y, core::Color c) { return record(0x041F, {Low(c), High(c), y, x}); }
    WmfWriter& patBlt(std::uint32_t rop, int x, int y, int w, int h) {
        return record(0x061D, {Low(rop), High(rop), h, w, y, x});
    }
    WmfWriter& stretchDib(std::uint32_t rop, const Bytes& dib, int sx, int sy, int sw, int sh, int dx, int dy, int dw,
                          int dh) {
        return record(0x0F43, {Low(rop), High(rop), 0, sh, sw, sy, sx, dh, dw, dy, dx}, dib);
    }
    WmfWriter& dibStretchBlt(std::uint32_t rop, const Bytes& dib, int sx, int sy, int sw, int sh, int dx, int dy,
                             int dw, int dh) {
        return record(0x0B41, {Low(rop), High(rop), sh, sw, sy, sx, dh, dw, dy, dx}, dib);
    }
    WmfWriter& dibBitBlt(std::uint32_t rop, const Bytes& dib, int sx, int sy, int w, int h, int dx, int dy) {
        return record(0x0940, {Low(rop), High(rop), sy, sx, h, w, dy, dx}, dib);
    }

    // The file with a placeable header (bounding box, units per inch) or without one.
    Bytes placeable(int left, int top, int right, int bottom, int inch) const;
    Bytes plain() const;

private:
    static int Low(std::uint32_t v) { return static_cast<int>(v & 0xFFFF); }
    static int High(std::uint32_t v) { return static_cast<int>(v >> 16); }
    WmfWriter& points16(std::uint16_t function, const std::vector<Point>& points);
    Bytes header() const;

    Bytes records_;
    int objects_ = 0;
    std::uint32_t largest_ = 3;  // the header's largest record, in words
};

// A 24-bit DIB (header, rows) of `image`, bottom-up unless topDown.
Bytes Dib24(const core::Image& image, bool topDown = false);

}  // namespace gw::iconfile::test
