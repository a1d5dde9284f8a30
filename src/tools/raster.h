#pragma once
// One-pixel rasterisers that hand every pixel to a callback plot(x, y).
// Coordinates are icon pixels and may lie outside the image; the callback
// clips. A pixel may be handed over more than once.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace gw::tools {

// Line from (x0, y0) to (x1, y1), both ends included, 8-connected.
template <class Plot>
void RasterLine(int x0, int y0, int x1, int y1, Plot&& plot) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x0, y0);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Outline of the rectangle with opposite corners (x0, y0) and (x1, y1),
// corners and all four sides included, in either corner order.
template <class Plot>
void RasterRectOutline(int x0, int y0, int x1, int y1, Plot&& plot) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    for (int x = x0; x <= x1; ++x) {
        plot(x, y0);
        if (y1 != y0) plot(x, y1);
    }
    for (int y = y0 + 1; y < y1; ++y) {
        plot(x0, y);
        if (x1 != x0) plot(x1, y);
    }
}

// Ellipse inscribed in the box with inclusive corners (x0, y0) and (x1, y1):
// an 8-connected outline that touches all four sides of the box and never
// leaves it; boxes of any width and height (even ones included) work.
// span(y, xa, xb) receives, for every row of the ellipse, the outline's
// leftmost and rightmost pixel in that row (possibly several times per row).
// Integer midpoint-style error stepping over the four quadrants at once.
template <class Span>
void RasterEllipseSpans(int x0, int y0, int x1, int y1, Span&& span) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    const std::int64_t a = x1 - x0;  // horizontal diameter in pixel steps
    const std::int64_t b = y1 - y0;
    const std::int64_t bOdd = b & 1;
    std::int64_t dx = 4 * (1 - a) * b * b;        // error change of an x step
    std::int64_t dy = 4 * (bOdd + 1) * a * a;     // error change of a y step
    std::int64_t err = dx + dy + bOdd * a * a;
    const std::int64_t ddx = 8 * b * b;
    const std::int64_t ddy = 8 * a * a;
    int yLow = y0 + static_cast<int>((b + 1) / 2);  // walks down from the middle
    int yHigh = yLow - static_cast<int>(bOdd);      // walks up from the middle
    int left = x0;
    int right = x1;
    int topDone = yHigh;  // rows handed over so far: topDone..bottomDone
    int bottomDone = yLow;
    do {
        span(yLow, left, right);
        span(yHigh, left, right);
        topDone = std::min(topDone, yHigh);
        bottomDone = std::max(bottomDone, yLow);
        const std::int64_t e2 = 2 * err;
        if (e2 <= dy) {
            ++yLow;
            --yHigh;
            dy += ddy;
            err += dy;
        }
        if (e2 >= dx || 2 * err > dy) {
            ++left;
            --right;
            dx += ddx;
            err += dx;
        }
    } while (left <= right);
    // Narrow ellipses run out of columns before reaching the box's top and
    // bottom: finish their tips as vertical runs in the last columns.
    while (topDone > y0) span(--topDone, left - 1, right + 1);
    while (bottomDone < y1) span(++bottomDone, left - 1, right + 1);
}

// The outline pixels of the inscribed ellipse (see RasterEllipseSpans).
template <class Plot>
void RasterEllipseOutline(int x0, int y0, int x1, int y1, Plot&& plot) {
    RasterEllipseSpans(x0, y0, x1, y1, [&](int y, int xa, int xb) {
        plot(xa, y);
        plot(xb, y);
    });
}

// Outline and interior of the inscribed ellipse.
template <class Plot>
void RasterEllipseFilled(int x0, int y0, int x1, int y1, Plot&& plot) {
    RasterEllipseSpans(x0, y0, x1, y1, [&](int y, int xa, int xb) {
        for (int x = xa; x <= xb; ++x) plot(x, y);
    });
}

}  // namespace gw::tools
