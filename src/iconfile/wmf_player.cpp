/*
 * Plays metafile records onto a WmfCanvas. PlayWmfRecords builds a Player holding a device context
 * (pen, brush, background, fill rule, window, clip, current position), a fixed table of object
 * slots and a stack of saved contexts; ForEachWmfRecord feeds it one record at a time. dispatch
 * either updates that state or maps logical coordinates to device pixels and asks the canvas to
 * draw. Points and bitmaps are charged to the canvas's work budget, and once it is spent play
 * returns false and the run ends as an error. FirstWindowExtent scans for the first usable window
 * extent without drawing.
 */
#include "iconfile/wmf_player.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <queue>
#include <string>
#include <variant>

#include "iconfile/wmf_dib.h"
#include "iconfile/wmf_records.h"

namespace gw::iconfile {
namespace {

// Raster-operation codes are matched against the record's whole 32-bit value; an unlisted code
// copies in RopOf and draws nothing in patternBlit.
constexpr std::uint32_t kRopSrcCopy = 0x00CC0020, kRopSrcAnd = 0x008800C6, kRopSrcPaint = 0x00EE0086,
                        kRopSrcInvert = 0x00660046, kRopNotSrcCopy = 0x00330008, kRopBlackness = 0x00000042,
                        kRopWhiteness = 0x00FF0062, kRopPatCopy = 0x00F00021;

// Pen style is compared on its low four bits only.
constexpr int kPenStyleNull = 5;
constexpr int kBrushSolid = 0, kBrushNull = 1, kBrushHatched = 2;
// Saves beyond this many are dropped, so a later RestoreDc counts only from the saves that were
// kept.
constexpr std::size_t kMaxSavedStates = 256;
// Work units a point of a polygon or line costs, charged before it is read:
// each is held as a device point and may become an edge of a fill (56 bytes
// together), so the budget also bounds what a record's points take in memory
// (the file's budget pays for about 2 million points).
constexpr std::uint64_t kWorkPerPoint = 64;
// Pattern brushes live as long as the object table: all of one file's
// together hold at most this many pixels.
constexpr std::uint64_t kMaxPatternPixels = std::uint64_t{1} << 20;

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

// SaveDc copies this whole struct and RestoreDc copies it back, so every field is saved state;
// `clip` is in device pixels, the window and position in logical units.
struct DeviceContext {
    Pen pen;
    Brush brush;
    core::Color background = 0xFFFFFF;
    bool opaqueBackground = true;
    bool winding = false;
    WmfWindow window;
    core::IntRect clip;
    PointF position;  // logical
};

class Player {
public:
    // Every slot starts free and the clip starts at the canvas bounds; with 0 slots every created
    // object is dropped.
    Player(std::uint16_t slots, const WmfWindow& window, WmfCanvas& canvas) : objects_(slots), canvas_(canvas) {
        for (int i = 0; i < slots; ++i) free_.push(i);
        dc_.window = window;
        dc_.clip = canvas.bounds();
    }

