// Records: a size in 16-bit words (4 bytes, the 6-byte record head
// included), a function number (2 bytes), then the parameters. Points in
// parameters are 16-bit signed logical units, mostly y before x.
#include "iconfile/wmf_player.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <queue>
#include <string>
#include <variant>

#include "iconfile/decode.h"

namespace gw::iconfile {
namespace {

enum Function : std::uint16_t {
    kEof = 0x0000,
    kSaveDc = 0x001E,
    kCreatePalette = 0x00F7,
    kSetBkMode = 0x0102,
    kSetPolyFillMode = 0x0106,
    kRestoreDc = 0x0127,
    kSelectClipRegion = 0x012C,
    kSelectObject = 0x012D,
    kDibCreatePatternBrush = 0x0142,
    kDeleteObject = 0x01F0,
    kCreatePatternBrush = 0x01F9,
    kSetBkColor = 0x0201,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kOffsetWindowOrg = 0x020F,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kCreatePenIndirect = 0x02FA,
    kCreateFontIndirect = 0x02FB,
    kCreateBrushIndirect = 0x02FC,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kIntersectClipRect = 0x0416,
    kEllipse = 0x0418,
    kRectangle = 0x041B,
    kSetPixel = 0x041F,
    kPolyPolygon = 0x0538,
    kRoundRect = 0x061C,
    kPatBlt = 0x061D,
    kCreateRegion = 0x06FF,
    kDibBitBlt = 0x0940,
    kDibStretchBlt = 0x0B41,
    kStretchDib = 0x0F43,
};

constexpr std::uint32_t kRopSrcCopy = 0x00CC0020, kRopSrcAnd = 0x008800C6, kRopSrcPaint = 0x00EE0086,
                        kRopSrcInvert = 0x00660046, kRopNotSrcCopy = 0x00330008, kRopBlackness = 0x00000042,
                        kRopWhiteness = 0x00FF0062, kRopPatCopy = 0x00F00021;

constexpr int kPenStyleNull = 5;
constexpr int kBrushSolid = 0, kBrushNull = 1, kBrushHatched = 2;
constexpr std::size_t kMaxSavedStates = 256;
// DIBs inside a metafile: bounded like every decoded picture, and smaller.
constexpr std::uint32_t kMaxDibSide = 8192;
constexpr std::uint64_t kMaxDibPixels = std::uint64_t{1} << 24;

std::string Num(std::uint64_t v) { return std::to_string(v); }

// The parameters of one record.
class Params {
public:
    explicit Params(ByteSpan bytes) : bytes_(bytes) {}
    std::size_t words() const { return bytes_.size() / 2; }
    bool has(std::size_t words) const { return bytes_.size() >= 2 * words; }
    int i16(std::size_t word) const { return static_cast<std::int16_t>(LoadU16(bytes_.data() + 2 * word)); }
    std::uint16_t u16(std::size_t word) const { return LoadU16(bytes_.data() + 2 * word); }
    std::uint32_t u32(std::size_t word) const { return LoadU32(bytes_.data() + 2 * word); }
    ByteSpan from(std::size_t byte) const { return byte <= bytes_.size() ? bytes_.subspan(byte) : ByteSpan{}; }
    std::size_t size() const { return bytes_.size(); }

private:
    ByteSpan bytes_;
};

// Calls `visit(function, params)` for each record up to META_EOF or the end.
Status ForEachRecord(ByteSpan records, const std::function<bool(std::uint16_t, const Params&)>& visit) {
    std::uint64_t offset = 0;
    std::uint64_t index = 0;
    while (offset < records.size()) {
        ++index;
        if (!HasBytes(records, offset, 6)) {
            return MakeError("metafile record " + Num(index), "its 6-byte head runs past the end of the file");
        }
        const std::uint64_t words = LoadU32(records.data() + offset);
        const std::uint16_t function = LoadU16(records.data() + offset + 4);
        if (words < 3) return MakeError("metafile record " + Num(index) + " size", Num(words) + " words is less than its head");
        if (!HasBytes(records, offset, 2 * words)) {
            return MakeError("metafile record " + Num(index) + " size",
                             Num(words) + " words from offset " + Num(offset) + " run past the end of the file");
        }
        if (function == kEof) break;
        if (!visit(function, Params(records.subspan(static_cast<std::size_t>(offset) + 6, static_cast<std::size_t>(2 * words - 6))))) {
            break;
        }
        offset += 2 * words;
    }
    return {};
}

struct Pen {
    bool null = false;
    double width = 0;  // logical units; 0 is one pixel
    core::Color colour = 0;
};

struct Brush {
    bool null = false;
    WmfPaint paint;  // solid white by default
    Brush() { paint.colour = 0xFFFFFF; }
};

struct Placeholder {};  // an object this reader does not draw with (font, palette, region, ...)
using Object = std::variant<Placeholder, Pen, Brush>;

struct DeviceContext {
    Pen pen;
    Brush brush;
    core::Color background = 0xFFFFFF;
    bool opaqueBackground = true;
    bool winding = false;
    WmfWindow window;
    PixelRect clip;
    PointF position;  // logical
};

// A DIB inside a record (header, colour table, bits; no file header) as a BMP file.
std::optional<Bytes> DibAsBmp(ByteSpan dib, std::uint16_t colourUsage, bool& topDown, std::uint64_t& pixels) {
    if (colourUsage != 0 || dib.size() < 12) return std::nullopt;  // palette-index colour tables are not read
    const std::uint32_t headerSize = LoadU32(dib.data());
    std::uint64_t tableBytes = 0;
    std::int64_t width = 0, height = 0;
    if (headerSize == 12) {
        const int bits = LoadU16(dib.data() + 10);
        width = LoadU16(dib.data() + 4);
        height = LoadU16(dib.data() + 6);
        tableBytes = bits <= 8 ? 3 * (std::uint64_t{1} << bits) : 0;
    } else {
        if (headerSize < 40 || dib.size() < 40) return std::nullopt;
        width = LoadI32(dib.data() + 4);
        height = LoadI32(dib.data() + 8);
        const int bits = LoadU16(dib.data() + 14);
        const std::uint32_t compression = LoadU32(dib.data() + 16);
        const std::uint64_t used = LoadU32(dib.data() + 32);
        if (headerSize == 40 && compression == 3) tableBytes += 12;
        if (headerSize == 40 && compression == 6) tableBytes += 16;
        tableBytes += 4 * (bits <= 8 && used == 0 ? std::uint64_t{1} << std::min(bits, 8) : used);
    }
    topDown = height < 0;
    width = std::llabs(width);
    height = std::llabs(height);
    if (width == 0 || height == 0 || width > kMaxDibSide || height > kMaxDibSide) return std::nullopt;
    pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    const std::uint64_t offset = 14 + std::uint64_t{headerSize} + tableBytes;
    if (offset > 14 + dib.size()) return std::nullopt;
    Bytes bmp;
    bmp.reserve(14 + dib.size());
    AppendU8(bmp, 'B');
    AppendU8(bmp, 'M');
    AppendU32(bmp, static_cast<std::uint32_t>(14 + dib.size()));
    AppendU32(bmp, 0);
    AppendU32(bmp, static_cast<std::uint32_t>(offset));
    bmp.insert(bmp.end(), dib.begin(), dib.end());
    return bmp;
}

class Player {
public:
    Player(std::uint16_t slots, const WmfWindow& window, WmfCanvas& canvas) : objects_(slots), canvas_(canvas) {
        for (int i = 0; i < slots; ++i) free_.push(i);
        dc_.window = window;
        dc_.clip = canvas.bounds();
    }

