// Save writes an opened icon or cursor at the depth its file stores; the
// depth chosen in Save As is for images that no icon file holds yet.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <span>

#include "app/SaveDepthDialog.h"
#include "fake_prompts.h"
#include "core/file_test_support.h"
#include "iconfile/decode.h"
#include "iconfile/key_colour_alpha.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon_set.h"
#include "tools/text_picture.h"

using gw::core::Image;
using gw::iconfile::IconSetKind;
using gw::platform::FileChoice;

namespace {

using gw::testing::kClear;
using gw::testing::kRed;
constexpr gw::core::Color kBlack = 0;

// 16 x 16: a red square on the transparent colour (black at 1 bit).
Image Drawn() {
    Image image(16, 16, kClear);
    image.fillRect(2, 2, 13, 13, kRed);
    return image;
}

gw::iconfile::Bytes OneImageFile(int depth, IconSetKind kind) {
    const gw::iconfile::IconSetImage image(gw::iconfile::AlphaFromKeyColour(Drawn(), kClear), depth,
                                           kClear, gw::iconfile::HotSpot{3, 5});
    return gw::iconfile::WriteIconSet(std::span(&image, 1), {kind}).value();
}

struct SaveDepthTest : ::testing::Test {
    QTemporaryDir dir;
    Editor e;
    QString file(const char* name) { return dir.filePath(QLatin1String(name)); }
    // Black is in the palette of every depth, so no save changes it.
    void paintBlackDot() {
        e.document().image().setPixel(8, 8, kBlack);
        e->session().finishEdit();
    }
};

}  // namespace

TEST_F(SaveDepthTest, SaveKeepsTheDepthOfTheOpenedFile) {
    struct Case {
        IconSetKind kind;
        int depth;
    };
    const Case cases[] = {{IconSetKind::Icon, 1},  {IconSetKind::Icon, 4},    {IconSetKind::Icon, 8},
                          {IconSetKind::Icon, 24}, {IconSetKind::Icon, 32},   {IconSetKind::Cursor, 24},
                          {IconSetKind::Cursor, 32}};
    for (const Case& c : cases) {
        const bool cursor = c.kind == IconSetKind::Cursor;
        const std::string what = (cursor ? "cursor at " : "icon at ") + std::to_string(c.depth);
        QFile::remove(file("x.ico"));
        const QString source = file(cursor ? "x.cur" : "x.ico");
        gw::core::test::WriteFile(source.toStdString(), OneImageFile(c.depth, c.kind));
        // The depth last chosen in Save As is another one.
        e->session().setSaveDepth(c.depth == 1 ? 24 : 1);
        ASSERT_TRUE(e->fileCommands().openFile(source)) << what;
        paintBlackDot();
        const Image edited = e->document().image();
        e.prompts.asked.clear();
        ASSERT_TRUE(e->fileCommands().save()) << what;
        EXPECT_TRUE(e.prompts.asked.isEmpty()) << what << ": " << e.prompts.asked.join('\n').toStdString();
        EXPECT_FALSE(e->document().modified()) << what;
        EXPECT_EQ(e->document().image(), edited) << what << ": nothing was lost";

        const auto written = gw::iconfile::DecodePictureFile(file("x.ico").toStdString());
        ASSERT_TRUE(written.ok()) << what;
        EXPECT_EQ(written->format, gw::iconfile::PictureFormat::Icon) << what;
        EXPECT_EQ(written->bitCount, c.depth) << what;
        EXPECT_TRUE(written->transparentAt(0, 0)) << what;
        EXPECT_FALSE(written->transparentAt(8, 8)) << what;
        if (c.depth == 32) {
            EXPECT_EQ(written->alpha.at(0), 0) << what;
            EXPECT_EQ(written->alpha.at(8 * 16 + 8), 255) << what;
        }
    }
}

TEST_F(SaveDepthTest, TheDepthChosenInSaveAsIsForImagesNoIconFileHolds) {
    e.prompts.files = {FileChoice{file("new.ico"), 1}};
    OnNextModal([](QDialog* d) {
        ASSERT_TRUE(qobject_cast<SaveDepthDialog*>(d)->selectDepth(24));
        d->accept();
    });
    ASSERT_TRUE(e->fileCommands().saveAs());
    EXPECT_EQ(gw::iconfile::DecodePictureFile(file("new.ico").toStdString())->bitCount, 24);

    // A bitmap opens as a new icon: Save writes the chosen depth.
    gw::core::test::WriteFile(file("pic.bmp").toStdString(), gw::iconfile::WriteBmpFile(Drawn()));
    ASSERT_TRUE(e->fileCommands().openFile(file("pic.bmp")));
    paintBlackDot();
    ASSERT_TRUE(e->fileCommands().save());
    EXPECT_EQ(gw::iconfile::DecodePictureFile(file("pic.ico").toStdString())->bitCount, 24);

    // An 8-bit icon is saved at 8 bits, and New forgets that depth again.
    gw::core::test::WriteFile(file("eight.ico").toStdString(), OneImageFile(8, IconSetKind::Icon));
    ASSERT_TRUE(e->fileCommands().openFile(file("eight.ico")));
    paintBlackDot();
    ASSERT_TRUE(e->fileCommands().save());
    EXPECT_EQ(gw::iconfile::DecodePictureFile(file("eight.ico").toStdString())->bitCount, 8);
    e->fileCommands().newImage();
    EXPECT_EQ(e->document().storedDepth(), 0);
    EXPECT_EQ(e->session().saveDepth(), 24);
}
