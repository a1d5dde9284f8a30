/*
 * Tests how grid geometry maps widget pixels to grid units and cells, both for the square view
 * (ForIcon) and for zoomed views in which each cell is pitch pixels wide. The tests also cover how
 * a zoom level is chosen for the view and stepped, and the scroll that keeps the pointed cell
 * under the pointer. The renderer tests check that drawing part of the grid matches the whole, how
 * transparency and the key colour are shown, and from which pitch grid lines appear.
 */
#include <gtest/gtest.h>

#include "core/grid_render.h"
#include "core/zoom.h"

using namespace gw::core;

// At pitch p a cell spans p x p widget pixels. Grid lines appear only from p = 4, adding one pixel
// for the far line: pitch 4 on 256 columns gives 1025. With lines, a cell's interior starts one
// pixel past its left line, and a cell's last pixel row is never a line.
TEST(ZoomGeometry, ZoomedCellsArePitchSquaresWithLinesFromFourPixels) {
    struct Case {
        int pitch;
        bool lines;
    };
    for (const Case c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{16, true}}) {
        const GridGeometry g = GridGeometry::Zoomed(256, 128, c.pitch);
        EXPECT_EQ(g.showsLines(), c.lines) << c.pitch;
        EXPECT_EQ(g.widgetWidth(), 256 * c.pitch + (c.lines ? 1 : 0)) << c.pitch;
        EXPECT_EQ(g.widgetHeight(), 128 * c.pitch + (c.lines ? 1 : 0)) << c.pitch;
        EXPECT_EQ(g.cellRect(5, 7), (IntRect{5 * c.pitch, 7 * c.pitch, 6 * c.pitch, 8 * c.pitch})) << c.pitch;
        const IntRect inside = g.cellInterior(5, 7);
        EXPECT_EQ(inside.x0, 5 * c.pitch + (c.lines ? 1 : 0)) << c.pitch;
        EXPECT_EQ(g.isVerticalLineAtWidget(5 * c.pitch), c.lines) << c.pitch;
        EXPECT_FALSE(g.isHorizontalLineAtWidget(7 * c.pitch + c.pitch - 1)) << c.pitch;
    }
}

// Every widget pixel px lies in cell px / pitch, e.g. pitch 5, px 12 gives cell 2, whether mapped
// through grid units, with a half-pixel offset, or directly.
TEST(ZoomGeometry, EveryScreenPixelOfACellMapsToThatCell) {
    for (int size : {16, 64, 128, 256}) {
        for (int pitch : {1, 2, 5, 16}) {
            const GridGeometry g = GridGeometry::Zoomed(size, size, pitch);
            for (int px = 0; px < size * pitch; ++px) {
                const int expected = px / pitch;
                ASSERT_EQ(g.columnAt(g.unitsFromWidgetX(px)), expected) << size << " " << pitch << " " << px;
                ASSERT_EQ(g.rowAt(g.unitsFromWidgetY(px + 0.5)), expected) << size << " " << pitch << " " << px;
                ASSERT_EQ(g.cellColumnAtWidget(px), expected);
                // Integer pixels survive the way through grid units.
                ASSERT_EQ(g.widgetFromUnitsX(g.unitsFromWidgetX(px)), px) << size << " " << pitch << " " << px;
            }
            // A point more than one cell left of the grid must give a negative column, not be
            // clamped to column 0.
            EXPECT_LT(g.columnAt(g.unitsFromWidgetX(-pitch - 1)), 0) << "left of the grid";
            // Cell corners in grid units (frames, rectangles) land on the cell's first pixel.
            for (int c = 0; c <= size; c += 7) ASSERT_EQ(g.widgetFromUnitsX(c * g.cellWidth), c * pitch) << c;
        }
    }
}

TEST(ZoomGeometry, ZoomedLinesAndInteriorsAreLinesAndInteriorsOfTheSquare) {
    // The tools read the grid's colour through the square's geometry: a line
    // pixel of the zoomed grid must read as a line there, an interior pixel
    // as its cell.
    for (int size : {16, 32, 48, 64}) {
        const GridGeometry square = GridGeometry::ForIcon(size, size);
        for (int pitch : {2, 4, 9, 32}) {
            const GridGeometry g = GridGeometry::Zoomed(size, size, pitch);
            for (int px = 0; px < size * pitch; ++px) {
                // Grid units link the two geometries: a zoomed pixel goes to units and then to the
                // square's widget pixel showing that place.
                const int shown = square.widgetFromUnitsX(g.unitsFromWidgetX(px));
                ASSERT_EQ(square.isVerticalLineAtWidget(shown), g.isVerticalLineAtWidget(px))
                    << size << " " << pitch << " " << px;
                ASSERT_EQ(square.cellColumnAtWidget(shown), px / pitch) << size << " " << pitch << " " << px;
            }
        }
    }
}