    // False once the canvas's budget is spent.
    bool Play(std::uint16_t function, const Params& p) {
        Dispatch(function, p);
        return !canvas_.exhausted();
    }

private:
    void Dispatch(std::uint16_t function, const Params& p) {
        switch (function) {
            case kSetWindowOrg:
                if (p.has(2)) dc_.window.originX = p.i16(1), dc_.window.originY = p.i16(0);
                return;
            case kOffsetWindowOrg:
                if (p.has(2)) dc_.window.originX += p.i16(1), dc_.window.originY += p.i16(0);
                return;
            case kSetWindowExt:
                if (p.has(2) && p.i16(0) != 0 && p.i16(1) != 0) dc_.window.extentX = p.i16(1), dc_.window.extentY = p.i16(0);
                return;
            case kSetBkColor:
                if (p.has(2)) dc_.background = p.u32(0) & 0xFFFFFF;
                return;
            case kSetBkMode:
                if (p.has(1)) dc_.opaqueBackground = p.u16(0) == 2;
                return;
            case kSetPolyFillMode:
                if (p.has(1)) dc_.winding = p.u16(0) == 2;
                return;
            case kSaveDc:
                if (saved_.size() < kMaxSavedStates) saved_.push_back(dc_);
                return;
            case kRestoreDc: RestoreDc(p); return;
            case kIntersectClipRect:
                if (p.has(4)) {
                    const PixelRect r = DeviceRect(p.i16(3), p.i16(2), p.i16(1), p.i16(0));
                    dc_.clip = {std::max(dc_.clip.x0, r.x0), std::max(dc_.clip.y0, r.y0), std::min(dc_.clip.x1, r.x1),
                                std::min(dc_.clip.y1, r.y1)};
                    canvas_.setClip(dc_.clip);
                }
                return;
            case kSelectClipRegion:
                if (p.has(1) && p.u16(0) == 0) {
                    dc_.clip = canvas_.bounds();
                    canvas_.setClip(dc_.clip);
                }
                return;
            case kCreatePenIndirect:
                if (!p.has(5)) return Create(Placeholder{});
                return Create(Pen{(p.u16(0) & 0x0F) == kPenStyleNull, std::abs(static_cast<double>(p.i16(1))),
                                  p.u32(3) & 0xFFFFFF});
            case kCreateBrushIndirect: return Create(MakeBrush(p));
            case kDibCreatePatternBrush: return Create(MakePatternBrush(p));
            case kCreatePalette:
            case kCreatePatternBrush:
            case kCreateFontIndirect:
            case kCreateRegion: return Create(Placeholder{});
            case kSelectObject: Select(p); return;
            case kDeleteObject:
                if (p.has(1) && p.u16(0) < objects_.size() && objects_[p.u16(0)]) {
                    objects_[p.u16(0)].reset();
                    free_.push(p.u16(0));
                }
                return;
            case kMoveTo:
                if (p.has(2)) dc_.position = {static_cast<double>(p.i16(1)), static_cast<double>(p.i16(0))};
                return;
            case kLineTo:
                if (p.has(2)) {
                    const PointF to{static_cast<double>(p.i16(1)), static_cast<double>(p.i16(0))};
                    Outline({Device(dc_.position), Device(to)}, false);
                    dc_.position = to;
                }
                return;
            case kPolyline:
            case kPolygon: {
                std::vector<std::vector<PointF>> polygon(1);
                if (!p.has(1) || !ReadPoints(p, 1, p.u16(0), polygon[0])) return;
                if (function == kPolyline) return Outline(polygon[0], false);
                return FillAndOutline(polygon);
            }
            case kPolyPolygon: PolyPolygon(p); return;
            case kRectangle:
            case kEllipse:
                if (p.has(4)) {
                    Shape(function == kRectangle ? WmfShape::Rectangle : WmfShape::Ellipse,
                          DeviceRect(p.i16(3), p.i16(2), p.i16(1), p.i16(0)), 0, 0);
                }
                return;
            case kRoundRect:
                if (p.has(6)) {
                    Shape(WmfShape::RoundRect, DeviceRect(p.i16(5), p.i16(4), p.i16(3), p.i16(2)),
                          static_cast<int>(std::lround(std::abs(p.i16(1) * ScaleX()))),
                          static_cast<int>(std::lround(std::abs(p.i16(0) * ScaleY()))));
                }
                return;
            case kSetPixel:
                if (p.has(4)) {
                    const PointF at = Device({static_cast<double>(p.i16(3)), static_cast<double>(p.i16(2))});
                    canvas_.SetPixel(static_cast<int>(std::clamp(at.x, -1.0, 1e9)), static_cast<int>(std::clamp(at.y, -1.0, 1e9)), p.u32(0));
                }
                return;
            case kPatBlt:
                // rop, height, width, y, x
                if (p.has(6)) PatternBlit(p.u32(0), p.i16(2), p.i16(3), p.i16(4), p.i16(5));
                return;
            case kStretchDib:
                // rop, colour usage, source height, width, y, x, destination height, width, y, x, DIB
                if (p.has(11)) Bitmap(p.u32(0), p.u16(2), p.from(22), p.i16(6), p.i16(5), p.i16(4), p.i16(3),
                                      p.i16(10), p.i16(9), p.i16(8), p.i16(7));
                return;
            case kDibStretchBlt:
                // Without a bitmap (11 words) it is a pattern blit: rop, source (4), reserved, destination (4).
                if (p.size() == 22) return PatternBlit(p.u32(0), p.i16(7), p.i16(8), p.i16(9), p.i16(10));
                if (p.has(10)) Bitmap(p.u32(0), 0, p.from(20), p.i16(5), p.i16(4), p.i16(3), p.i16(2), p.i16(9),
                                      p.i16(8), p.i16(7), p.i16(6));
                return;
            case kDibBitBlt:
                // Without a bitmap (9 words): rop, source y and x, reserved, height, width, y, x.
                if (p.size() == 18) return PatternBlit(p.u32(0), p.i16(5), p.i16(6), p.i16(7), p.i16(8));
                if (p.has(8)) Bitmap(p.u32(0), 0, p.from(16), p.i16(3), p.i16(2), p.i16(5), p.i16(4), p.i16(7),
                                     p.i16(6), p.i16(5), p.i16(4));
                return;
            default: return;  // skipped
        }
    }

