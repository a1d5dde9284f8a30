/*
 * Tests the text tool's drawing down to pixels. PlaceTextMask sets a mask's glyph bits into an
 * image, clipped at its edges. PixelSizeForPoints converts points to pixels at 96 dpi. DrawTextAt
 * renders a string in a TextFont at a pressed cell. Images are built and compared as character
 * pictures through a legend. The rendering tests check where the line's corner lands and that
 * clipped text equals the visible window of unclipped text. They also check that only the ink
 * colour is written, that style flags change the glyphs, and that nothing to draw reports no
 * change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_raster.h"
#include "tools/text_picture.h"

using gw::core::Color;
using gw::core::Image;
using gw::core::Rgb;
using gw::platform::DrawTextAt;
using gw::platform::TextFont;
using gw::platform::TextMask;

namespace {

constexpr Color kBack = gw::core::kDefaultTransparent;
constexpr Color kInk = Rgb(200, 0, 40);
constexpr Color kOther = Rgb(0, 0, 255);
// '.' is the default transparent colour, '#' the ink and 'o' a second colour that must survive
// where no glyph bit falls.
const gw::testing::Legend kLegend{{'.', kBack}, {'#', kInk}, {'o', kOther}};

// U+2588 FULL BLOCK fills its whole advance from the top of the line to the
// bottom, so its first row and column mark the line's top-left corner.
const QString kBlock = QString(QChar(0x2588));

// Bits go in row-major order, one per character, 1 for '#' and 0 otherwise. Width comes from the
// first row, so rows must be equally long.
TextMask MaskFrom(int left, int top, const std::vector<std::string>& rows) {
    TextMask m;
    m.left = left;
    m.top = top;
    m.height = static_cast<int>(rows.size());
    // Checking for zero rows avoids reading rows[0] of an empty list and gives a 0 by 0 mask.
    m.width = m.height ? static_cast<int>(rows[0].size()) : 0;
    for (const auto& row : rows)
        for (char c : row) m.bits.push_back(c == '#' ? 1 : 0);
    return m;
}

// Flags follow TextFont's field order: bold, italic, underline, strike-out.
TextFont Dejavu(double points, bool bold = false, bool italic = false, bool underline = false, bool strikeOut = false) {
    return TextFont{QStringLiteral("DejaVu Sans"), points, bold, italic, underline, strikeOut};
}

struct Box {
    // Starts inverted, so right below left means no ink pixel was found.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right and bottom included
};

// Bounding box of the pixels exactly equal to kInk. Other colours, including blends, are ignored.
Box InkBox(const Image& img) {
    Box b;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == kInk) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// Counts exact kInk pixels, so an anti-aliased edge would not count.
int CountInk(const Image& img) {
    int n = 0;
    for (Color c : img.pixels()) n += c == kInk;
    return n;
}

}  // namespace

// --- placing a mask: pure pixel work

struct PlaceCase {
    const char* name;
    TextMask mask;
    int x, y;
    std::vector<std::string> before, after;
    // Whether PlaceTextMask must report a change. It is false when every set bit falls off the
    // image or onto a pixel already of the ink colour.
    bool changed;
};

// Trace for "mask offset": mask left -1 and top 1 placed at (1, 0) put the first bit at (0, 1) and
// the second at (1, 2). For "negative origin", rows -2 to 0 leave only row 0, columns 0 and 1.
TEST(TextPlacement, SetsGlyphPixelsOnlyAndClipsToTheImage) {
    const TextMask diagonal = MaskFrom(0, 0, {"#.", ".#"});
    const TextMask solid = MaskFrom(0, 0, {"###", "###", "###"});
    const std::vector<std::string> blank = {"...", "...", "..."};
    const std::vector<PlaceCase> cases = {
        {"inside", diagonal, 1, 0, blank, {".#.", "..#", "..."}, true},
        {"mask offset from the line corner", MaskFrom(-1, 1, {"#.", ".#"}), 1, 0, blank, {"...", "#..", ".#."}, true},
        {"gaps keep the old pixels", diagonal, 0, 0, {"oo.", "oo.", "..."}, {"#o.", "o#.", "..."}, true},
        {"negative origin", solid, -1, -2, blank, {"##.", "...", "..."}, true},
        {"past the right and bottom", solid, 2, 2, blank, {"...", "...", "..#"}, true},
        {"wholly left of the image", solid, -3, 0, blank, blank, false},
        {"wholly below the image", solid, 0, 3, blank, blank, false},
        {"already that colour", diagonal, 0, 0, {"#..", ".#.", "..."}, {"#..", ".#.", "..."}, false},
    };
    for (const auto& c : cases) {
        Image img = gw::testing::FromText(c.before, kLegend);
        EXPECT_EQ(gw::platform::PlaceTextMask(c.mask, img, c.x, c.y, kInk), c.changed) << c.name;
        EXPECT_EQ(gw::testing::ToText(img, kLegend), c.after) << c.name;
    }
}

TEST(TextPlacement, PointsAtNinetySixDotsPerInch) {
    // Pixels are points times 96 over 72, rounded to nearest: 8 pt gives 10.67, so 11, and 10 pt
    // gives 13.33, so 13. Results are clamped to at least 1 and at most kMaxTextPixels.
    const std::vector<std::pair<double, int>> cases = {
        {8, 11}, {10, 13}, {12, 16}, {7.5, 10}, {72, 96}, {0.2, 1}, {0, 1}, {-4, 1}, {1e9, gw::platform::kMaxTextPixels}};
    for (auto [points, pixels] : cases) EXPECT_EQ(gw::platform::PixelSizeForPoints(points), pixels) << points;
}

// --- rendering

TEST(TextRaster, TopLeftCornerIsOneLeftAndTwoAboveThePressedPixel) {
    // The full block's ink box starts at (9, 10) for a press at (10, 12). The 24-point case shows
    // this offset does not grow with the size.
    Image img(32, 32, kBack);
    ASSERT_TRUE(DrawTextAt(img, kBlock, Dejavu(8), 10, 12, kInk));
    const Box b = InkBox(img);
    EXPECT_EQ(b.left, 9);
    EXPECT_EQ(b.top, 10);
    // 8 points are 11 pixels to the em; the block spans DejaVu's ascent plus
    // descent, 1.164 em.
    EXPECT_NEAR(b.bottom - b.top + 1, 1.164 * 11, 1.0);

    Image big(64, 64, kBack);
    ASSERT_TRUE(DrawTextAt(big, kBlock, Dejavu(24), 10, 12, kInk));
    EXPECT_EQ(InkBox(big).top, 10);
    // 24 points give 32 pixels (24 times 96 over 72), so the block is expected about 37 pixels
    // tall.
    EXPECT_NEAR(InkBox(big).bottom - 10 + 1, 1.164 * 32, 1.0);
}

TEST(TextRaster, TextPastTheEdgesLandsAsItsVisiblePart) {
    // A 16 x 16 icon must hold exactly the window of the same text drawn on a
    // large image where nothing is clipped.
    struct Case {
        const char* name;
        int cellX, cellY;  // on the icon
        int shift;         // where the icon's (0, 0) lies on the large image
    };
    // A shift of 20 keeps even the cell (-3, -1) at (17, 19) on the large image, so nothing is
    // clipped there.
    const std::vector<Case> cases = {
        {"top-left corner", 0, 0, 20},
        {"negative cell", -3, -1, 20},
        {"past right and bottom", 10, 12, 20},
    };
    // Plain 8 pt, italic 20 pt, and 14 pt with bold, underline and strike-out, so both slanted
    // glyphs and rules cross the edges.
    const std::vector<TextFont> fonts = {Dejavu(8), Dejavu(20, false, true), Dejavu(14, true, false, true, true)};
    // The block marks the line's extent; f, g and j add descenders and overhangs that reach the
    // edges.
    const QString text = kBlock + QStringLiteral("Wfgj Text");
    for (const auto& c : cases) {
        for (const auto& font : fonts) {
            Image icon(16, 16, kBack);
            Image large(64, 64, kBack);
            const bool changed = DrawTextAt(icon, text, font, c.cellX, c.cellY, kInk);
            ASSERT_TRUE(DrawTextAt(large, text, font, c.cellX + c.shift, c.cellY + c.shift, kInk));
            int outside = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    // Maps a large-image pixel back to icon coordinates. Pixels that land on the
                    // icon must match exactly.
                    const int ix = x - c.shift, iy = y - c.shift;
                    if (icon.contains(ix, iy))
                        ASSERT_EQ(icon.pixel(ix, iy), large.pixel(x, y)) << c.name << " " << font.pointSize << " at " << ix << "," << iy;
                    else
                        outside += large.pixel(x, y) == kInk;
                }
            EXPECT_GT(outside, 0) << c.name << ": the case must clip something";
            // The result must be true exactly when some ink reached the icon.
            EXPECT_EQ(changed, CountInk(icon) > 0) << c.name;
        }
    }
}

TEST(TextRaster, OnlyTheChosenColourEnters) {
    const std::vector<TextFont> fonts = {
        Dejavu(6),
        Dejavu(8),
        Dejavu(8, true),
        Dejavu(8, false, true),
        Dejavu(8, true, true, true, true),
        Dejavu(11, false, false, true),
        Dejavu(11, false, false, false, true),
        Dejavu(18, true, true),
        Dejavu(36, false, true, true),
        Dejavu(72, true, true, true, true),
        TextFont{QStringLiteral("DejaVu Serif"), 13, false, true, false, false},
    };
    // A striped background shows that the gaps between glyphs stay as they were.
    Image start(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) start.setPixel(x, y, (x + y) % 3 ? kBack : kOther);
    for (const auto& font : fonts) {
        Image img = start;
        EXPECT_TRUE(DrawTextAt(img, QStringLiteral("Text Ag@%&Wy"), font, 2, 20, kInk)) << font.pointSize;
        int ink = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const Color c = img.pixel(x, y);
                if (c == kInk) {
                    ++ink;
                } else {
                    // A pixel that is neither the ink nor its start colour means a blend or a
                    // background was written.
                    ASSERT_EQ(c, start.pixel(x, y)) << font.family.toStdString() << " " << font.pointSize << " at " << x << "," << y;
                }
            }
        // More than 10 ink pixels, so a blank render cannot pass.
        EXPECT_GT(ink, 10) << font.pointSize;
    }
}

TEST(TextRaster, StyleFlagsShapeTheGlyphs) {
    auto draw = [](const TextFont& font) {
        Image img(64, 32, kBack);
        DrawTextAt(img, QStringLiteral("Text"), font, 3, 4, kInk);
        return img;
    };
    const Image plain = draw(Dejavu(10));
    // Underline and strike-out only add a rule to the plain glyphs.
    for (const auto& ruled : {Dejavu(10, false, false, true), Dejavu(10, false, false, false, true)}) {
        const Image img = draw(ruled);
        // Every ink pixel of the plain text must stay ink in the ruled text, and the rule must add
        // at least 15 more.
        for (int i = 0; i < 64 * 32; ++i)
            if (plain.data()[i] == kInk) {
                ASSERT_EQ(img.data()[i], kInk) << i;
            }
        EXPECT_GE(CountInk(img), CountInk(plain) + 15);
    }
    EXPECT_GT(CountInk(draw(Dejavu(10, true))), CountInk(plain));
    // Italic must differ somewhere; its ink count may equal the plain count.
    EXPECT_NE(draw(Dejavu(10, false, true)), plain);
}

TEST(TextRaster, NothingToDrawChangesNothing) {
    struct Case {
        const char* name;
        QString text;
        int cellX, cellY;
    };
    const std::vector<Case> cases = {
        {"empty text", QString(), 5, 5},
        {"blanks only", QStringLiteral("   "), 5, 5},
        {"right of the image", QStringLiteral("Text"), 40, 5},
        {"below the image", QStringLiteral("Text"), 5, 40},
        {"far above and left", QStringLiteral("Text"), -200, -200},
        {"absurdly far", QStringLiteral("Text"), -2147483647 - 1, 2147483647},
    };
    for (const auto& c : cases) {
        Image img(32, 32, kBack);
        EXPECT_FALSE(DrawTextAt(img, c.text, Dejavu(8), c.cellX, c.cellY, kInk)) << c.name;
        EXPECT_EQ(img, Image(32, 32, kBack)) << c.name;
    }
    // The same text again in the same colour changes no pixel.
    Image img(32, 32, kBack);
    ASSERT_TRUE(DrawTextAt(img, QStringLiteral("Text"), Dejavu(8), 3, 4, kInk));
    const Image once = img;
    // Redrawing the same text in the same colour at the same cell must report no change.
    EXPECT_FALSE(DrawTextAt(img, QStringLiteral("Text"), Dejavu(8), 3, 4, kInk));
    EXPECT_EQ(img, once);
}
