// The document side of taking a file's icon: the 32 x 32 picture made of the
// icon, and what File > Extract and the extraction itself do to the session.
#include "tools/icon_extraction.h"

#include <gtest/gtest.h>

#include <vector>

#include "tools/edit_session.h"
#include "tools/text_picture.h"

namespace gw::tools {
namespace {

constexpr core::Color kKeyColour = core::Rgb(1, 2, 3);
using gw::testing::kBlue;
using gw::testing::kRed;
constexpr core::Color kOther = core::Rgb(0, 255, 0);
const gw::testing::Legend kExtractionLegend = {{'.', kKeyColour}, {'r', kRed}, {'b', kBlue}, {'g', kOther}};

// A picture from text; 'm' marks a transparent pixel whose colour bits are
// not black (an old icon's inverting pixel), '_' one with black bits.
iconfile::Picture IconPicture(const std::vector<std::string>& rows) {
    iconfile::Picture p;
    p.format = iconfile::PictureFormat::Icon;
    p.image = core::Image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const bool masked = c == 'm' || c == '_';
            p.mask.push_back(masked ? 1 : 0);
            p.image.setPixel(x, y, c == 'm' ? kOther : c == '_' ? 0 : kExtractionLegend.at(c));
        }
    }
    return p;
}

// The top-left w x h pixels of an image as text.
std::vector<std::string> Corner(const core::Image& image, int w, int h) {
    core::Image corner(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) corner.setPixel(x, y, image.pixel(x, y));
    return gw::testing::ToText(corner, kExtractionLegend);
}

struct ExtractionTest : ::testing::Test {
    core::Document doc;
    EditSession session{doc};
    std::vector<unsigned> notices;

    ExtractionTest() {
        doc.setTransparentColor(kKeyColour);
        // A 16 x 16 image being edited, with two steps of history, unsaved.
        doc.resizeTo(16, 16);
        doc.image().fill(kBlue);
        session.pushUndo();
        doc.image().setPixel(0, 0, kRed);
        session.pushUndo();
        session.tools().select(Tool::Line);
        session.markModified();
        session.addListener([this](unsigned changes) { notices.push_back(changes); });
    }
};

TEST_F(ExtractionTest, TheIconSitsAtTheTopLeftOverTheTransparentColour) {
    struct Case {
        const char* what;
        iconfile::Picture icon;
        std::vector<std::string> corner;  // the top-left 4 x 3 pixels afterwards
    };
    const Case cases[] = {
        {"masked pixels show the transparent colour, whatever their colour bits",
         IconPicture({"rm_b", "bbmr", "rrrr"}), {"r..b", "bb.r", "rrrr"}},
        {"a smaller icon leaves the rest transparent", IconPicture({"rb", "br"}), {"rb..", "br..", "...."}},
    };
    for (const Case& c : cases) {
        TakeExtractedIcon(session, c.icon, "/w/tool.exe");
        EXPECT_EQ(Corner(doc.image(), 4, 3), c.corner) << c.what;
        EXPECT_EQ(doc.image().pixel(31, 31), kKeyColour) << c.what;
    }
    // A larger icon is cut at 32 x 32.
    iconfile::Picture big;
    big.image = core::Image(48, 40, kRed);
    big.image.setPixel(31, 31, kBlue);
    big.mask.assign(48 * 40, 0);
    const iconfile::Picture taken = ExtractedIconPicture(big);
    EXPECT_EQ(taken.width(), kExtractedIconSide);
    EXPECT_EQ(taken.height(), kExtractedIconSide);
    EXPECT_EQ(taken.image.pixel(31, 31), kBlue);
    EXPECT_FALSE(taken.hasTransparency());
}

TEST_F(ExtractionTest, TheIconBecomesTheImageOnTopOfTheHistory) {
    TakeExtractedIcon(session, IconPicture({"rb", "br"}), "/usr/share/applications/tool.desktop");
    EXPECT_EQ(doc.geometry().iconWidth, 32);
    EXPECT_EQ(doc.geometry().iconHeight, 32);
    EXPECT_EQ(doc.geometry().cellWidth, 10);
    EXPECT_EQ(session.currentPath(), "/usr/share/applications/tool.ico");
    EXPECT_EQ(session.tools().tool(), Tool::Pencil);
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(doc.history().undoCount(), 3u);
    ASSERT_EQ(notices.size(), 1u) << "one notice for the whole step";
    EXPECT_EQ(notices[0], kImageChanged | kHistoryChanged | kPathChanged | kToolChanged | kModifiedChanged)
        << "the unsaved-changes mark of the old drawing is cleared";
    // Undo brings back the image before the extraction, at its own size.
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(doc.geometry().iconWidth, 16);
    EXPECT_EQ(doc.image().pixel(0, 0), kRed);
}

TEST_F(ExtractionTest, ExtractStartsAFreshHistory) {
    StartExtraction(session);
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(doc.history().undoCount(), 0u);
    EXPECT_EQ(doc.image().pixel(0, 0), kRed) << "the image stays until the icon comes";
    TakeExtractedIcon(session, IconPicture({"rb", "br"}), "/usr/bin/make");
    EXPECT_EQ(session.currentPath(), "/usr/bin/make.ico");
    EXPECT_EQ(doc.history().undoCount(), 1u);
    EXPECT_FALSE(doc.history().canUndo());
}

}  // namespace
}  // namespace gw::tools