    // False once the canvas's budget is spent.
    bool play(WmfRecord function, const WmfParams& p) {
        dispatch(function, p);
        return !canvas_.exhausted();
    }

private:
    void dispatch(WmfRecord function, const WmfParams& p) {
        switch (function) {
            case WmfRecord::SetWindowOrg:
                // Coordinate pairs are stored y first: y in word 0, x in word 1, as in the other
                // records here.
                if (p.has(2)) dc_.window.originX = p.i16(1), dc_.window.originY = p.i16(0);
                return;
            case WmfRecord::OffsetWindowOrg:
                if (p.has(2)) dc_.window.originX += p.i16(1), dc_.window.originY += p.i16(0);
                return;
            case WmfRecord::SetWindowExt:
                // A zero extent is refused because scaleX and scaleY divide by it; a negative one
                // is kept and flips that axis.
                if (p.has(2) && p.i16(0) != 0 && p.i16(1) != 0)
                    dc_.window.extentX = p.i16(1), dc_.window.extentY = p.i16(0);
                return;
            case WmfRecord::SetBkColor:
                if (p.has(2)) dc_.background = p.u32(0) & 0xFFFFFF;
                return;
            case WmfRecord::SetBkMode:
                // Mode 2 is opaque; any other value makes the background transparent.
                if (p.has(1)) dc_.opaqueBackground = p.u16(0) == 2;
                return;
            case WmfRecord::SetPolyFillMode:
                // Fill mode 2 selects the winding rule; any other value clears it.
                if (p.has(1)) dc_.winding = p.u16(0) == 2;
                return;
            case WmfRecord::SaveDc:
                if (saved_.size() < kMaxSavedStates) saved_.push_back(dc_);
                return;
            case WmfRecord::RestoreDc: restoreDc(p); return;
            case WmfRecord::IntersectClipRect:
                if (p.has(4)) {
                    // The new clip is the intersection with the old one, and can come out empty.
                    const core::IntRect r = deviceRect(p.i16(3), p.i16(2), p.i16(1), p.i16(0));
                    dc_.clip = {std::max(dc_.clip.x0, r.x0), std::max(dc_.clip.y0, r.y0), std::min(dc_.clip.x1, r.x1),
                                std::min(dc_.clip.y1, r.y1)};
                    canvas_.setClip(dc_.clip);
                }
                return;
            case WmfRecord::SelectClipRegion:
                // Only region handle 0 is acted on, resetting the clip to the whole canvas; other
                // handles are ignored.
                if (p.has(1) && p.u16(0) == 0) {
                    dc_.clip = canvas_.bounds();
                    canvas_.setClip(dc_.clip);
                }
                return;
            case WmfRecord::CreatePenIndirect:
                // A short record still takes a slot, so later object indexes keep matching the
                // file's.
                if (!p.has(5)) return create(Placeholder{});
                return create(Pen{(p.u16(0) & 0x0F) == kPenStyleNull, std::abs(static_cast<double>(p.i16(1))),
                                  p.u32(3) & 0xFFFFFF});
            case WmfRecord::CreateBrushIndirect: return create(makeBrush(p));
            case WmfRecord::DibCreatePatternBrush: return create(makePatternBrush(p));
            case WmfRecord::CreatePalette:
            case WmfRecord::CreatePatternBrush:
            case WmfRecord::CreateFontIndirect:
            case WmfRecord::CreateRegion: return create(Placeholder{});
            case WmfRecord::SelectObject: select(p); return;
            case WmfRecord::DeleteObject:
                // The index must be in range and occupied; the freed slot goes back into the
                // min-heap, so the next create reuses the lowest free index.
                if (p.has(1) && p.u16(0) < objects_.size() && objects_[p.u16(0)]) {
                    objects_[p.u16(0)].reset();
                    free_.push(p.u16(0));
                }
                return;
            case WmfRecord::MoveTo:
                if (p.has(2)) dc_.position = {static_cast<double>(p.i16(1)), static_cast<double>(p.i16(0))};
                return;
            case WmfRecord::LineTo:
                if (p.has(2)) {
                    const PointF to{static_cast<double>(p.i16(1)), static_cast<double>(p.i16(0))};
                    // Both ends are mapped and drawn as an open two-point line; the position moves
                    // even when the pen is null.
                    outline({device(dc_.position), device(to)}, false);
                    dc_.position = to;
                }
                return;
            case WmfRecord::Polyline:
            case WmfRecord::Polygon: {
                std::vector<std::vector<PointF>> polygon(1);
                // The count word must exist, then all 2 * count point words, before any charge:
                // 100 points need 201 words and cost 6400 work units. A short record draws nothing
                // and costs nothing.
                if (!p.has(1) || !p.has(1 + 2 * std::size_t{p.u16(0)}) || !chargePoints(p.u16(0))) return;
                readPoints(p, 1, p.u16(0), polygon[0]);
                if (function == WmfRecord::Polyline) return outline(polygon[0], false);
                return fillAndOutline(polygon);
            }
            case WmfRecord::PolyPolygon: polyPolygon(p); return;
            case WmfRecord::Rectangle:
            case WmfRecord::Ellipse:
                if (p.has(4)) {
                    shape(function == WmfRecord::Rectangle ? WmfShape::Rectangle : WmfShape::Ellipse,
                          deviceRect(p.i16(3), p.i16(2), p.i16(1), p.i16(0)), 0, 0);
                }
                return;
            case WmfRecord::RoundRect:
                if (p.has(6)) {
                    // Corner sizes are scaled by the window scale on their own axis and made
                    // positive.
                    shape(WmfShape::RoundRect, deviceRect(p.i16(5), p.i16(4), p.i16(3), p.i16(2)),
                          static_cast<int>(std::lround(std::abs(p.i16(1) * scaleX()))),
                          static_cast<int>(std::lround(std::abs(p.i16(0) * scaleY()))));
                }
                return;
            case WmfRecord::SetPixel:
                if (p.has(4)) {
                    const PointF at = device({static_cast<double>(p.i16(3)), static_cast<double>(p.i16(2))});
                    // Clamping keeps the cast to int defined; anything below -1 becomes -1, still
                    // off the canvas.
                    canvas_.setPixel(static_cast<int>(std::clamp(at.x, -1.0, 1e9)),
                                     static_cast<int>(std::clamp(at.y, -1.0, 1e9)), p.u32(0));
                }
                return;
            case WmfRecord::PatBlt:
                // rop, height, width, y, x
                if (p.has(6)) patternBlit(p.u32(0), p.i16(2), p.i16(3), p.i16(4), p.i16(5));
                return;
            case WmfRecord::StretchDib:
                // rop, colour usage, source height, width, y, x, destination height, width, y, x, DIB
                if (p.has(11))
                    bitmap(p.u32(0), p.u16(2), p.from(22), p.i16(6), p.i16(5), p.i16(4), p.i16(3), p.i16(10), p.i16(9),
                           p.i16(8), p.i16(7));
                return;
            case WmfRecord::DibStretchBlt:
                // Without a bitmap (11 words) it is a pattern blit: rop, source (4), reserved, destination (4).
                if (p.size() == 22) return patternBlit(p.u32(0), p.i16(7), p.i16(8), p.i16(9), p.i16(10));
                if (p.has(10))
                    bitmap(p.u32(0), 0, p.from(20), p.i16(5), p.i16(4), p.i16(3), p.i16(2), p.i16(9), p.i16(8),
                           p.i16(7), p.i16(6));
                return;
            case WmfRecord::DibBitBlt:
                // Without a bitmap (9 words): rop, source y and x, reserved, height, width, y, x.
                if (p.size() == 18) return patternBlit(p.u32(0), p.i16(5), p.i16(6), p.i16(7), p.i16(8));
                if (p.has(8))
                    bitmap(p.u32(0), 0, p.from(16), p.i16(3), p.i16(2), p.i16(5), p.i16(4), p.i16(7), p.i16(6),
                           p.i16(5), p.i16(4));
                return;
            default: return;  // skipped
        }
    }

