/*
 * Drives the import window with real mouse and key events, against a MainWindowSide whose prompts
 * record every message. Each window gets an ImportRequest pointing at a striped picture. A drag or
 * a double-click chooses an area in picture pixels. Import returns the session's preview at the 32
 * x 32 icon size, while Cancel, Escape and the close box return nothing. The tests also check
 * texts against the language file, Run as a modal call, centring and scrolling of the picture, and
 * they save screenshots.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "app/ImportViews.h"
#include "app/ImportWindow.h"
#include "app_dialogs/dialog_fixture.h"
#include "platform/data_paths.h"
#include "tools/text_picture.h"

namespace {

using gw::testing::kClear;

// Stripes of 10 pixels: column block i is (8i, 100, 40), row block j adds 2j to blue.
gw::core::Image Stripes(int w, int h) {
    // Each 10 x 10 block is one colour, so scaling by ten is exact. For example, pixel (35, 27) is
    // in column block 3 and row block 2, giving (24, 100, 44). The modulo applies only to the
    // added blue, not to the 40.
    gw::core::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, gw::core::Rgb(x / 10 * 8 % 256, 100, 40 + y / 10 * 2 % 200));
    return img;
}

struct ImportFixture : ::testing::Test {
    MainWindowSide side;
    gw::core::Image picture = Stripes(320, 200);
    // The request points at the fixture's picture member. Assigning a new picture therefore
    // changes every later request, and a window must not outlive the fixture.
    ImportRequest request() {
        ImportRequest r;
        r.picture = &picture;
        r.iconWidth = 32;
        r.iconHeight = 32;
        r.transparent = kClear;
        return r;
    }
    template <class W>
    static W* Child(QWidget& window, const char* name) {
        // Looks a control up by its object name, which follows the form's control names such as
        // Command1.
        return window.findChild<W*>(QLatin1String(name));
    }
};

// The title comes from the MDIForm1 section. Label1 joins messages 32 and 33 around the icon size,
// and Label2 follows message 0 with the transparent colour's RGB.
TEST_F(ImportFixture, TextsComeFromTheLanguageFile) {
    ImportWindow window(request(), side.context());
    window.show();
    EXPECT_EQ(window.windowTitle(), side.text("MDIForm1", "MDIForm1"));
    EXPECT_EQ(Child<QPushButton>(window, "Command1")->text(), side.text("frmSelect", "Command1"));
    EXPECT_EQ(Child<QPushButton>(window, "Command2")->text(), side.text("frmSelect", "Command2"));
    EXPECT_EQ(Child<QRadioButton>(window, "OptRatio")->text(), side.text("frmSelect", "OptRatio"));
    EXPECT_EQ(Child<QLabel>(window, "Label1")->text(), side.message(32) + QStringLiteral(" 32 × 32 ") + side.message(33));
    EXPECT_EQ(Child<QLabel>(window, "Label2")->text(), side.message(0) + QStringLiteral(" - RGB (197, 197, 197)"));
    EXPECT_TRUE(Child<QPushButton>(window, "Command1")->isDefault());
    EXPECT_TRUE(Child<QRadioButton>(window, "OptFill")->isChecked());

    // A window built after the language change takes the German texts from the same keys.
    side.setLanguage(QStringLiteral("German"));
    ImportWindow german(request(), side.context());
    german.show();
    EXPECT_EQ(german.windowTitle(), side.text("MDIForm1", "MDIForm1"));
    EXPECT_EQ(Child<QPushButton>(german, "Command1")->text(), side.text("frmSelect", "Command1"));
}

// Dragging backwards from (100, 50) to (20, 10) still gives a normalised area at (20, 10), 80 wide
// and 40 high.
TEST_F(ImportFixture, AMouseDragChoosesTheAreaAndEnterImportsIt) {
    ImportWindow window(request(), side.context());
    window.show();
    PictureView* view = window.pictureView();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 50));
    QTest::mouseMove(view, QPoint(60, 30));
    QTest::mouseMove(view, QPoint(20, 10));
    EXPECT_TRUE(view->frameVisible());
    EXPECT_EQ(view->frame(), (gw::import::PixelArea{20, 10, 80, 40}));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_TRUE(window.session().areaChosen());
    EXPECT_EQ(*window.session().area(), (gw::import::PixelArea{20, 10, 80, 40}));

    // A click afterwards is too small to count: the area stays.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(*window.session().area(), (gw::import::PixelArea{20, 10, 80, 40}));

    // Return presses the default Command1. With OptFill checked by default, the result is the fill
    // preview, and no message is shown.
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(window.result(), window.session().fillPreview());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result()->width(), 32);
    EXPECT_EQ(window.result()->height(), 32);
    EXPECT_TRUE(side.prompts.asked.isEmpty());
}

// A double-click chooses all 320 x 200 pixels. Keeping the ratio gives 32 x 20, one output pixel
// per 10 x 10 block. Column 3 is block 3, so red is 24. Row 19 gives blue 40 + 38 = 78, and rows
// 20 to 31 are transparent.
TEST_F(ImportFixture, DoubleClickTakesTheWholePictureForBothPreviews) {
    ImportWindow window(request(), side.context());
    window.show();
    QTest::mouseDClick(window.pictureView(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(window.session().areaChosen());
    EXPECT_EQ(*window.session().area(), (gw::import::PixelArea{0, 0, 320, 200}));
    Child<QRadioButton>(window, "OptRatio")->click();
    Child<QPushButton>(window, "Command1")->click();
    ASSERT_TRUE(window.result());
    const gw::core::Image& ratio = *window.result();
    ASSERT_EQ(ratio.width(), 32);
    ASSERT_EQ(ratio.height(), 32);
    EXPECT_EQ(ratio.pixel(3, 0), gw::core::Rgb(24, 100, 40));
    EXPECT_EQ(ratio.pixel(3, 19), gw::core::Rgb(24, 100, 78));
    EXPECT_EQ(ratio.pixel(3, 20), kClear) << "below the 32 x 20 picture: the transparent colour";
}

// Run twice, each time with a new window. Importing without an area records the title and message
// 44 and keeps the window open with no result. Only after a double-click does the import succeed.
TEST_F(ImportFixture, ImportWithoutAnAreaShowsMessage44AndStays) {
    for (int opening = 0; opening < 2; ++opening) {
        ImportWindow window(request(), side.context());
        window.show();
        side.prompts.asked.clear();
        Child<QPushButton>(window, "Command1")->click();
        EXPECT_EQ(side.prompts.asked, QStringList{QStringLiteral("Glyphwright|") + side.message(44)}) << opening;
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.result());
        // The first opening ends with an accepted import; the second must not remember it.
        QTest::mouseDClick(window.pictureView(), Qt::LeftButton);
        Child<QPushButton>(window, "Command1")->click();
        EXPECT_TRUE(window.result());
    }
}

// Both ways of leaving the window give nullopt, even though an area was chosen.
TEST_F(ImportFixture, CancelAndTheCloseBoxImportNothing) {
    ImportWindow cancelled(request(), side.context());
    cancelled.show();
    QTest::mouseDClick(cancelled.pictureView(), Qt::LeftButton);
    Child<QPushButton>(cancelled, "Command2")->click();
    EXPECT_FALSE(cancelled.result());
    EXPECT_FALSE(cancelled.isVisible());

    ImportWindow closed(request(), side.context());
    closed.show();
    QTest::mouseDClick(closed.pictureView(), Qt::LeftButton);
    closed.close();
    EXPECT_FALSE(closed.result());
    EXPECT_EQ(closed.result(), std::nullopt);
}

// A zero timer fires only once Run has entered its modal loop, so activeModalWidget is the import
// window. Keypad Enter imports just as Return does, and Escape in the second call gives nothing.
TEST_F(ImportFixture, RunWaitsModallyForTheWindow) {
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<ImportWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        QTest::mouseDClick(window->pictureView(), Qt::LeftButton, {}, QPoint(1, 1));
        QTest::keyClick(window, Qt::Key_Enter);
    });
    const auto result = ImportWindow::Run(request(), side.context());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->width(), 32);

    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    EXPECT_FALSE(ImportWindow::Run(request(), side.context()));
}

// 320 x 200 fits inside picOuter, so neither scroll bar shows and the view is centred in the
// frame's contents.
TEST_F(ImportFixture, SmallPicturesAreCentredLargeOnesScroll) {
    {
        ImportWindow window(request(), side.context());
        window.show();
        auto* outer = Child<QFrame>(window, "picOuter");
        EXPECT_FALSE(Child<QScrollBar>(window, "hbarScroller")->isVisible());
        EXPECT_FALSE(Child<QScrollBar>(window, "vbarScroller")->isVisible());
        const QRect inside = outer->contentsRect();
        EXPECT_EQ(window.pictureView()->pos(),
                  inside.topLeft() + QPoint((inside.width() - 320) / 2, (inside.height() - 200) / 2));
    }
    // This assignment reaches the next request through the picture pointer. At 3000 wide the
    // picture scrolls only horizontally.
    picture = Stripes(3000, 120);
    ImportWindow window(request(), side.context());
    window.show();
    auto* hbar = Child<QScrollBar>(window, "hbarScroller");
    ASSERT_TRUE(hbar->isVisible());
    EXPECT_FALSE(Child<QScrollBar>(window, "vbarScroller")->isVisible());
    const QRect inside = Child<QFrame>(window, "picOuter")->contentsRect();
    EXPECT_EQ(window.pictureView()->pos(), inside.topLeft()) << "larger one way: at the corner";
    // The scroll range is the hidden width, and one page is the visible width.
    EXPECT_EQ(hbar->maximum(), 3000 - inside.width());
    EXPECT_EQ(hbar->pageStep(), inside.width());
    hbar->setValue(1234);
    EXPECT_EQ(window.pictureView()->pos(), inside.topLeft() - QPoint(1234, 0));
    // The area is still chosen in picture pixels.
    QTest::mousePress(window.pictureView(), Qt::LeftButton, {}, QPoint(1300, 10));
    QTest::mouseMove(window.pictureView(), QPoint(1400, 60));
    QTest::mouseRelease(window.pictureView(), Qt::LeftButton, {}, QPoint(1400, 60));
    EXPECT_EQ(*window.session().area(), (gw::import::PixelArea{1300, 10, 100, 50}));
}

// Saves PNGs into GW_SCREENSHOT_DIR for English and German, each plain and with the skin read from
// the data folder.
TEST_F(ImportFixture, Screenshot) {
    // Plain and skinned, in English and German, for a look at the layout.
    QFile skin(gw::platform::DataDir() + QStringLiteral("/gwsk.skn"));
    ASSERT_TRUE(skin.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(skin.readAll());
    QDir().mkpath(QStringLiteral(GW_SCREENSHOT_DIR));
    for (const char* language : {"English", "German"})
        for (const bool skinned : {false, true}) {
            side.setLanguage(QLatin1String(language));
            side.skin = skinned ? sheet : QString();
            ImportWindow window(request(), side.context());
            window.show();
            // The first drag chooses an area. The second press and move is never released, so the
            // picture also shows a frame while it is being dragged.
            QTest::mousePress(window.pictureView(), Qt::LeftButton, {}, QPoint(40, 30));
            QTest::mouseMove(window.pictureView(), QPoint(260, 170));
            QTest::mouseRelease(window.pictureView(), Qt::LeftButton, {}, QPoint(260, 170));
            QTest::mousePress(window.pictureView(), Qt::LeftButton, {}, QPoint(40, 30));
            QTest::mouseMove(window.pictureView(), QPoint(200, 100));
            // Pending paints run before grab(), so the saved image shows the current frame.
            QApplication::processEvents();
            const QString name = QStringLiteral(GW_SCREENSHOT_DIR "/import_window_%1%2.png")
                                     .arg(QLatin1String(language), skinned ? QStringLiteral("_skin") : QString());
            EXPECT_TRUE(window.grab().save(name));
        }
}

}  // namespace
