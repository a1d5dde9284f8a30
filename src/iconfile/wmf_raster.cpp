/*
 * Draws the filled shapes, lines and bitmap copies of a played metafile onto a WmfCanvas. The
 * canvas holds a colour image, a one-byte painted flag per pixel, a clip rectangle and a work
 * budget. Each drawing routine narrows its area with clipTo and charges it with spend, drawing
 * nothing when the charge fails. It then writes pixels through paintPixel or setPixel, which
 * re-test the clip, and put, which drops the top colour byte and sets the painted flag. fillShape
 * and wideLine build on RowSpan and fillPolygons, and takePicture turns the painted flags into the
 * transparency mask.
 */
#include "iconfile/wmf_raster.h"

#include <algorithm>
#include <cmath>

namespace gw::iconfile {
namespace {

// Doubles beyond this are clamped before they become pixel indexes.
constexpr double kFar = 1e9;

// Clamping to plus or minus kFar keeps the cast within int range, so far-off coordinates become
// large but valid numbers that the clip then rejects.
int ToPixel(double v) {
    return static_cast<int>(std::clamp(v, -kFar, kFar));
}

bool HatchHit(int hatch, int x, int y) {
    // Both coordinates are reduced to 0..7 even when negative, so each hatch repeats every 8
    // pixels from the device origin; for x = -3, (-3 % 8 + 8) % 8 = 5.
    const int h = ((y % 8) + 8) % 8, v = ((x % 8) + 8) % 8;
    const int d1 = (((x - y) % 8) + 8) % 8, d2 = (((x + y) % 8) + 8) % 8;
    switch (hatch) {
        case 0: return h == 0;              // horizontal
        case 1: return v == 0;              // vertical
        case 2: return d1 == 0;             // diagonal, top left to bottom right
        case 3: return d2 == 0;             // diagonal, bottom left to top right
        case 4: return h == 0 || v == 0;    // cross
        case 5: return d1 == 0 || d2 == 0;  // diagonal cross
        default: return true;
    }
}

// A non-horizontal polygon side stored with y0 < y1. Its direction is +1 when it ran downward in
// vertex order and -1 when it ran upward, and the winding rule sums these.
struct Edge {
    double x0, y0, x1, y1;
    int direction;
};

// The pixels [from, to) of row y whose centres lie in the shape inscribed in
// the rectangle (x0, y0)-(x1, y1); corner ellipses of rounded rectangles are
// cw x ch. Empty when from >= to.
void RowSpan(WmfShape shape, int y, double x0, double y0, double x1, double y1, double cw, double ch, int& from,
             int& to) {
    from = 0;
    to = 0;
    const double py = y + 0.5;
    // An empty or inverted rectangle, or a row whose centre y + 0.5 lies outside [y0, y1), gives
    // an empty span.
    if (x1 <= x0 || y1 <= y0 || py < y0 || py >= y1) return;
    double left = x0, right = x1;  // centres in [left, right) for rectangles, [left, right] for curves
    bool curved = false;
    if (shape == WmfShape::Ellipse) {
        // The half width comes from the ellipse equation: for a 10 by 10 rectangle at row 0, dy =
        // -0.9 and half = 5 * sqrt(0.19), about 2.18. Centres from 2.82 to 7.18 give pixels 3 to
        // 6.
        const double rx = (x1 - x0) / 2, ry = (y1 - y0) / 2, dy = (py - (y0 + y1) / 2) / ry;
        if (dy * dy > 1) return;
        const double half = rx * std::sqrt(1 - dy * dy);
        left = (x0 + x1) / 2 - half;
        right = (x0 + x1) / 2 + half;
        curved = true;
    } else if (shape == WmfShape::RoundRect) {
        const double rx = std::min(cw, x1 - x0) / 2, ry = std::min(ch, y1 - y0) / 2;
        // The corner radii are capped at half the sides, and cy is the row clamped into the
        // straight middle band. So cy differs from py only in the top and bottom corner bands,
        // where the corner ellipse narrows the row.
        const double cy = py < y0 + ry ? y0 + ry : py > y1 - ry ? y1 - ry : py;
        if (rx > 0 && ry > 0 && cy != py) {
            const double dy = (py - cy) / ry;
            if (dy * dy > 1) return;
            const double half = rx * std::sqrt(1 - dy * dy);
            left = x0 + rx - half;
            right = x1 - rx + half;
            curved = true;
        }
    }
    // ceil(left - 0.5) is the first pixel whose centre is at or right of left: for left = 2, pixel
    // 2 with centre 2.5.
    from = ToPixel(std::max(std::ceil(left - 0.5), std::ceil(x0 - 0.5)));
    // Rectangles stop before the pixel whose centre reaches right, while curves also take a pixel
    // centred exactly on right.
    to = curved ? ToPixel(std::floor(right - 0.5)) + 1 : ToPixel(std::ceil(right - 0.5));
    to = std::min(to, ToPixel(std::ceil(x1 - 0.5)));
}

}  // namespace

// The painted plane starts all zero, so everything is transparent, and the clip starts as the
// whole canvas.
WmfCanvas::WmfCanvas(int width, int height, std::uint64_t workBudget)
    : image_(width, height),
      painted_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0),
      clip_{0, 0, width, height},
      budget_(workBudget) {}