// Sides up to 256 are kept but share the cell size used for 64; a side of 300 comes out as
// kMaxImageSide.
TEST(ZoomGeometry, SidesUpTo256KeepTheCellSizeOf64) {
    const GridGeometry g = GridGeometry::ForIcon(256, 100);
    EXPECT_EQ(g.iconWidth, 256);
    EXPECT_EQ(g.iconHeight, 100);
    EXPECT_EQ(g.cellWidth, CellSizeFor(64));
    EXPECT_EQ(GridGeometry::ForIcon(300, 300).iconWidth, kMaxImageSide);
}

// Fit keeps the square view (pitch 0, kGridPixels wide) for images up to 64 a side. Larger images
// get the biggest pitch that fits: 4 * 128 plus the far line is 513, so a view 512 wide drops to
// 3. 256 in 600 gives 2, and pitch never falls below 1. An explicit zoom such as 8 is used as
// given.
TEST(Zoom, FitKeepsTheSquareUpTo64AndFitsLargerImagesToTheView) {
    const GridGeometry square = ViewGeometry(32, 32, kZoomFit, 1000, 1000);
    EXPECT_EQ(square.pitch, 0);
    EXPECT_EQ(square.widgetWidth(), kGridPixels);
    EXPECT_EQ(ViewGeometry(64, 48, kZoomFit, 321, 321).pitch, 0);
    EXPECT_EQ(ViewGeometry(256, 256, kZoomFit, 600, 600).pitch, 2);
    EXPECT_EQ(ViewGeometry(128, 128, kZoomFit, 513, 600).pitch, 4);  // 4 * 128 + the far line
    EXPECT_EQ(ViewGeometry(128, 128, kZoomFit, 512, 600).pitch, 3);
    EXPECT_EQ(ViewGeometry(256, 256, kZoomFit, 100, 100).pitch, 1) << "never below one pixel a cell";
    EXPECT_EQ(ViewGeometry(16, 16, 8, 100, 100).pitch, 8);
}

// Steps clamp at 1 and 32. From the square's fractional pitch of about 10.03 the steps reach 12
// and 8, so no zoom level lies strictly between 8 and 12.
TEST(Zoom, StepsGoToTheNextLevelEitherWay) {
    EXPECT_EQ(SteppedZoom(2, +1), 3);
    EXPECT_EQ(SteppedZoom(2, -1), 1);
    EXPECT_EQ(SteppedZoom(1, -1), 1);
    EXPECT_EQ(SteppedZoom(32, +1), 32);
    EXPECT_EQ(SteppedZoom(321.0 / 32, +1), 12) << "from the square of a 32-pixel icon";
    EXPECT_EQ(SteppedZoom(321.0 / 32, -1), 8);
}

// For each case, the cell under scroll + pointer in the old geometry must lie under new scroll +
// pointer in the new one. This covers zooming in, zooming out, and moving between the square and a
// zoomed grid.
TEST(Zoom, TheCellUnderThePointerStaysUnderIt) {
    struct Case {
        GridGeometry before, after;
        ViewPoint scroll, pointer;
    };
    const Case cases[] = {
        {GridGeometry::Zoomed(128, 128, 2), GridGeometry::Zoomed(128, 128, 4), {0, 0}, {101, 57}},
        {GridGeometry::Zoomed(128, 128, 4), GridGeometry::Zoomed(128, 128, 2), {130, 40}, {77, 200}},
        {GridGeometry::Zoomed(256, 256, 16), GridGeometry::Zoomed(256, 256, 1), {1000, 2000}, {5, 300}},
        {GridGeometry::ForIcon(32, 32), GridGeometry::Zoomed(32, 32, 24), {0, 0}, {160, 95}},
        {GridGeometry::Zoomed(32, 32, 24), GridGeometry::ForIcon(32, 32), {300, 100}, {40, 13}},
    };
    for (const Case& c : cases) {
        const ViewPoint scroll = ScrollAfterZoom(c.before, c.after, c.scroll, c.pointer);
        const int beforeX = c.before.cellColumnAtWidget(c.scroll.x + c.pointer.x);
        const int beforeY = c.before.cellRowAtWidget(c.scroll.y + c.pointer.y);
        EXPECT_EQ(c.after.cellColumnAtWidget(scroll.x + c.pointer.x), beforeX) << c.pointer.x;
        EXPECT_EQ(c.after.cellRowAtWidget(scroll.y + c.pointer.y), beforeY) << c.pointer.y;
    }
}

// Each pixel gets its own colour, so a cell drawn in the wrong place shows. Sizes 1 and 7 give
// cell sizes that do not split the square evenly.
TEST(GridRenderArea, TheSquareDrawnInPiecesIsTheWholeGrid) {
    for (int size : {1, 7, 16, 32, 48, 64}) {
        Image image(size, size, 0);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) image.setPixel(x, y, Rgb(x * 3, y * 5, (x + y) & 0xFF));
        const GridGeometry g = GridGeometry::ForIcon(size, size);
        Image whole;
        RenderGrid(image, g, kDefaultTransparent, whole);
        Image piece;
        const IntRect area{37, 101, 300, 321};
        // The piece's pixel (0, 0) is the whole grid's pixel (area.x0, area.y0).
        RenderGridArea(image, g, kDefaultTransparent, {}, area, piece);
        for (int y = area.y0; y < area.y1; ++y)
            for (int x = area.x0; x < area.x1; ++x)
                ASSERT_EQ(piece.pixel(x - area.x0, y - area.y0), whole.pixel(x, y)) << size << " at " << x << "," << y;
    }
}