    // Device pixels per logical unit: a 32-pixel canvas with extent 1000 gives 0.032; a negative
    // extent gives a negative scale.
    double scaleX() const { return canvas_.width() / dc_.window.extentX; }
    double scaleY() const { return canvas_.height() / dc_.window.extentY; }

    // Logical to device, rounded to whole pixel positions.
    PointF device(PointF logical) const {
        // With origin 0, extent 1000 and a 32-pixel canvas, logical x 500 maps to 500 * 0.032 =
        // 16.
        return {std::round((logical.x - dc_.window.originX) * scaleX()),
                std::round((logical.y - dc_.window.originY) * scaleY())};
    }

    // A rectangle from two logical corners in any order.
    core::IntRect deviceRect(int left, int top, int right, int bottom) const {
        const PointF a = device({static_cast<double>(left), static_cast<double>(top)});
        const PointF b = device({static_cast<double>(right), static_cast<double>(bottom)});
        // Clamping keeps the cast to int defined for device values far off the canvas.
        const auto clamp = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
        return {clamp(std::min(a.x, b.x)), clamp(std::min(a.y, b.y)), clamp(std::max(a.x, b.x)),
                clamp(std::max(a.y, b.y))};
    }

    // Only the horizontal scale sizes the pen: width 50 at scale 0.032 gives 1.6, rounded to 2; a
    // zero width still draws one pixel.
    double penWidth() const { return std::max(1.0, std::round(dc_.pen.width * std::abs(scaleX()))); }

    WmfPaint penPaint() const {
        WmfPaint paint;
        paint.colour = dc_.pen.colour;
        return paint;
    }

    // Background mode and colour are taken when drawing, not when the brush was created.
    WmfPaint brushPaint() const {
        WmfPaint paint = dc_.brush.paint;
        paint.opaqueBackground = dc_.opaqueBackground;
        paint.background = dc_.background;
        return paint;
    }

    // Takes the points' share of the work budget, before they are read.
    bool chargePoints(std::uint64_t count) { return canvas_.spend(count * kWorkPerPoint); }

    // The caller has checked that the points lie in the record and charged them.
    void readPoints(const WmfParams& p, std::size_t word, std::size_t count, std::vector<PointF>& out) const {
        out.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            out.push_back(
                device({static_cast<double>(p.i16(word + 2 * i)), static_cast<double>(p.i16(word + 2 * i + 1))}));
        }
    }