void WmfCanvas::setClip(const core::IntRect& clip) {
    // Each side is clamped into the canvas, so the clip tests keep every pixel index inside the
    // image. Sides that cross stay crossed and then admit no pixel.
    clip_ = {std::clamp(clip.x0, 0, width()), std::clamp(clip.y0, 0, height()), std::clamp(clip.x1, 0, width()),
             std::clamp(clip.y1, 0, height())};
}

bool WmfCanvas::spend(std::uint64_t work) {
    // Once a charge fails, exhausted_ stays set and later charges fail, even of zero work. A
    // failed charge takes nothing off: with 100 left, spend(150) returns false and budget_ stays
    // 100.
    if (exhausted_ || work > budget_) {
        exhausted_ = true;
        return false;
    }
    budget_ -= work;
    return true;
}

core::IntRect WmfCanvas::clipTo(double x0, double y0, double x1, double y1) const {
    // Rounds outward, floor low and ceil high, so partly covered pixels are kept, then intersects
    // with the clip; the result may be empty.
    core::IntRect r{ToPixel(std::floor(x0)), ToPixel(std::floor(y0)), ToPixel(std::ceil(x1)), ToPixel(std::ceil(y1))};
    r.x0 = std::max(r.x0, clip_.x0);
    r.y0 = std::max(r.y0, clip_.y0);
    r.x1 = std::min(r.x1, clip_.x1);
    r.y1 = std::min(r.y1, clip_.y1);
    return r;
}

void WmfCanvas::put(int x, int y, core::Color colour) {
    // No bounds check here, because every caller has already kept x and y inside the clip.
    image_.setPixel(x, y, colour & 0xFFFFFFu);
    painted_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)] = 1;
}

void WmfCanvas::setPixel(int x, int y, core::Color colour) {
    if (x < clip_.x0 || x >= clip_.x1 || y < clip_.y0 || y >= clip_.y1) return;
    put(x, y, colour);
}

void WmfCanvas::paintPixel(int x, int y, const WmfPaint& paint) {
    if (x < clip_.x0 || x >= clip_.x1 || y < clip_.y0 || y >= clip_.y1) return;
    switch (paint.kind) {
        case WmfPaint::Kind::Solid: put(x, y, paint.colour); return;
        case WmfPaint::Kind::Hatched:
            if (HatchHit(paint.hatch, x, y)) {
                put(x, y, paint.colour);
            } else if (paint.opaqueBackground) {
                put(x, y, paint.background);
            }
            return;
        case WmfPaint::Kind::Pattern: {
            const core::Image& p = *paint.pattern;
            // x and y are never negative here, since the clip lies in the canvas, so the modulo
            // gives a valid pattern index.
            put(x, y, p.pixel(x % p.width(), y % p.height()));
            return;
        }
    }
}

void WmfCanvas::fillPolygons(const std::vector<std::vector<PointF>>& polygons, bool winding, const WmfPaint& paint) {
    // The edges are counted and their work charged before they are stored.
    std::uint64_t edgeCount = 0;
    double minY = kFar, maxY = -kFar;
    for (const auto& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const PointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            minY = std::min(minY, a.y);
            maxY = std::max(maxY, a.y);
            // Horizontal sides never cross a row centre at one x, so they are neither counted nor
            // stored.
            if (a.y != b.y) ++edgeCount;
        }
    }
    if (edgeCount == 0) return;
    // The rows run from one above the highest vertex to one below the lowest, across the whole
    // clip width.
    const core::IntRect rows = clipTo(clip_.x0, minY - 1, clip_.x1, maxY + 1);
    if (rows.empty()) return;
    // The charge is rows times (edges plus clip width): 10 rows, 4 edges and a 100-pixel clip cost
    // 1040 units.
    if (!spend(static_cast<std::uint64_t>(rows.y1 - rows.y0) *
               (edgeCount + static_cast<std::uint64_t>(rows.x1 - rows.x0))))
        return;
    std::vector<Edge> edges;
    edges.reserve(static_cast<std::size_t>(edgeCount));
    for (const auto& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const PointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if (a.y == b.y) continue;
            edges.push_back(a.y < b.y ? Edge{a.x, a.y, b.x, b.y, 1} : Edge{b.x, b.y, a.x, a.y, -1});
        }
    }
    std::vector<std::pair<double, int>> crossings;
    for (int y = rows.y0; y < rows.y1; ++y) {
        const double yc = y + 0.5;
        crossings.clear();
        for (const Edge& e : edges) {
            // The half-open test counts a vertex shared by two sides once when a row centre passes
            // exactly through it.
            if (yc < e.y0 || yc >= e.y1) continue;
            crossings.emplace_back(e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.direction);
        }
        std::sort(crossings.begin(), crossings.end());
        int count = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            // The run between crossings i and i + 1 is inside when the count after crossing i says
            // so. Two nested squares wound alike give counts 1, 2, 1: all inside by winding, but
            // the inner square is a hole by the alternate rule.
            count += winding ? crossings[i].second : 1;
            const bool inside = winding ? count != 0 : (count % 2) != 0;
            if (!inside) continue;
            // Pixels whose centre lies in [from, to).
            const int first = std::max(rows.x0, ToPixel(std::ceil(crossings[i].first - 0.5)));
            const int last = std::min(rows.x1, ToPixel(std::ceil(crossings[i + 1].first - 0.5)));
            for (int x = first; x < last; ++x) paintPixel(x, y, paint);
        }
    }
}