// Cell (1, 1) is fully clear, cell (2, 1) is half-transparent red and cell (0, 0) holds the key
// colour. The keyed look shows the key as itself, while the checkered look shows it as
// checkerboard.
TEST(GridRenderArea, TransparencyShowsTheCheckerboardAtEveryZoom) {
    Image image(4, 4, kDefaultTransparent);
    image.setPixel(1, 1, kClearPixel);
    image.setPixel(2, 1, Rgba(255, 0, 0, 128));
    const TransparencyLook keyed{kDefaultTransparent, false};
    const TransparencyLook checkered{kDefaultTransparent, true};
    for (int pitch : {0, 2, 16}) {
        const GridGeometry g = GridGeometry::Zoomed(4, 4, pitch);
        const IntRect whole{0, 0, g.widgetWidth(), g.widgetHeight()};
        Image shown, checker;
        RenderGridArea(image, g, kDefaultTransparent, keyed, whole, shown);
        RenderGridArea(image, g, kDefaultTransparent, checkered, whole, checker);
        const IntRect clear = g.cellInterior(1, 1), half = g.cellInterior(2, 1), key = g.cellInterior(0, 0);
        // The squares follow the cells: a wide cell holds two by two, a
        // narrow one is one square, so they line up with the grid lines.
        const bool split = g.cellRect(1, 1).width() >= kSplitCellPixels;
        // Pitch 2 is the only case whose cells are narrower than kSplitCellPixels.
        EXPECT_EQ(split, pitch != 2);
        EXPECT_EQ(shown.pixel(clear.x0, clear.y0), kCheckerLight) << pitch;
        EXPECT_EQ(shown.pixel(clear.x1 - 1, clear.y0), split ? kCheckerDark : kCheckerLight) << pitch;
        EXPECT_EQ(shown.pixel(clear.x0, clear.y1 - 1), split ? kCheckerDark : kCheckerLight) << pitch;
        EXPECT_EQ(shown.pixel(clear.x1 - 1, clear.y1 - 1), kCheckerLight) << pitch;
        // With one square per cell the squares alternate, so cell (2, 1) starts dark after the
        // light (1, 1). Split cells each start light.
        const Color firstSquare = split ? kCheckerLight : kCheckerDark;  // of cell (2, 1)
        EXPECT_EQ(shown.pixel(half.x0, half.y0), BlendOver(Rgba(255, 0, 0, 128), firstSquare)) << pitch;
        for (int y = key.y0; y < key.y1; ++y)
            for (int x = key.x0; x < key.x1; ++x)
                ASSERT_EQ(shown.pixel(x, y), kDefaultTransparent) << "the key shows as its colour by default";
        EXPECT_EQ(checker.pixel(key.x0, key.y0), kCheckerLight) << "or as the checkerboard when asked";
    }
    // The whole square agrees with the pieces, checkerboard included.
    Image whole;
    RenderGrid(image, GridGeometry::ForIcon(4, 4), kDefaultTransparent, whole, checkered);
    Image piece;
    // This area covers the whole square, so the piece must equal the full render pixel for pixel.
    RenderGridArea(image, GridGeometry::ForIcon(4, 4), kDefaultTransparent, checkered, {0, 0, 321, 321}, piece);
    EXPECT_TRUE(whole == piece);
}

// On a uniform image, pixel x = pitch is a line only at pitch 4. The next pixel is the image
// colour at both pitches.
TEST(GridRenderArea, LinesOnlyFromFourPixelsACell) {
    const Image image(8, 8, Rgb(1, 2, 3));
    for (int pitch : {3, 4}) {
        const GridGeometry g = GridGeometry::Zoomed(8, 8, pitch);
        Image out;
        RenderGridArea(image, g, kDefaultTransparent, {}, {0, 0, g.widgetWidth(), g.widgetHeight()}, out);
        EXPECT_EQ(out.pixel(pitch, 1) == kGridLineColor, pitch >= 4) << pitch;
        EXPECT_EQ(out.pixel(pitch + 1, 1), Rgb(1, 2, 3)) << pitch;
    }
}

// At actual size a clear pixel shows the checkerboard at its own coordinates. The key colour shows
// as itself unless the look asks for the checkerboard.
TEST(ShownImage, TheActualSizeViewShowsTransparencyOverTheCheckerboard) {
    Image image(16, 16, Rgb(9, 9, 9));
    image.setPixel(9, 2, kClearPixel);
    image.setPixel(3, 3, kDefaultTransparent);
    const Image shown = ShownImage(image, {kDefaultTransparent, false});
    EXPECT_EQ(shown.pixel(9, 2), CheckerAt(9, 2));
    EXPECT_EQ(shown.pixel(3, 3), kDefaultTransparent);
    EXPECT_EQ(shown.pixel(0, 0), Rgb(9, 9, 9));
    EXPECT_EQ(ShownImage(image, {kDefaultTransparent, true}).pixel(3, 3), CheckerAt(3, 3));
}