    double ScaleX() const { return canvas_.width() / dc_.window.extentX; }
    double ScaleY() const { return canvas_.height() / dc_.window.extentY; }

    // Logical to device, rounded to whole pixel positions.
    PointF Device(PointF logical) const {
        return {std::round((logical.x - dc_.window.originX) * ScaleX()), std::round((logical.y - dc_.window.originY) * ScaleY())};
    }

    // A rectangle from two logical corners in any order.
    PixelRect DeviceRect(int left, int top, int right, int bottom) const {
        const PointF a = Device({static_cast<double>(left), static_cast<double>(top)});
        const PointF b = Device({static_cast<double>(right), static_cast<double>(bottom)});
        const auto clamp = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
        return {clamp(std::min(a.x, b.x)), clamp(std::min(a.y, b.y)), clamp(std::max(a.x, b.x)), clamp(std::max(a.y, b.y))};
    }

    double PenWidth() const { return std::max(1.0, std::round(dc_.pen.width * std::abs(ScaleX()))); }

    WmfPaint PenPaint() const {
        WmfPaint paint;
        paint.colour = dc_.pen.colour;
        return paint;
    }

    WmfPaint BrushPaint() const {
        WmfPaint paint = dc_.brush.paint;
        paint.opaqueBackground = dc_.opaqueBackground;
        paint.background = dc_.background;
        return paint;
    }