void WmfCanvas::fillShape(WmfShape shape, const core::IntRect& rect, int cornerWidth, int cornerHeight, int inset,
                          const WmfPaint& paint) {
    const core::IntRect area = clipTo(rect.x0, rect.y0, rect.x1, rect.y1);
    if (area.empty()) return;
    // The charge is the clipped bounding box, however much of it the shape covers.
    if (!spend(static_cast<std::uint64_t>(area.x1 - area.x0) * static_cast<std::uint64_t>(area.y1 - area.y0))) return;
    const double x0 = rect.x0, y0 = rect.y0, x1 = rect.x1, y1 = rect.y1;
    for (int y = area.y0; y < area.y1; ++y) {
        int from = 0, to = 0, holeFrom = 0, holeTo = 0;
        RowSpan(shape, y, x0, y0, x1, y1, cornerWidth, cornerHeight, from, to);
        // An outline leaves out the shape shrunk by its width.
        if (inset > 0) {
            // The hole is the same shape shrunk by inset on every side, with its corners shrunk by
            // twice the inset.
            RowSpan(shape, y, x0 + inset, y0 + inset, x1 - inset, y1 - inset, cornerWidth - 2.0 * inset,
                    cornerHeight - 2.0 * inset, holeFrom, holeTo);
        }
        for (int x = std::max(from, area.x0); x < std::min(to, area.x1); ++x) {
            // Hole pixels are skipped by jumping to its end. For a rectangle 0 to 10 with inset 2,
            // row 5 spans [0, 10) with hole [2, 8), so pixels 0, 1, 8 and 9 are painted; where the
            // hole is empty, nothing is skipped.
            if (x >= holeFrom && x < holeTo) {
                x = holeTo - 1;
                continue;
            }
            paintPixel(x, y, paint);
        }
    }
}

void WmfCanvas::thinLine(PointF from, PointF to, const WmfPaint& paint) {
    // Cut the line to the canvas (one pixel around it) first, so that far
    // coordinates cost nothing; Liang-Barsky on the parameter t.
    double t0 = 0, t1 = 1;
    const double dx = to.x - from.x, dy = to.y - from.y;
    // The clip window is the canvas grown by one pixel, and p and q give how t crosses each of its
    // four sides.
    const double lo[2] = {-1.0, -1.0}, hi[2] = {width() + 1.0, height() + 1.0};
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {from.x - lo[0], hi[0] - from.x, from.y - lo[1], hi[1] - from.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return;
            continue;
        }
        const double t = q[i] / p[i];
        // Negative p marks a side the line enters through, raising t0, and positive p one it
        // leaves through, lowering t1; t0 above t1 misses the window.
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) return;
    // The cut ends lie within about a pixel of the canvas, so they fit int whatever the input
    // coordinates.
    int x = static_cast<int>(std::lround(from.x + t0 * dx)), y = static_cast<int>(std::lround(from.y + t0 * dy));
    const int xe = static_cast<int>(std::lround(from.x + t1 * dx)),
              ye = static_cast<int>(std::lround(from.y + t1 * dy));
    const int sx = x < xe ? 1 : -1, sy = y < ye ? 1 : -1;
    const int ax = std::abs(xe - x), ay = -std::abs(ye - y);
    // Charges |dx| + |dy| + 1, never less than the pixels visited: from (0, 0) to (3, 1) costs 5
    // and paints 4 pixels.
    if (!spend(static_cast<std::uint64_t>(ax) + static_cast<std::uint64_t>(-ay) + 1)) return;
    // err is Bresenham's error term with ay negative; 2 * err against ay and ax decides an x step,
    // a y step or both. A zero-length line paints one pixel.
    int err = ax + ay;
    for (;;) {
        paintPixel(x, y, paint);
        if (x == xe && y == ye) break;
        const int e2 = 2 * err;
        if (e2 >= ay) {
            err += ay;
            x += sx;
        }
        if (e2 <= ax) {
            err += ax;
            y += sy;
        }
    }
}

