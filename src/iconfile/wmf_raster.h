#pragma once
// The raster surface a metafile is played onto: colour pixels and a
// painted/unpainted plane (unpainted pixels are transparent in the picture),
// a clip rectangle, and a work budget that bounds what one file may cost.
// Coordinates are device pixels; a pixel is covered when its centre is.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/color.h"
#include "core/geometry.h"
#include "core/image.h"
#include "iconfile/picture.h"

namespace gw::iconfile {

struct PointF {
    double x = 0;
    double y = 0;
};

// How a pen or brush colours a pixel.
struct WmfPaint {
    enum class Kind { Solid, Hatched, Pattern };
    Kind kind = Kind::Solid;
    core::Color colour = 0;
    int hatch = 0;                               // HS_HORIZONTAL 0 ... HS_DIAGCROSS 5
    std::shared_ptr<const core::Image> pattern;  // tiled from the device origin
    bool opaqueBackground = false;               // hatch gaps take `background`
    core::Color background = 0xFFFFFF;
};

enum class WmfShape { Rectangle, RoundRect, Ellipse };

class WmfCanvas {
public:
    WmfCanvas(int width, int height, std::uint64_t workBudget);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    core::IntRect bounds() const { return {0, 0, width(), height()}; }
    void setClip(const core::IntRect& clip);
    const core::IntRect& clip() const { return clip_; }
    // False once the budget is spent; drawing then does nothing.
    bool exhausted() const { return exhausted_; }

    void paintPixel(int x, int y, const WmfPaint& paint);
    void setPixel(int x, int y, core::Color colour);

    // Polygons filled together by the alternate (even-odd) or the winding rule.
    void fillPolygons(const std::vector<std::vector<PointF>>& polygons, bool winding, const WmfPaint& paint);
    // The shape inscribed in `rect`; with inset > 0 only the band of that
    // width along its inside edge (an outline). Rounded rectangles take the
    // corner ellipse's width and height.
    void fillShape(WmfShape shape, const core::IntRect& rect, int cornerWidth, int cornerHeight, int inset,
                   const WmfPaint& paint);
    // A one-pixel line, both ends included.
    void thinLine(PointF from, PointF to, const WmfPaint& paint);
    // A line `width` pixels wide with round ends.
    void wideLine(PointF from, PointF to, double width, const WmfPaint& paint);

    // Raster operations of bitmap copies.
    enum class Rop { Copy, And, Paint, Invert, NotCopy, Black, White };
    // Copies the source area (sx, sy, sw, sh; rows from the top) into the
    // device rectangle from `to0` to `to1` (a reversed side mirrors).
    void blit(const core::Image& source, int sx, int sy, int sw, int sh, PointF to0, PointF to1, Rop rop);

    // Takes `work` units off the budget (about one a pixel or an edge a
    // row); false once it is spent.
    bool spend(std::uint64_t work);

    Picture takePicture();

private:
    core::IntRect clipTo(double x0, double y0, double x1, double y1) const;
    void put(int x, int y, core::Color colour);

    core::Image image_;
    std::vector<std::uint8_t> painted_;
    core::IntRect clip_;
    std::uint64_t budget_;
    bool exhausted_ = false;
};

}  // namespace gw::iconfile