    bool ReadPoints(const Params& p, std::size_t word, std::size_t count, std::vector<PointF>& out) const {
        if (!p.has(word + 2 * count)) return false;
        out.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            out.push_back(Device({static_cast<double>(p.i16(word + 2 * i)), static_cast<double>(p.i16(word + 2 * i + 1))}));
        }
        return true;
    }

    void Outline(const std::vector<PointF>& points, bool closed) {
        if (dc_.pen.null || points.empty()) return;
        const WmfPaint paint = PenPaint();
        const double width = PenWidth();
        const std::size_t segments = closed ? points.size() : points.size() - 1;
        if (segments == 0) return;
        for (std::size_t i = 0; i < segments && !canvas_.exhausted(); ++i) {
            const PointF a = points[i], b = points[(i + 1) % points.size()];
            if (width <= 1) {
                canvas_.ThinLine(a, b, paint);
            } else {
                // A wide line is centred on the pixels a thin one would take.
                canvas_.WideLine({a.x + 0.5, a.y + 0.5}, {b.x + 0.5, b.y + 0.5}, width, paint);
            }
        }
    }

    void FillAndOutline(const std::vector<std::vector<PointF>>& polygons) {
        if (!dc_.brush.null) canvas_.FillPolygons(polygons, dc_.winding, BrushPaint());
        for (const auto& polygon : polygons) Outline(polygon, true);
    }