void WmfCanvas::wideLine(PointF from, PointF to, double width, const WmfPaint& paint) {
    const double r = width / 2;
    const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
    if (length > 0) {
        // (nx, ny) is the side normal of length r: from (0, 0) to (10, 0) with width 4 gives (0,
        // 2) and the body (0, 2), (10, 2), (10, -2), (0, -2).
        const double nx = -dy / length * r, ny = dx / length * r;
        fillPolygons(
            {{{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}}},
            true, paint);
    }
    // Both end discs are drawn even for a zero-length line, which has no body, and each part is
    // charged on its own.
    for (const PointF end : {from, to}) {
        const core::IntRect disc{ToPixel(std::round(end.x - r)), ToPixel(std::round(end.y - r)),
                             ToPixel(std::round(end.x + r)), ToPixel(std::round(end.y + r))};
        fillShape(WmfShape::Ellipse, disc, 0, 0, 0, paint);
    }
}

void WmfCanvas::blit(const core::Image& source, int sx, int sy, int sw, int sh, PointF to0, PointF to1, Rop rop) {
    if (sw <= 0 || sh <= 0 || to0.x == to1.x || to0.y == to1.y) return;
    const core::IntRect area =
        clipTo(std::min(to0.x, to1.x), std::min(to0.y, to1.y), std::max(to0.x, to1.x), std::max(to0.y, to1.y));
    if (area.empty()) return;
    if (!spend(static_cast<std::uint64_t>(area.x1 - area.x0) * static_cast<std::uint64_t>(area.y1 - area.y0))) return;
    for (int y = area.y0; y < area.y1; ++y) {
        // v and u are the pixel centre's fraction across the destination, in [0, 1) inside it, and
        // a reversed side mirrors the copy. For a destination x 0 to 4 with sw = 2, pixels 0 and 1
        // take column sx and pixels 2 and 3 take sx + 1.
        const double v = (y + 0.5 - to0.y) / (to1.y - to0.y);
        if (v < 0 || v >= 1) continue;
        const int row = sy + static_cast<int>(v * sh);
        for (int x = area.x0; x < area.x1; ++x) {
            const double u = (x + 0.5 - to0.x) / (to1.x - to0.x);
            if (u < 0 || u >= 1) continue;
            const int column = sx + static_cast<int>(u * sw);
            const std::size_t at =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x);
            // This is read before the pixel is written, so it tells whether anything was drawn
            // there before this copy.
            const bool painted = painted_[at] != 0;
            if (rop == Rop::Black || rop == Rop::White) {
                put(x, y, rop == Rop::Black ? 0 : 0xFFFFFF);
                continue;
            }
            // Source pixels outside the source image leave the destination unchanged.
            if (!source.contains(column, row)) continue;
            const core::Color s = source.pixel(column, row), d = image_.pixel(x, y);
            // Over pixels nothing was drawn on yet, a white source pixel of
            // AND and a black one of OR or XOR leave them unpainted: the
            // usual mask-then-image pairs draw only the image.
            switch (rop) {
                case Rop::Copy: put(x, y, s); break;
                case Rop::NotCopy: put(x, y, ~s); break;
                case Rop::And:
                    // An unpainted pixel starts from white, so AND yields the source itself: s =
                    // 0x00FF00 gives 0x00FF00.
                    if (s != 0xFFFFFF) put(x, y, (painted ? d : 0xFFFFFFu) & s);
                    break;
                case Rop::Paint:
                    if (s != 0) put(x, y, (painted ? d : 0u) | s);
                    break;
                case Rop::Invert:
                    if (s != 0) put(x, y, (painted ? d : 0u) ^ s);
                    break;
                default: break;
            }
        }
    }
}

Picture WmfCanvas::takePicture() {
    Picture picture;
    // A mask entry of 1 marks an unpainted, transparent pixel, with one entry per pixel in
    // painted_ order.
    picture.mask.resize(painted_.size());
    core::Color* px = image_.data();
    for (std::size_t i = 0; i < painted_.size(); ++i) {
        picture.mask[i] = painted_[i] ? 0 : 1;
        if (!painted_[i]) px[i] = 0;  // transparent pixels have black colour bits
    }
    picture.image = std::move(image_);
    return picture;
}

}  // namespace gw::iconfile
