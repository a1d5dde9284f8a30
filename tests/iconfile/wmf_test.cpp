// Metafiles written record by record and the pixels they must give: the
// size rules, each supported record, skipped records, and damaged files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "iconfile/decode.h"
#include "iconfile/wmf_player.h"
#include "test_support.h"
#include "wmf_writer.h"

namespace gw::iconfile {
namespace {

using core::Rgb;
using test::Point;
using test::WmfWriter;

// Black is the colour value 0; all six colours are distinct, so Rows can switch on them.
constexpr core::Color kRed = Rgb(255, 0, 0), kGreen = Rgb(0, 255, 0), kBlue = Rgb(0, 0, 255),
                      kWhite = Rgb(255, 255, 255), kYellow = Rgb(255, 255, 0), kBlack = 0;

// The picture as rows of characters: '.' unpainted (transparent), '#'
// black, 'W' white, 'R' red, 'G' green, 'B' blue, 'Y' yellow, '?' other.
std::vector<std::string> Rows(const Picture& p) {
    // Transparency is checked before colour, so an unpainted pixel shows as '.' whatever colour
    // value it holds.
    std::vector<std::string> rows;
    for (int y = 0; y < p.height(); ++y) {
        std::string row;
        for (int x = 0; x < p.width(); ++x) {
            if (p.transparentAt(x, y)) {
                row += '.';
                continue;
            }
            switch (p.image.pixel(x, y)) {
                case kBlack: row += '#'; break;
                case kWhite: row += 'W'; break;
                case kRed: row += 'R'; break;
                case kGreen: row += 'G'; break;
                case kBlue: row += 'B'; break;
                case kYellow: row += 'Y'; break;
                default: row += '?';
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// Plays `w` in a placeable file whose box is width x height logical units at
// 96 units an inch: one unit is one pixel.
std::vector<std::string> Draw(const WmfWriter& w, int width, int height) {
    // A box of width x height units at 96 units an inch comes out as width x height pixels.
    const Result<Picture> p = DecodeWmf(w.placeable(0, 0, width, height, 96));
    // A failed decode records a test failure and returns no rows, so the comparison that follows
    // fails instead of reading a bad result.
    EXPECT_TRUE(p.ok()) << (p.ok() ? "" : p.error().message());
    return p.ok() ? Rows(p.value()) : std::vector<std::string>{};
}

// Pens: style, width, colour. Brushes: style (0 solid, 1 null, 2 hatched), colour, hatch.
WmfWriter WithPenAndBrush(int penStyle, int penWidth, core::Color pen, int brushStyle, core::Color brush,
                          int hatch = 0) {
    // The pen becomes object 0 and the brush object 1, both selected; objects the tests create
    // later take the next slots, 2 and 3.
    WmfWriter w;
    w.pen(penStyle, penWidth, pen).brush(brushStyle, brush, hatch).select(0).select(1);
    return w;
}

TEST(WmfSize, PlaceableBoxAtScreenResolutionAndPlainWindowExtent) {
    WmfWriter w;
    w.pen(5, 0, 0).brush(0, kRed).select(0).select(1).rectangle(0, 0, 1440, 720);
    // A box of 1440 x 720 units at 1440 per inch is 1 x 0.5 inch, which is 96 x 48 pixels at 96
    // per inch; the pen is style 5 (null), so only the red fill is drawn.
    const Result<Picture> twips = DecodeWmf(w.placeable(0, 0, 1440, 720, 1440));  // 1 x 0.5 inch
    ASSERT_TRUE(twips.ok()) << twips.error().message();
    EXPECT_EQ(twips->format, PictureFormat::Wmf);
    EXPECT_EQ(twips->width(), 96);
    EXPECT_EQ(twips->height(), 48);
    EXPECT_FALSE(twips->hasTransparency());  // the rectangle covers the whole box

    WmfWriter plain;
    // A plain metafile takes its size from the window extent, 200 x 100, and the blue rectangle
    // covers only the left half.
    plain.windowExt(200, 100).brush(0, kBlue).select(0).rectangle(0, 0, 100, 100);
    const Result<Picture> p = DecodeWmf(plain.plain());
    ASSERT_TRUE(p.ok()) << p.error().message();
    EXPECT_EQ(p->width(), 200);
    EXPECT_EQ(p->height(), 100);
    EXPECT_TRUE(p->transparentAt(150, 50));  // not drawn on: transparent
    EXPECT_EQ(p->image.pixel(50, 50), kBlue);

    // Large boxes keep their proportions within 1024 pixels.
    const Result<Picture> huge = DecodeWmf(WmfWriter().placeable(-16000, 0, 16000, 8000, 2));
    ASSERT_TRUE(huge.ok()) << huge.error().message();
    EXPECT_EQ(huge->width(), 1024);
    EXPECT_EQ(huge->height(), 256);
}

TEST(WmfSize, OpensThroughThePictureDecoderByContentOrName) {
    WmfWriter w;
    w.windowExt(4, 4).rectangle(0, 0, 4, 4);
    const Bytes plain = w.plain(), placeable = w.placeable(0, 0, 4, 4, 96);
    // Both the plain file and the placeable file are recognised from their bytes alone.
    EXPECT_EQ(DetectFormat(plain), PictureFormat::Wmf);
    EXPECT_EQ(DetectFormat(placeable), PictureFormat::Wmf);
    // The extension is matched in capitals too.
    EXPECT_EQ(FormatFromName("/clip/ART.WMF"), PictureFormat::Wmf);
    EXPECT_EQ(DecodePicture(plain, "x.wmf")->width(), 4);
    EXPECT_EQ(DecodePicture(placeable)->format, PictureFormat::Wmf);
}

TEST(WmfRecords, RectangleWithPenAndBrush) {
    WmfWriter w = WithPenAndBrush(0, 1, kBlack, 0, kRed);
    w.rectangle(1, 1, 7, 5);
    // A rectangle from 1,1 to 7,5 paints columns 1 to 6 and rows 1 to 4: the right and bottom
    // edges are excluded, and the 1-pixel black outline lies on its outermost cells.
    EXPECT_EQ(Draw(w, 8, 6), (std::vector<std::string>{
                                 "........",
                                 ".######.",
                                 ".#RRRR#.",
                                 ".#RRRR#.",
                                 ".######.",
                                 "........",
                             }));
}

TEST(WmfRecords, NullPenNullBrushAndWidePen) {
    WmfWriter w = WithPenAndBrush(5, 1, kBlack, 0, kGreen);  // null pen
    w.rectangle(0, 0, 3, 2);
    // The 2-pixel pen stays inside the box 3..9 x 0..6, taking columns 3, 4, 7 and 8 and rows 0,
    // 1, 4 and 5; with a null brush the middle stays unpainted.
    w.pen(0, 2, kBlue).brush(1, 0).select(2).select(3).rectangle(3, 0, 9, 6);  // 2-pixel pen, null brush
    EXPECT_EQ(Draw(w, 9, 6), (std::vector<std::string>{
                                 "GGGBBBBBB",
                                 "GGGBBBBBB",
                                 "...BB..BB",
                                 "...BB..BB",
                                 "...BBBBBB",
                                 "...BBBBBB",
                             }));
}

TEST(WmfRecords, Ellipse) {
    WmfWriter w = WithPenAndBrush(0, 1, kBlack, 0, kRed);
    w.ellipse(0, 0, 8, 8);
    EXPECT_EQ(Draw(w, 8, 8), (std::vector<std::string>{
                                 "..####..",
                                 ".#RRRR#.",
                                 "#RRRRRR#",
                                 "#RRRRRR#",
                                 "#RRRRRR#",
                                 "#RRRRRR#",
                                 ".#RRRR#.",
                                 "..####..",
                             }));
}

TEST(WmfRecords, RoundedRectangle) {
    WmfWriter w = WithPenAndBrush(5, 1, kBlack, 0, kBlue);
    w.roundRect(0, 0, 10, 6, 4, 4);
    // The 4 x 4 corner rounding removes only the corner pixel of each corner at this size.
    EXPECT_EQ(Draw(w, 10, 6), (std::vector<std::string>{
                                  ".BBBBBBBB.",
                                  "BBBBBBBBBB",
                                  "BBBBBBBBBB",
                                  "BBBBBBBBBB",
                                  "BBBBBBBBBB",
                                  ".BBBBBBBB.",
                              }));
}

TEST(WmfRecords, LinesAndPolylines) {
    WmfWriter w = WithPenAndBrush(0, 1, kBlack, 1, 0);
    w.moveTo(0, 0).lineTo(5, 0).lineTo(5, 3);  // the current position moves on
    w.pen(0, 1, kRed).select(2).polyline({{0, 2}, {2, 4}, {0, 4}});
    // Each line paints both of its end pixels: the top row runs to x = 5 and the column at x = 5
    // runs to y = 3, while the polyline covers (0,2), (1,3), (2,4), (1,4) and (0,4).
    EXPECT_EQ(Draw(w, 6, 5), (std::vector<std::string>{
                                 "######",
                                 ".....#",
                                 "R....#",
                                 ".R...#",
                                 "RRR...",
                             }));
}

TEST(WmfRecords, WideLineHasRoundEnds) {
    WmfWriter w = WithPenAndBrush(0, 3, kGreen, 1, 0);
    w.moveTo(2, 3).lineTo(6, 3);
    // A 3-pixel pen from x = 2 to x = 6 paints columns 1 to 7 and rows 2 to 4, so it reaches one
    // pixel past each end point.
    EXPECT_EQ(Draw(w, 9, 7), (std::vector<std::string>{
                                 ".........",
                                 ".........",
                                 ".GGGGGGG.",
                                 ".GGGGGGG.",
                                 ".GGGGGGG.",
                                 ".........",
                                 ".........",
                             }));
}

TEST(WmfRecords, PolygonFillsThePixelsWhoseCentresItHolds) {
    WmfWriter w = WithPenAndBrush(5, 1, kBlack, 0, kYellow);
    w.polygon({{0, 0}, {6, 0}, {0, 6}});
    // A pixel is filled when its centre (x + 0.5, y + 0.5) lies inside the triangle, that is x + y
    // + 1 < 6: row 0 gets x = 0 to 4, and row 5 gets none.
    EXPECT_EQ(Draw(w, 6, 6), (std::vector<std::string>{
                                 "YYYYY.",
                                 "YYYY..",
                                 "YYY...",
                                 "YY....",
                                 "Y.....",
                                 "......",
                             }));
    WmfWriter outlined = WithPenAndBrush(0, 1, kBlack, 0, kYellow);
    outlined.polygon({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    // A polygon's outline passes through its vertices, so unlike the rectangle it paints column 4
    // and row 3, giving 5 x 4 pixels.
    EXPECT_EQ(Draw(outlined, 6, 5), (std::vector<std::string>{
                                        "#####.",
                                        "#YYY#.",
                                        "#YYY#.",
                                        "#####.",
                                        "......",
                                    }));
}

TEST(WmfRecords, PolyPolygonByFillMode) {
    const std::vector<std::vector<Point>> nested = {{{0, 0}, {6, 0}, {6, 6}, {0, 6}}, {{2, 2}, {4, 2}, {4, 4}, {2, 4}}};
    WmfWriter alternate = WithPenAndBrush(5, 1, kBlack, 0, kRed);
    alternate.polyPolygon(nested);
    // Alternate filling leaves the region inside both squares empty: the pixels whose centres lie
    // between 2 and 4, which are columns 2 and 3 of rows 2 and 3.
    EXPECT_EQ(Draw(alternate, 6, 6), (std::vector<std::string>{
                                         "RRRRRR",
                                         "RRRRRR",
                                         "RR..RR",
                                         "RR..RR",
                                         "RRRRRR",
                                         "RRRRRR",
                                     }));
    WmfWriter winding = WithPenAndBrush(5, 1, kBlack, 0, kRed);
    // Fill mode 2 (winding) fills the inner square as well, since the two squares run the same way
    // round.
    winding.polyFillMode(2).polyPolygon(nested);
    EXPECT_EQ(Draw(winding, 6, 6), (std::vector<std::string>(6, "RRRRRR")));
}

TEST(WmfRecords, HatchedBrushWithTransparentAndOpaqueBackground) {
    WmfWriter w = WithPenAndBrush(5, 1, kBlack, 2, kBlue, 1);  // vertical hatch
    w.bkMode(1).rectangle(0, 0, 10, 2);
    w.bkMode(2).bkColor(kYellow).rectangle(0, 2, 10, 3);
    EXPECT_EQ(Draw(w, 10, 3), (std::vector<std::string>{
                                  "B.......B.",
                                  "B.......B.",
                                  "BYYYYYYYBY",
                              }));
}

TEST(WmfRecords, WindowOriginAndExtentMapOntoThePicture) {
    WmfWriter w = WithPenAndBrush(5, 1, kBlack, 0, kRed);
    w.windowOrg(100, 200).windowExt(16, 8).rectangle(100, 200, 108, 204);                  // half the window each way
    w.windowOrg(16, 0).windowExt(-16, 8).brush(0, kBlue).select(2).rectangle(0, 4, 4, 8);  // x mirrored
    // A 16 x 8 window on an 8 x 4 picture makes 2 units a pixel: 100..108 and 200..204 map to
    // columns 0 to 3 and rows 0 and 1. With the origin at 16 and extent -16, x = 0..4 maps to (16
    // - x) / 2, which is columns 6 and 7.
    EXPECT_EQ(Draw(w, 8, 4), (std::vector<std::string>{
                                 "RRRR....",
                                 "RRRR....",
                                 "......BB",
                                 "......BB",
                             }));
}

TEST(WmfRecords, ObjectsTakeTheLowestFreeSlot) {
    WmfWriter w;
    // The pen, brush and font take slots 0, 1 and 2; after slot 0 is deleted, the blue pen fills
    // it, so select(0) picks blue, not red.
    w.pen(0, 1, kRed).brush(0, kGreen).font().deleteObject(0).pen(0, 1, kBlue);  // the new pen is object 0
    w.select(0).select(1).select(2);  // a font selected changes nothing drawn
    w.rectangle(0, 0, 4, 3);
    EXPECT_EQ(Draw(w, 4, 3), (std::vector<std::string>{
                                 "BBBB",
                                 "BGGB",
                                 "BBBB",
                             }));
}

TEST(WmfRecords, ClipRectangleAndSavedStates) {
    WmfWriter w = WithPenAndBrush(5, 1, kBlack, 0, kRed);
    w.saveDc().intersectClip(1, 1, 3, 3).rectangle(0, 0, 5, 4).restoreDc(-1);
    w.brush(0, kGreen).select(2).setPixel(4, 3, kBlue).rectangle(0, 3, 2, 4);
    // restoreDc(-1) brings back the state saved by saveDc, dropping the clip, so the red fill
    // reaches only columns 1 and 2 of rows 1 and 2, while the later green rectangle and blue pixel
    // are not clipped.
    EXPECT_EQ(Draw(w, 5, 4), (std::vector<std::string>{
                                 ".....",
                                 ".RR..",
                                 ".RR..",
                                 "GG..B",
                             }));
}

TEST(WmfRecords, EmbeddedBitmapsStretchedAndCopied) {
    core::Image dib(2, 2);
    dib.setPixel(0, 0, kRed);
    dib.setPixel(1, 0, kGreen);
    dib.setPixel(0, 1, kBlue);
    dib.setPixel(1, 1, kWhite);
    WmfWriter w;
    // 0x00CC0020 is SRCCOPY; the 2 x 2 bitmap is doubled into columns 0 to 3, the negative width
    // of the second blit mirrors the top-down copy into columns 5 and 4, and the bit blit copies
    // source column 1 to column 7, rows 2 and 3.
    w.stretchDib(0x00CC0020, test::Dib24(dib), 0, 0, 2, 2, 0, 0, 4, 4);            // bottom-up, doubled
    w.dibStretchBlt(0x00CC0020, test::Dib24(dib, true), 0, 0, 2, 2, 6, 0, -2, 2);  // top-down, mirrored
    w.dibBitBlt(0x00CC0020, test::Dib24(dib), 1, 0, 1, 2, 7, 2);                   // the right column, as it is
    EXPECT_EQ(Draw(w, 8, 4), (std::vector<std::string>{
                                 "RRGGGR..",
                                 "RRGGWB..",
                                 "BBWW...G",
                                 "BBWW...W",
                             }));
}

// The classic transparent bitmap: AND a mask (black where the picture is),
// then OR the picture (black elsewhere). Only the picture is painted.
TEST(WmfRecords, MaskAndImageBlitsPaintOnlyThePicture) {
    core::Image mask(3, 1, kWhite), image(3, 1, kBlack);
    mask.setPixel(1, 0, kBlack);
    image.setPixel(1, 0, kYellow);
    WmfWriter w;
    // 0x008800C6 is SRCAND and 0x00EE0086 is SRCPAINT; pixels that are white in the mask and black
    // in the image leave the canvas unpainted.
    w.stretchDib(0x008800C6, test::Dib24(mask), 0, 0, 3, 1, 0, 0, 3, 1);
    w.stretchDib(0x00EE0086, test::Dib24(image), 0, 0, 3, 1, 0, 0, 3, 1);
    EXPECT_EQ(Draw(w, 3, 1), (std::vector<std::string>{".Y."}));
}

TEST(WmfRecords, PatternBrushAndPatternBlit) {
    core::Image tile(2, 1, kRed);
    tile.setPixel(1, 0, kWhite);
    WmfWriter w;
    // 0x00F00021 is PATCOPY; the 2 x 1 tile repeats from x = 0, so the 5-pixel row reads red,
    // white, red, white, red.
    w.patternBrush(test::Dib24(tile)).select(0).patBlt(0x00F00021, 0, 0, 5, 1);
    w.patBlt(0x00000042, 1, 1, 3, 1);  // blackness
    EXPECT_EQ(Draw(w, 5, 2), (std::vector<std::string>{"RWRWR", ".###."}));
}

TEST(WmfRecords, UnknownAndShortRecordsAreSkipped) {
    WmfWriter w = WithPenAndBrush(5, 1, kBlack, 0, kRed);
    w.record(0x0521, {3, 'a' | ('b' << 8), 'c', 0, 0});  // TextOut: text is not drawn
    w.record(0x1234, {1, 2, 3});                         // no such record
    w.record(0x041B, {1});                               // a rectangle too short for its corners
    w.record(0x0324, {50, 0, 0});                        // a polygon of 50 points with one
    w.rectangle(0, 0, 2, 1);
    // Only the final rectangle paints anything, which shows that every skipped record let play go
    // on.
    EXPECT_EQ(Draw(w, 3, 1), (std::vector<std::string>{"RR."}));
}

TEST(WmfErrors, DamagedFilesGiveCleanErrors) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* field;
    };
    WmfWriter ok;
    ok.rectangle(0, 0, 1, 1);
    Bytes truncated = ok.placeable(0, 0, 4, 4, 96);
    truncated.resize(truncated.size() - 10);
    Bytes badHeader = ok.plain();
    // Byte 2 of a plain file is the header length in words, normally 9.
    badHeader[2] = 7;
    const Case cases[] = {
        {"no units per inch", ok.placeable(0, 0, 4, 4, 0), "placeable header units per inch"},
        {"empty box", ok.placeable(5, 0, 5, 4, 96), "placeable header bounding box"},
        {"plain without extent", ok.plain(), "metafile"},
        {"header not 9 words", badHeader, "metafile header"},
        {"placeable without a header", Bytes{0xD7, 0xCD, 0xC6, 0x9A, 0, 0}, "metafile header"},
        {"record size 0", WmfWriter().raw({0, 0, 0, 0, 0x1B, 0x04}).placeable(0, 0, 4, 4, 96),
         "metafile record 1 size"},
        {"record past the end", WmfWriter().raw({0xFF, 0xFF, 0, 0, 0x1B, 0x04}).placeable(0, 0, 4, 4, 96),
         "metafile record 1 size"},
        {"truncated record", truncated, "metafile record 1 size"},
    };
    for (const Case& c : cases) {
        const Result<Picture> p = DecodeWmf(c.bytes);
        ASSERT_FALSE(p.ok()) << c.name;
        // The field must match exactly here, not as a substring.
        EXPECT_EQ(p.error().field, c.field) << c.name << ": " << p.error().message();
    }
}

// Records that would draw without end are cut off by the work budget: an
// error, never a hang (bench/extract measures how soon).
TEST(WmfErrors, DrawingWorkIsBounded) {
    WmfWriter w = WithPenAndBrush(0, 1, kBlack, 0, kRed);
    // Each of the 400 rectangles reaches far beyond the 1024-pixel picture, so together they
    // exceed the drawing budget.
    for (int i = 0; i < 400; ++i) w.rectangle(-32000, -32000, 32000, 32000);
    const Result<Picture> p = DecodeWmf(w.placeable(0, 0, 1024, 1024, 96));
    ASSERT_FALSE(p.ok());
    // The exact message is compared, so changing its wording means changing this test too.
    EXPECT_EQ(p.error().message(), "metafile: drawing it needs more work than this program allows");
}

// A record's points are charged to the work budget before they are read, so
// a record of millions of points is refused before they take memory; here
// with a budget scaled down to the points of one record.
TEST(WmfErrors, PointsAreChargedBeforeTheyAreRead) {
    std::vector<Point> zigzag;
    // A thousand points that stay within the 16 x 16 canvas, then a triangle, make one
    // poly-polygon of 1003 points.
    for (int i = 0; i < 1000; ++i) zigzag.push_back({i % 16, (i / 16) % 16});
    const Bytes file = WithPenAndBrush(0, 1, kBlack, 0, kRed).polyPolygon({zigzag, {{0, 0}, {8, 0}, {0, 8}}}).plain();
    // A plain file has an 18-byte (9-word) header before its first record.
    const ByteSpan records = ByteSpan(file).subspan(18);  // after the header
    const WmfWindow window{0, 0, 16, 16};
    // 1003 points at 64 units each is the budget for this one record, so one unit less must refuse
    // it.
    constexpr std::uint64_t kPointsWork = 1003 * 64;

    WmfCanvas tooSmall(16, 16, kPointsWork - 1);
    const Status refused = PlayWmfRecords(records, 2, window, tooSmall);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message(), "metafile: drawing it needs more work than this program allows");
    // The refusal leaves every pixel unpainted, so no part of the poly-polygon was drawn before
    // the budget check.
    EXPECT_EQ(Rows(tooSmall.takePicture()), std::vector<std::string>(16, std::string(16, '.')));

    // A budget of 2^20 lets the same records play to the end.
    WmfCanvas enough(16, 16, std::uint64_t{1} << 20);
    EXPECT_TRUE(PlayWmfRecords(records, 2, window, enough).ok());
    EXPECT_TRUE(enough.takePicture().mask.front() == 0);
}

}  // namespace
}  // namespace gw::iconfile