    void PolyPolygon(const Params& p) {
        if (!p.has(1)) return;
        const std::size_t count = p.u16(0);
        if (!p.has(1 + count)) return;
        std::vector<std::vector<PointF>> polygons(count);
        std::size_t word = 1 + count;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t points = p.u16(1 + i);
            if (!ReadPoints(p, word, points, polygons[i])) return;
            word += 2 * points;
        }
        FillAndOutline(polygons);
    }

    void Shape(WmfShape shape, const PixelRect& rect, int cornerWidth, int cornerHeight) {
        if (!dc_.brush.null) canvas_.FillShape(shape, rect, cornerWidth, cornerHeight, 0, BrushPaint());
        if (!dc_.pen.null) {
            canvas_.FillShape(shape, rect, cornerWidth, cornerHeight, static_cast<int>(PenWidth()), PenPaint());
        }
    }

    void PatternBlit(std::uint32_t rop, int height, int width, int y, int x) {
        const PixelRect r = DeviceRect(x, y, x + width, y + height);
        if (rop == kRopBlackness || rop == kRopWhiteness) {
            WmfPaint paint;
            paint.colour = rop == kRopBlackness ? 0 : 0xFFFFFF;
            canvas_.FillShape(WmfShape::Rectangle, r, 0, 0, 0, paint);
        } else if (rop == kRopPatCopy && !dc_.brush.null) {
            canvas_.FillShape(WmfShape::Rectangle, r, 0, 0, 0, BrushPaint());
        }
    }

    static WmfCanvas::Rop RopOf(std::uint32_t rop) {
        switch (rop) {
            case kRopSrcAnd: return WmfCanvas::Rop::And;
            case kRopSrcPaint: return WmfCanvas::Rop::Paint;
            case kRopSrcInvert: return WmfCanvas::Rop::Invert;
            case kRopNotSrcCopy: return WmfCanvas::Rop::NotCopy;
            case kRopBlackness: return WmfCanvas::Rop::Black;
            case kRopWhiteness: return WmfCanvas::Rop::White;
            case kRopSrcCopy:
            default: return WmfCanvas::Rop::Copy;
        }
    }

    std::optional<core::Image> DecodeDib(ByteSpan dib, std::uint16_t colourUsage, bool& topDown) {
        std::uint64_t pixels = 0;
        const std::optional<Bytes> bmp = DibAsBmp(dib, colourUsage, topDown, pixels);
        if (!bmp || !canvas_.Spend(pixels)) return std::nullopt;
        DecodeLimits limits;
        limits.maxWidth = kMaxDibSide;
        limits.maxHeight = kMaxDibSide;
        limits.maxPixels = kMaxDibPixels;
        Result<Picture> picture = DecodeBmp(*bmp, limits);
        if (!picture) return std::nullopt;
        return std::move(picture.value().image);
    }

