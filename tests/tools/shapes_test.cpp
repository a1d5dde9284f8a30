/*
 * Checks the shape rasterisers in two ways. Lines, rectangles and ellipses are either collected as
 * coordinate sets through a plot callback, or painted in colour 0 on a white image and read back
 * as rows of '.' and '#'. The tests pin down end points, brush bands, corner order, ellipse box
 * placement and symmetry. They also cover when a shape may be committed, and require ShapePixels
 * to list exactly what DrawShape paints, in row-major order.
 */
#include "tools/shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "tools/text_picture.h"

namespace gw::tools {
namespace {

using testing::ToText;
using Pixels = std::set<std::pair<int, int>>;

// White shows as '.' and colour 0, the colour every Draw call paints in, shows as '#'; any other
// colour would show as '?', so a stray colour fails the picture comparison.
const testing::Legend kShapeLegend{{'.', 0xFFFFFF}, {'#', 0}};

// Runs a rasteriser that takes a plot callback and gathers each plotted point; because the result
// is a set, a pixel plotted twice counts once, so size checks count distinct pixels.
template <class Raster>
Pixels Collect(Raster&& raster) {
    Pixels out;
    raster([&](int x, int y) { out.insert({x, y}); });
    return out;
}

// Paints the shape in colour 0 on a w-by-h white image and returns it as text rows, so the
// expected pictures below read top row first.
std::vector<std::string> Draw(int w, int h, const ShapeParameters& shape) {
    core::Image img(w, h, 0xFFFFFF);
    DrawShape(img, shape, 0);
    return ToText(img, kShapeLegend);
}

// Each end is an offset from (10,10); besides both ends, the line must plot exactly one pixel per
// step of its longer axis, so (7,3) gives 8 pixels, (-3,-8) gives 9 and (0,0) a single pixel.
TEST(RasterLine, IncludesBothEndsInEveryDirection) {
    const std::pair<int, int> ends[] = {{7, 3}, {-4, 1}, {2, 9}, {-3, -8}, {5, -5}, {0, 0}, {0, -6}};
    for (const auto& end : ends) {
        const int dx = end.first, dy = end.second;
        const Pixels px = Collect([&](auto plot) { RasterLine(10, 10, 10 + dx, 10 + dy, plot); });
        EXPECT_TRUE(px.count({10, 10})) << dx << "," << dy;
        EXPECT_TRUE(px.count({10 + dx, 10 + dy})) << dx << "," << dy;
        EXPECT_EQ(px.size(), static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy)) + 1));
    }
}

