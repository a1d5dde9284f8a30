#pragma once
// The shapes committed by the line, rectangle and ellipse tools, in icon
// pixels, with the brush band of the outlined kinds.
#include <vector>

#include "core/image.h"
#include "tools/brush.h"
#include "core/geometry.h"
#include "tools/raster.h"

namespace gw::tools {

enum class ShapeKind { Line, Rectangle, FilledRectangle, Ellipse, FilledEllipse };

struct ShapeParameters {
    ShapeKind kind = ShapeKind::Line;
    // Line and rectangles: start and end pixel. Ellipses: (x0, y0) is the
    // centre pixel; x1, y1 are unused.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Ellipses: whole width w and height h in cells.
    int width = 0, height = 0;
    // Brush half-size; the filled kinds ignore it.
    int brushRadius = 0;
};

// Inclusive pixel box of an ellipse centred on pixel (cx, cy) whose diameters
// are the given pixel counts (at least 1): odd diameters sit symmetrically,
// even ones reach one pixel further left (up) than right (down).
struct EllipseBox {
    int x0, y0, x1, y1;
};
EllipseBox EllipseBoxFor(int cx, int cy, int diameterX, int diameterY);

// Vertical diameter in pixels of the ellipse drawn for brush offsets (i, j):
// semi-axes r = w / 2 and r * (h + i) / (w + j), so the diameter is
// w * (h + i) / (w + j) rounded half to even; its absolute value is taken and
// a diameter below one pixel counts as one (a flat ellipse is a line).
// Requires w + j != 0.
int EllipseDiameterY(int w, int h, int i, int j);

// Whether the shape can be committed. An ellipse needs w >= 1, and an outlined
// ellipse w > brushRadius, since its aspect is formed by dividing by w + j for
// every brush offset j. A shape that cannot be committed draws nothing at all.
bool CanCommitShape(const ShapeParameters& shape);

// Hands every pixel of the committed shape to plot(x, y). Pixels may repeat
// and outline pixels may lie outside `clip`; the interiors of the filled kinds
// are cut to `clip` so that their cost stays bounded by its area. Returns
// false, plotting nothing, when CanCommitShape is false.
template <class Plot>
bool RasterShape(const ShapeParameters& shape, const core::IntRect& clip, Plot&& plot);

// Draws the shape into the image in `color`, clipped. Whole or nothing:
// returns false without touching the image when CanCommitShape is false.
bool DrawShape(core::Image& image, const ShapeParameters& shape, core::Color color);

// The distinct pixels inside a width x height image that the shape would
// paint, row by row; what a commit at this moment would change.
std::vector<core::CellPos> ShapePixels(const ShapeParameters& shape, int imageWidth, int imageHeight);

// ---- implementation of the template ----

template <class Plot>
bool RasterShape(const ShapeParameters& shape, const core::IntRect& clip, Plot&& plot) {
    if (!CanCommitShape(shape)) return false;
    const int b = std::clamp(shape.brushRadius, 0, kMaxBrushRadius);
    switch (shape.kind) {
        case ShapeKind::Line:
            for (int i = -b; i <= b; ++i)
                for (int j = -b; j <= b; ++j)
                    RasterLine(shape.x0 + j, shape.y0 + i, shape.x1 + j, shape.y1 + i, plot);
            break;
        case ShapeKind::Rectangle:
            for (int i = -b; i <= b; ++i)
                for (int j = -b; j <= b; ++j)
                    RasterRectOutline(shape.x0 + j, shape.y0 + i, shape.x1 + j, shape.y1 + i, plot);
            break;
        case ShapeKind::FilledRectangle: {
            const int xa = std::max(std::min(shape.x0, shape.x1), clip.x0);
            const int xb = std::min(std::max(shape.x0, shape.x1), clip.x1 - 1);
            const int ya = std::max(std::min(shape.y0, shape.y1), clip.y0);
            const int yb = std::min(std::max(shape.y0, shape.y1), clip.y1 - 1);
            for (int y = ya; y <= yb; ++y)
                for (int x = xa; x <= xb; ++x) plot(x, y);
            break;
        }
        case ShapeKind::Ellipse:
            for (int i = -b; i <= b; ++i)
                for (int j = -b; j <= b; ++j) {
                    const EllipseBox e = EllipseBoxFor(shape.x0, shape.y0, shape.width,
                                                       EllipseDiameterY(shape.width, shape.height, i, j));
                    RasterEllipseOutline(e.x0, e.y0, e.x1, e.y1, plot);
                }
            break;
        case ShapeKind::FilledEllipse: {
            const EllipseBox e = EllipseBoxFor(shape.x0, shape.y0, shape.width,
                                               EllipseDiameterY(shape.width, shape.height, 0, 0));
            RasterEllipseSpans(e.x0, e.y0, e.x1, e.y1, [&](int y, int xa, int xb) {
                if (y < clip.y0 || y >= clip.y1) return;
                for (int x = std::max(xa, clip.x0); x <= std::min(xb, clip.x1 - 1); ++x) plot(x, y);
            });
            break;
        }
    }
    return true;
}

}  // namespace gw::tools