    void outline(const std::vector<PointF>& points, bool closed) {
        if (dc_.pen.null || points.empty()) return;
        const WmfPaint paint = penPaint();
        const double width = penWidth();
        // An open line of n points has n - 1 segments, so a single point draws nothing; a closed
        // one-point outline is one segment from the point to itself.
        const std::size_t segments = closed ? points.size() : points.size() - 1;
        if (segments == 0) return;
        // Drawing stops partway through an outline once the budget is spent.
        for (std::size_t i = 0; i < segments && !canvas_.exhausted(); ++i) {
            const PointF a = points[i], b = points[(i + 1) % points.size()];
            if (width <= 1) {
                canvas_.thinLine(a, b, paint);
            } else {
                // A wide line is centred on the pixels a thin one would take.
                canvas_.wideLine({a.x + 0.5, a.y + 0.5}, {b.x + 0.5, b.y + 0.5}, width, paint);
            }
        }
    }

    void fillAndOutline(const std::vector<std::vector<PointF>>& polygons) {
        // The fill is drawn first so the outline lies over it.
        if (!dc_.brush.null) canvas_.fillPolygons(polygons, dc_.winding, brushPaint());
        for (const auto& polygon : polygons) outline(polygon, true);
    }

    void polyPolygon(const WmfParams& p) {
        if (!p.has(1)) return;
        const std::size_t count = p.u16(0);
        if (!p.has(1 + count)) return;
        std::size_t totalPoints = 0;
        for (std::size_t i = 0; i < count; ++i) totalPoints += p.u16(1 + i);
        // Every point word must lie in the record and the total is charged before any vector is
        // filled.
        if (!p.has(1 + count + 2 * totalPoints) || !chargePoints(totalPoints)) return;
        std::vector<std::vector<PointF>> polygons(count);
        std::size_t word = 1 + count;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t points = p.u16(1 + i);
            readPoints(p, word, points, polygons[i]);
            word += 2 * points;
        }
        fillAndOutline(polygons);
    }

    void shape(WmfShape shape, const core::IntRect& rect, int cornerWidth, int cornerHeight) {
        // The brush pass calls fillShape with width 0 and the pen pass with the pen width in
        // device pixels, brush first so the pen lies on top.
        if (!dc_.brush.null) canvas_.fillShape(shape, rect, cornerWidth, cornerHeight, 0, brushPaint());
        if (!dc_.pen.null) {
            canvas_.fillShape(shape, rect, cornerWidth, cornerHeight, static_cast<int>(penWidth()), penPaint());
        }
    }