    void Bitmap(std::uint32_t rop, std::uint16_t colourUsage, ByteSpan dib, int sx, int sy, int sw, int sh, int dx,
                int dy, int dw, int dh) {
        bool topDown = false;
        const std::optional<core::Image> image = DecodeDib(dib, colourUsage, topDown);
        if (!image) return;
        // Source rows count from the bottom of a bottom-up bitmap.
        const int top = topDown ? sy : image->height() - sy - sh;
        const PointF to0 = Device({static_cast<double>(dx), static_cast<double>(dy)});
        const PointF to1 = Device({static_cast<double>(dx) + dw, static_cast<double>(dy) + dh});
        canvas_.Blit(*image, sx, top, sw, sh, to0, to1, RopOf(rop));
    }

    Object MakeBrush(const Params& p) {
        if (!p.has(4)) return Placeholder{};
        Brush brush;
        const std::uint16_t style = p.u16(0);
        brush.paint.colour = p.u32(1) & 0xFFFFFF;
        if (style == kBrushNull) {
            brush.null = true;
        } else if (style == kBrushHatched) {
            brush.paint.kind = WmfPaint::Kind::Hatched;
            brush.paint.hatch = p.u16(3);
        } else if (style != kBrushSolid) {
            return Placeholder{};  // pattern styles come with their bitmap in other records
        }
        return brush;
    }

    Object MakePatternBrush(const Params& p) {
        if (!p.has(2)) return Placeholder{};
        bool topDown = false;
        std::optional<core::Image> image = DecodeDib(p.from(4), p.u16(1), topDown);
        if (!image) return Placeholder{};
        Brush brush;
        brush.paint.kind = WmfPaint::Kind::Pattern;
        brush.paint.pattern = std::make_shared<const core::Image>(std::move(*image));
        return brush;
    }

    // The lowest free slot takes the object; a full table drops it.
    void Create(Object object) {
        if (free_.empty()) return;
        objects_[static_cast<std::size_t>(free_.top())] = std::move(object);
        free_.pop();
    }

    void Select(const Params& p) {
        if (!p.has(1) || p.u16(0) >= objects_.size() || !objects_[p.u16(0)]) return;
        const Object& object = *objects_[p.u16(0)];
        if (const Pen* pen = std::get_if<Pen>(&object)) dc_.pen = *pen;
        if (const Brush* brush = std::get_if<Brush>(&object)) dc_.brush = *brush;
    }

    void RestoreDc(const Params& p) {
        if (!p.has(1)) return;
        const int n = p.i16(0);
        std::size_t keep = 0;
        if (n < 0 && static_cast<std::size_t>(-n) <= saved_.size()) {
            keep = saved_.size() - static_cast<std::size_t>(-n);
        } else if (n > 0 && static_cast<std::size_t>(n) <= saved_.size()) {
            keep = static_cast<std::size_t>(n) - 1;
        } else {
            return;
        }
        dc_ = saved_[keep];
        saved_.resize(keep);
        canvas_.setClip(dc_.clip);
    }

    std::vector<std::optional<Object>> objects_;
    std::priority_queue<int, std::vector<int>, std::greater<int>> free_;
    DeviceContext dc_;
    std::vector<DeviceContext> saved_;
    WmfCanvas& canvas_;
};

}  // namespace

Status PlayWmfRecords(ByteSpan records, std::uint16_t objectSlots, const WmfWindow& window, WmfCanvas& canvas) {
    Player player(objectSlots, window, canvas);
    Status status = ForEachRecord(records, [&](std::uint16_t function, const Params& p) { return player.Play(function, p); });
    if (!status) return status;
    if (canvas.exhausted()) return MakeError("metafile", "drawing it needs more work than this program allows");
    return {};
}

Result<WmfExtent> FirstWindowExtent(ByteSpan records) {
    WmfExtent extent;
    Status status = ForEachRecord(records, [&](std::uint16_t function, const Params& p) {
        if (function != kSetWindowExt || !p.has(2) || p.i16(0) == 0 || p.i16(1) == 0) return true;
        extent = {std::abs(p.i16(1)), std::abs(p.i16(0))};
        return false;
    });
    if (!status) return status.error();
    return extent;
}

}  // namespace gw::iconfile