TEST(LineShape, RowLineAndSinglePixel) {
    // The clip rectangle 0,0,32,32 holds every point here, so nothing is cut: the row from x=2 to
    // x=7 has all six pixels, and equal ends give one dot.
    const Pixels row = Collect([](auto plot) { RasterShape(ShapeParameters{ShapeKind::Line, 2, 3, 7, 3}, gw::core::IntRect{0, 0, 32, 32}, plot); });
    EXPECT_EQ(row, (Pixels{{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}));
    const Pixels dot = Collect([](auto plot) { RasterShape(ShapeParameters{ShapeKind::Line, 4, 4, 4, 4}, gw::core::IntRect{0, 0, 32, 32}, plot); });
    EXPECT_EQ(dot, (Pixels{{4, 4}}));
}

// Radius 1 widens each pixel of the line by one in every direction, so the line x=2..5 on y=2
// becomes the block x=1..6, y=1..3: three rows thick and one pixel longer at each end.
TEST(LineShape, BrushMakesABandOfParallelCopies) {
    ShapeParameters shape{ShapeKind::Line, 2, 2, 5, 2};
    shape.brushRadius = 1;
    EXPECT_EQ(Draw(8, 5, shape), (std::vector<std::string>{"........",
                                                          ".######.",
                                                          ".######.",
                                                          ".######.",
                                                          "........"}));
}

// Only the outline is painted, so the 2-by-1 inside stays white.
TEST(RectangleShape, SameOutlineWhicheverCornerComesFirst) {
    EXPECT_EQ(Draw(6, 5, ShapeParameters{ShapeKind::Rectangle, 1, 1, 4, 3}),
              (std::vector<std::string>{"......",
                                        ".####.",
                                        ".#..#.",
                                        ".####.",
                                        "......"}));
    // Corners given in reverse order must come out as the same box, so the picture matches pixel
    // for pixel.
    EXPECT_EQ(Draw(6, 5, ShapeParameters{ShapeKind::Rectangle, 4, 3, 1, 1}), Draw(6, 5, ShapeParameters{ShapeKind::Rectangle, 1, 1, 4, 3}));
}

// Radius 2 spreads each outline pixel two ways: the side at x=3 covers x=1..5 and the side at x=12
// covers x=10..14, leaving the hole x=6..9, y=6..9.
TEST(RectangleShape, BrushBandIsCentredOnTheOutline) {
    ShapeParameters shape{ShapeKind::Rectangle, 3, 3, 12, 12};
    shape.brushRadius = 2;  // brush setting 3: sides five pixels thick
    EXPECT_EQ(Draw(16, 16, shape), (std::vector<std::string>{"................",
                                                             ".##############.",
                                                             ".##############.",
                                                             ".##############.",
                                                             ".##############.",
                                                             ".##############.",
                                                             ".#####....#####.",
                                                             ".#####....#####.",
                                                             ".#####....#####.",
                                                             ".#####....#####.",
                                                             ".##############.",
                                                             ".##############.",
                                                             ".##############.",
                                                             ".##############.",
                                                             ".##############.",
                                                             "................"}));
}

// Filled kinds paint their area as is: corners (3,2) and (1,1) fill x=1..3, y=1..2, and a radius
// of 4 adds no pixels to the rectangle or the ellipse.
TEST(FilledShapes, IgnoreTheBrush) {
    ShapeParameters rect{ShapeKind::FilledRectangle, 3, 2, 1, 1};
    ShapeParameters wide = rect;
    wide.brushRadius = 4;
    EXPECT_EQ(Draw(5, 4, rect), (std::vector<std::string>{".....", ".###.", ".###.", "....."}));
    EXPECT_EQ(Draw(5, 4, wide), Draw(5, 4, rect));
    // The last two values are the ellipse's width and height, 7 by 5, placed around the start
    // pixel (6,6).
    ShapeParameters oval{ShapeKind::FilledEllipse, 6, 6, 0, 0, 7, 5};
    ShapeParameters wideOval = oval;
    wideOval.brushRadius = 4;
    EXPECT_EQ(Draw(13, 13, wideOval), Draw(13, 13, oval));
}

// Every box from 1x1 to 20x20 is checked: the outline must stay inside the box, reach all four
// sides, be mirror-symmetric left-right and top-bottom, and lie wholly inside the filled shape.
TEST(Ellipse, StaysInItsBoxTouchesEverySideAndIsSymmetric) {
    for (int w = 1; w <= 20; ++w) {
        for (int h = 1; h <= 20; ++h) {
            const int x0 = 3, y0 = 4, x1 = x0 + w - 1, y1 = y0 + h - 1;
            const Pixels outline = Collect([&](auto plot) { RasterEllipseOutline(x0, y0, x1, y1, plot); });
            const Pixels filled = Collect([&](auto plot) { RasterEllipseFilled(x0, y0, x1, y1, plot); });
            bool left = false, right = false, top = false, bottom = false;
            for (const auto& [x, y] : outline) {
                ASSERT_TRUE(x >= x0 && x <= x1 && y >= y0 && y <= y1) << w << "x" << h;
                left |= x == x0;
                right |= x == x1;
                top |= y == y0;
                bottom |= y == y1;
                // Mirrors x about the box centre: with x0=3 and x1=9, a pixel at x=4 needs its
                // twin at x=8.
                EXPECT_TRUE(outline.count({x0 + x1 - x, y})) << w << "x" << h;
                EXPECT_TRUE(outline.count({x, y0 + y1 - y})) << w << "x" << h;
                EXPECT_TRUE(filled.count({x, y}));
            }
            EXPECT_TRUE(left && right && top && bottom) << w << "x" << h;
            // Filled rows are single runs.
            for (int y = y0; y <= y1; ++y) {
                // A row is a single run when its count of filled pixels equals the span from first
                // to last; an empty row passes with count 0.
                int first = -1, last = -1, count = 0;
                for (int x = x0; x <= x1; ++x)
                    if (filled.count({x, y})) {
                        if (first < 0) first = x;
                        last = x;
                        ++count;
                    }
                EXPECT_EQ(count, first < 0 ? 0 : last - first + 1) << w << "x" << h << " row " << y;
            }
        }
    }
}

TEST(Ellipse, SmallOutlinesAsPictures) {
    // Width 7 and height 4 at (4,3) give the box x=1..7, y=1..4, so the top and bottom are 5-pixel
    // runs and the sides sit at x=1 and x=7.
    EXPECT_EQ(Draw(9, 6, ShapeParameters{ShapeKind::Ellipse, 4, 3, 0, 0, 7, 4}),
              (std::vector<std::string>{".........",
                                        "..#####..",
                                        ".#.....#.",
                                        ".#.....#.",
                                        "..#####..",
                                        "........."}));
    // A 3-by-3 filled ellipse drops its four corners, leaving a plus.
    EXPECT_EQ(Draw(5, 5, ShapeParameters{ShapeKind::FilledEllipse, 2, 2, 0, 0, 3, 3}),
              (std::vector<std::string>{".....", "..#..", ".###.", "..#..", "....."}));
}

// Each case is box width, box height, brush offsets i and j, and the expected vertical diameter;
// with no offset the diameter is the height (7,4 gives 4 and 3,9 gives 9), but a zero height still
// gives 1.
TEST(Ellipse, DiameterOfEachBrushOffset) {
    struct Case {
        int w, h, i, j, diameter;
    };
    const Case cases[] = {
        {7, 4, 0, 0, 4},  {7, 4, 1, 0, 5},   {7, 4, 0, 1, 4},  // 28 / 8 = 3.5 rounds to even
        {7, 4, 0, -1, 5}, {7, 4, -1, -1, 4}, {3, 9, 0, 0, 9},  // taller than wide
        {5, 3, 0, 3, 2},  {5, 0, 0, 0, 1},   {5, 0, -2, 0, 2}, // flat, and a negative axis
        {2, 5, 0, -3, 10},
    };
    for (const Case& c : cases) EXPECT_EQ(EllipseDiameterY(c.w, c.h, c.i, c.j), c.diameter) << c.w << " " << c.h << " " << c.i << " " << c.j;
}

TEST(Ellipse, BoxIsCentredOnTheStartPixel) {
    // The odd width splits evenly, 3 pixels either side of x=10, while the even height 4 puts 2
    // rows above y=10 and 1 below.
    const EllipseBox odd = EllipseBoxFor(10, 10, 7, 4);
    EXPECT_EQ(odd.x0, 7);
    EXPECT_EQ(odd.x1, 13);
    EXPECT_EQ(odd.y0, 8);
    EXPECT_EQ(odd.y1, 11);
}

// CanCommitShape must predict DrawShape's result, and a refused draw must leave the image
// untouched; in this table an outline ellipse commits only when its brush radius is below its
// width, filled ellipses ignore the brush but still refuse width 0, and lines and rectangles
// accept width 0.
TEST(Ellipse, CommitIsWholeOrNothing) {
    struct Case {
        ShapeKind kind;
        int w, brush;
        bool ok;
    };
    const Case cases[] = {
        {ShapeKind::Ellipse, 0, 0, false},       {ShapeKind::Ellipse, 1, 0, true},
        {ShapeKind::Ellipse, 1, 1, false},       {ShapeKind::Ellipse, 2, 1, true},
        {ShapeKind::Ellipse, 2, 2, false},       {ShapeKind::Ellipse, 5, 4, true},
        {ShapeKind::FilledEllipse, 0, 0, false}, {ShapeKind::FilledEllipse, 1, 4, true},
        {ShapeKind::Line, 0, 4, true},           {ShapeKind::Rectangle, 0, 4, true},
    };
    for (const Case& c : cases) {
        // Start pixel (5,5), width c.w and height 3; since the end point is also (5,5), lines and
        // rectangles are a single pixel.
        ShapeParameters shape{c.kind, 5, 5, 5, 5, c.w, 3};
        shape.brushRadius = c.brush;
        EXPECT_EQ(CanCommitShape(shape), c.ok) << c.w << " " << c.brush;
        core::Image img(10, 10, 0xFFFFFF);
        EXPECT_EQ(DrawShape(img, shape, 0), c.ok);
        // The image equals a fresh white one exactly when the draw was refused, so a successful
        // draw must change at least one pixel and a refused one none.
        EXPECT_EQ(img == core::Image(10, 10, 0xFFFFFF), !c.ok);
    }
}

// The expected list is built row by row, y outer and x inner, so ShapePixels must match the order
// as well as the set; the ellipse box at (1,2) spans x=-3..5, so part of it falls off the 8-by-8
// image and must be clipped.
TEST(ShapePixels, ListsExactlyWhatACommitChanges) {
    ShapeParameters shape{ShapeKind::Ellipse, 1, 2, 0, 0, 9, 5};
    shape.brushRadius = 1;
    core::Image img(8, 8, 0xFFFFFF);
    DrawShape(img, shape, 0);
    std::vector<gw::core::CellPos> expected;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (img.pixel(x, y) == 0) expected.push_back({x, y});
    EXPECT_EQ(ShapePixels(shape, 8, 8), expected);
}

// The rectangle spans about 1.6 billion cells, of which only the 16 of the 4-by-4 image count, and
// the result must hold just those.
TEST(ShapePixels, FarOffTheImageStaysCheap) {
    const ShapeParameters shape{ShapeKind::FilledRectangle, -20000, -20000, 20000, 20000};
    EXPECT_EQ(ShapePixels(shape, 4, 4).size(), 16u);
}

}  // namespace
}  // namespace gw::tools