    void patternBlit(std::uint32_t rop, int height, int width, int y, int x) {
        // deviceRect orders the corners, so a negative width or height still gives a valid
        // rectangle.
        const core::IntRect r = deviceRect(x, y, x + width, y + height);
        if (rop == kRopBlackness || rop == kRopWhiteness) {
            WmfPaint paint;
            paint.colour = rop == kRopBlackness ? 0 : 0xFFFFFF;
            canvas_.fillShape(WmfShape::Rectangle, r, 0, 0, 0, paint);
        } else if (rop == kRopPatCopy && !dc_.brush.null) {
            canvas_.fillShape(WmfShape::Rectangle, r, 0, 0, 0, brushPaint());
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

    void bitmap(std::uint32_t rop, std::uint16_t colourUsage, ByteSpan dib, int sx, int sy, int sw, int sh, int dx,
                int dy, int dw, int dh) {
        bool topDown = false;
        const std::optional<core::Image> image = DecodeWmfDib(dib, colourUsage, topDown, canvas_);
        if (!image) return;
        // Source rows count from the bottom of a bottom-up bitmap.
        const int top = topDown ? sy : image->height() - sy - sh;
        const PointF to0 = device({static_cast<double>(dx), static_cast<double>(dy)});
        // The canvas stretches the source between the two mapped destination corners.
        const PointF to1 = device({static_cast<double>(dx) + dw, static_cast<double>(dy) + dh});
        canvas_.blit(*image, sx, top, sw, sh, to0, to1, RopOf(rop));
    }

    Object makeBrush(const WmfParams& p) {
        if (!p.has(4)) return Placeholder{};
        Brush brush;
        const std::uint16_t style = p.u16(0);
        // Colour is in words 1 and 2, the hatch style in word 3.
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

    Object makePatternBrush(const WmfParams& p) {
        if (!p.has(2)) return Placeholder{};
        bool topDown = false;
        // Colour usage is word 1 and the DIB begins 4 bytes in; decoding here is charged to the
        // budget like any drawn bitmap.
        std::optional<core::Image> image = DecodeWmfDib(p.from(4), p.u16(1), topDown, canvas_);
        if (!image) return Placeholder{};
        const std::uint64_t pixels = static_cast<std::uint64_t>(image->width()) * static_cast<std::uint64_t>(image->height());
        // Written as a subtraction so the sum cannot overflow; patternPixels_ never exceeds the
        // limit, so the subtraction cannot wrap. A refused brush still takes a slot, as a
        // placeholder.
        if (pixels > kMaxPatternPixels - patternPixels_) return Placeholder{};
        patternPixels_ += pixels;
        Brush brush;
        brush.paint.kind = WmfPaint::Kind::Pattern;
        brush.paint.pattern = std::make_shared<const core::Image>(std::move(*image));
        return brush;
    }

    // The lowest free slot takes the object; a full table drops it.
    void create(Object object) {
        if (free_.empty()) return;
        // The heap is ordered with std::greater, so top() is the lowest free index.
        objects_[static_cast<std::size_t>(free_.top())] = std::move(object);
        free_.pop();
    }

    void select(const WmfParams& p) {
        // Pens and brushes are copied into the context, so deleting the object later leaves the
        // selection in use; selecting a placeholder changes nothing.
        if (!p.has(1) || p.u16(0) >= objects_.size() || !objects_[p.u16(0)]) return;
        const Object& object = *objects_[p.u16(0)];
        if (const Pen* pen = std::get_if<Pen>(&object)) dc_.pen = *pen;
        if (const Brush* brush = std::get_if<Brush>(&object)) dc_.brush = *brush;
    }

    void restoreDc(const WmfParams& p) {
        if (!p.has(1)) return;
        const int n = p.i16(0);
        std::size_t keep = 0;
        // A negative n counts back from the latest save, a positive one is a 1-based position:
        // with 3 saves, -1 restores saved_[2] and leaves 2, while 1 restores saved_[0] and leaves
        // none. Other values are ignored.
        if (n < 0 && static_cast<std::size_t>(-n) <= saved_.size()) {
            keep = saved_.size() - static_cast<std::size_t>(-n);
        } else if (n > 0 && static_cast<std::size_t>(n) <= saved_.size()) {
            keep = static_cast<std::size_t>(n) - 1;
        } else {
            return;
        }
        dc_ = saved_[keep];
        saved_.resize(keep);
        // The canvas keeps its own clip, so the restored one is pushed back to it.
        canvas_.setClip(dc_.clip);
    }

    // One entry per slot; an empty optional is a free slot, a Placeholder an object that is never
    // drawn with.
    std::vector<std::optional<Object>> objects_;
    std::priority_queue<int, std::vector<int>, std::greater<int>> free_;
    DeviceContext dc_;
    std::vector<DeviceContext> saved_;
    // Pixels held by all pattern brushes created in this file, freed ones included.
    std::uint64_t patternPixels_ = 0;
    WmfCanvas& canvas_;
};

}  // namespace

Status PlayWmfRecords(ByteSpan records, std::uint16_t objectSlots, const WmfWindow& window, WmfCanvas& canvas) {
    Player player(objectSlots, window, canvas);
    Status status =
        ForEachWmfRecord(records, [&](WmfRecord function, const WmfParams& p) { return player.play(function, p); });
    if (!status) return status;
    // A run stopped by the budget is reported as an error rather than returned as a partial
    // picture.
    if (canvas.exhausted()) return MakeError("metafile", "drawing it needs more work than this program allows");
    return {};
}

Result<WmfExtent> FirstWindowExtent(ByteSpan records) {
    WmfExtent extent;
    Status status = ForEachWmfRecord(records, [&](WmfRecord function, const WmfParams& p) {
        // Returning true keeps scanning; the first extent with both values nonzero stops it, and
        // with none found the default WmfExtent is returned.
        if (function != WmfRecord::SetWindowExt || !p.has(2) || p.i16(0) == 0 || p.i16(1) == 0) return true;
        extent = {std::abs(p.i16(1)), std::abs(p.i16(0))};
        return false;
    });
    if (!status) return status.error();
    return extent;
}

}  // namespace gw::iconfile
