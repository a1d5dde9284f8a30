/*
 * Tests the dialog that turns a temporary icon into a cursor file with a chosen hot spot.
 * HotSpotFixture writes a patterned icon at a given size and depth with WriteTempIcon. It then
 * either shows the dialog without blocking through open(), or runs it modally through run() with
 * an action done while it shows. Clicks land on the centre of an icon pixel in the enlarged view.
 * Each click writes the target cursor, and OK closes only after a write has succeeded. The tests
 * also cover the texts, readouts, cancelling, failed writes, unreadable icons and the test area.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "app/HotSpotDialog.h"
#include "app/HotSpotViews.h"
#include "core/color.h"
#include "core/image.h"
#include "iconfile/decode.h"
#include "iconfile/write_icon.h"
#include "platform/qt_image.h"
#include "save_fixture.h"

namespace {

using gw::core::Color;
using gw::core::Image;
using gw::iconfile::HotSpot;

constexpr Color kTransparent = gw::core::kDefaultTransparent;
constexpr Color kBlack = gw::core::Rgb(0, 0, 0);
constexpr Color kWhite = gw::core::Rgb(255, 255, 255);

// Black, white and transparent pixels: every depth stores them exactly.
Image Pattern(int width, int height) {
    // (x * 3 + y * 5) % 7 spreads the three colours in diagonal stripes: (0,0) gives 0,
    // transparent; (1,0) gives 3, black; (2,0) gives 6, white.
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int k = (x * 3 + y * 5) % 7;
            image.setPixel(x, y, k < 2 ? kTransparent : k < 5 ? kBlack : kWhite);
        }
    }
    return image;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed decode is an expectation failure, not a fatal one, so an empty Picture comes back and
// the caller's own checks fail after it.
gw::iconfile::Picture Decode(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    auto picture = gw::iconfile::DecodeIcon(gw::iconfile::ByteSpan(data, static_cast<std::size_t>(bytes.size())));
    EXPECT_TRUE(picture.ok()) << (picture.ok() ? "" : picture.error().message());
    return picture.ok() ? std::move(picture).value() : gw::iconfile::Picture{};
}

// Every pixel as the source had it: transparent ones as mask bits.
void ExpectSamePixels(const gw::iconfile::Picture& picture, const Image& source) {
    ASSERT_EQ(picture.width(), source.width());
    ASSERT_EQ(picture.height(), source.height());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            // Colour is compared only for opaque pixels; a transparent pixel counts by its mask
            // bit, whatever colour the image keeps under it.
            const bool transparent = source.pixel(x, y) == kTransparent;
            ASSERT_EQ(picture.transparentAt(x, y), transparent) << x << "," << y;
            if (!transparent) {
                ASSERT_EQ(picture.image.pixel(x, y), source.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

// Members are initialised in declaration order: `dir` before the two paths built from it, and
// `side` before the dialog built from its context.
struct HotSpotFixture {
    QTemporaryDir dir;
    MainWindowSide side;
    HotSpotDialog dialog{side.context()};
    QString tempIcon = dir.filePath(QStringLiteral("temp.ico"));
    QString target = dir.filePath(QStringLiteral("out.cur"));
    Image source;

    // `source` is kept so later checks can compare the decoded cursor with the pixels written. A
    // failed write is reported, but construction goes on.
    explicit HotSpotFixture(int width = 32, int height = 32, int depth = 1) : source(Pattern(width, height)) {
        const auto status = WriteTempIcon(source, kTransparent, depth, tempIcon);
        EXPECT_TRUE(status.ok()) << (status.ok() ? "" : status.error().message());
    }

    // The dialog shown without blocking, for the steps that need no exec().
    void open() {
        ASSERT_TRUE(dialog.load(tempIcon, target));
        dialog.show();
    }
    HotSpotDialog::Result run(const std::function<void()>& action) {
        return WhileModal(dialog, action, [this] { return dialog.run(tempIcon, target); });
    }
    // Clicks the view point that centreOf gives for an icon pixel, so the click lands inside that
    // pixel at any zoom.
    void click(QPoint pixel) {
        QTest::mouseClick(dialog.iconView(), Qt::LeftButton, {}, dialog.iconView()->centreOf(pixel));
    }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(QLatin1String(name)); }
    QString readout(const char* name) { return dialog.findChild<QLineEdit*>(QLatin1String(name))->text(); }
};

// Lowers the largest file this process may write, so a write fails part-way
// whoever runs the test (a read-only folder does not stop root).
struct FileSizeLimit {
    rlimit old{};
    // SIGXFSZ is ignored, so writing past the limit makes the write fail with an error instead of
    // ending the test process. The old limit is kept for the destructor, which puts it back.
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit lower = old;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};

}  // namespace

TEST(HotSpotDialog, ClickWritesTheTemporaryIconAsACursorWithThatHotSpot) {
    struct Case {
        int width, height, depth;
        QPoint pixel;
        std::size_t fileBytes;  // bytes in image + 22
    };
    // For 32x32 at 1 bit the size is 22, plus a 40-byte header, plus 8 palette bytes, plus 32 rows
    // of 4 colour bytes, plus 32 rows of 4 mask bytes, which makes 326. In the last case, 20
    // pixels of 3 bytes fill a 60-byte row, and a 20-bit mask row rounds up to 4 bytes.
    const Case cases[] = {
        {32, 32, 1, {0, 0}, 326},       {32, 32, 1, {31, 31}, 326},  {16, 16, 4, {15, 0}, 318},
        {48, 48, 8, {10, 47}, 3774},    {64, 64, 24, {63, 62}, 12862}, {20, 12, 24, {19, 11}, 22 + 40 + 12 * 60 + 12 * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.depth << " bits, pixel "
                                        << c.pixel.x() << "," << c.pixel.y());
        HotSpotFixture d(c.width, c.height, c.depth);
        const HotSpotDialog::Result result = d.run([&] {
            d.click(c.pixel);
            EXPECT_EQ(d.readout("txtX"), QString::number(c.pixel.x()));
            EXPECT_EQ(d.readout("txtY"), QString::number(c.pixel.y()));
            d.button("cmdOK")->click();
        });
        EXPECT_EQ(result, HotSpotDialog::Result::Written);
        EXPECT_EQ(d.dialog.hotSpot(), (HotSpot{c.pixel.x(), c.pixel.y()}));

        // The temporary icon with type 2 and the hot spot in place of planes
        // and bit count; every other byte and the length as they were.
        const QByteArray icon = ReadAll(d.tempIcon);
        QByteArray expected = icon;
        // Bytes 10 to 13 hold x and y as little-endian 16-bit values. Every coordinate here is
        // below 256, so each high byte is 0.
        expected[2] = 2;
        expected[10] = static_cast<char>(c.pixel.x());
        expected[11] = 0;
        expected[12] = static_cast<char>(c.pixel.y());
        expected[13] = 0;
        const QByteArray cursor = ReadAll(d.target);
        EXPECT_EQ(cursor.size(), static_cast<qsizetype>(c.fileBytes));
        // Compared as hex text, so a failure prints both files byte by byte.
        EXPECT_EQ(cursor.toHex(' '), expected.toHex(' '));

        const gw::iconfile::Picture picture = Decode(cursor);
        EXPECT_EQ(picture.format, gw::iconfile::PictureFormat::Cursor);
        EXPECT_EQ(picture.hotSpot, (HotSpot{c.pixel.x(), c.pixel.y()}));
        ExpectSamePixels(picture, d.source);
    }
}

TEST(HotSpotDialog, ShowsTheLanguageTextsAndTheIconEnlarged) {
    HotSpotFixture d(16, 16, 8);
    // Set before open(), so the style sheet the dialog takes on showing can be checked.
    d.side.skin = QStringLiteral("QLabel { color: rgb(1, 2, 3); }");
    d.open();
    EXPECT_EQ(d.dialog.windowTitle(), QLatin1String("Set Cursor Hotspots"));
    for (const char* name : {"lblX", "lblY", "Label2", "Label3"}) {
        EXPECT_EQ(d.dialog.findChild<QLabel*>(QLatin1String(name))->text(), d.side.text("Form3", name)) << name;
    }
    EXPECT_EQ(d.readout("txtX"), d.side.text("Form3", "txtX"));
    EXPECT_EQ(d.button("cmdOK")->text(), d.side.text("Form3", "cmdOK"));
    EXPECT_EQ(d.dialog.styleSheet(), d.side.skin);

    IconPickView* view = d.dialog.iconView();
    EXPECT_EQ(view->iconSize(), QSize(16, 16));
    EXPECT_GT(view->zoom(), 1);
    EXPECT_EQ(view->size(), QSize(16, 16) * view->zoom());
    // Each icon pixel covers a zoom x zoom square of the view.
    const int z = view->zoom();
    EXPECT_EQ(view->pixelAt(QPointF(0, 0)), QPoint(0, 0));
    EXPECT_EQ(view->pixelAt(QPointF(z - 0.5, 2 * z)), QPoint(0, 2));
    EXPECT_EQ(view->pixelAt(QPointF(16 * z - 1, 16 * z - 1)), QPoint(15, 15));
    EXPECT_EQ(view->pixelAt(QPointF(-0.5, 3)), std::nullopt);
    EXPECT_EQ(view->pixelAt(QPointF(16 * z, 3)), std::nullopt);

    d.dialog.hide();
    // The texts are taken again on the next open(), so the title follows the new language.
    d.side.setLanguage(QStringLiteral("German"));
    d.open();
    EXPECT_EQ(d.dialog.windowTitle(), QString::fromUtf8("Cursor-Hotspot festlegen"));
}

TEST(HotSpotDialog, TransparentPixelsShowACheckerboardSoAnEmptyCursorShowsWhereItLies) {
    Image picture(4, 2, kTransparent);
    picture.setPixel(3, 1, kBlack);
    const auto bytes = gw::iconfile::WriteIconFile(picture, kTransparent, 24).value();
    const QImage shown = IconOverCheckerboard(
        Decode(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()))));
    ASSERT_EQ(shown.size(), QSize(4, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            // Only (3,1) is opaque black. The other pixels take the light check where x + y is
            // even and the dark one where it is odd, so (0,0) is light and (1,0) dark.
            const QRgb expected = x == 3 && y == 1 ? 0xFF000000 : (x + y) % 2 == 0 ? kCheckLight : kCheckDark;
            EXPECT_EQ(shown.pixel(x, y), expected) << x << "," << y;
        }
}

TEST(HotSpotDialog, ReadoutsFollowThePointerOverTheIconOnly) {
    HotSpotFixture d;
    d.open();
    IconPickView* view = d.dialog.iconView();
    QTest::mouseMove(view, view->centreOf(QPoint(3, 4)));
    EXPECT_EQ(d.readout("txtX"), QLatin1String("3"));
    EXPECT_EQ(d.readout("txtY"), QLatin1String("4"));
    // Over the dialog's own background both are emptied.
    QTest::mouseMove(&d.dialog, QPoint(2, d.dialog.height() - 2));
    EXPECT_EQ(d.readout("txtX"), QString());
    EXPECT_EQ(d.readout("txtY"), QString());
    // Moving only shows; nothing is written until a release over a pixel.
    EXPECT_FALSE(QFile::exists(d.target));
    EXPECT_FALSE(d.dialog.hotSpotSet());

    // A press on the icon released off it sets nothing.
    QTest::mousePress(view, Qt::LeftButton, {}, view->centreOf(QPoint(1, 1)));
    // Released beyond the view's right edge, where no pixel lies.
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(view->width() + 5, 2));
    EXPECT_FALSE(QFile::exists(d.target));
    EXPECT_FALSE(d.dialog.hotSpotSet());
}

TEST(HotSpotDialog, OkBeforeAnyClickAsksForAHotSpotAndStaysOpen) {
    HotSpotFixture d;
    std::optional<bool> openAfterOk;
    const HotSpotDialog::Result result = d.run([&] {
        d.button("cmdOK")->click();
        // Read straight after the first OK, before any pixel has been clicked.
        openAfterOk = d.dialog.isVisible();
        d.click(QPoint(5, 6));
        d.button("cmdOK")->click();
    });
    EXPECT_EQ(openAfterOk, true);
    // Exactly one prompt: the first OK asks, while the second, after a click, does not.
    ASSERT_EQ(d.side.prompts.asked.size(), 1);
    EXPECT_EQ(d.side.prompts.asked[0], QStringLiteral("Glyphwright|") + d.side.message(29));
    EXPECT_EQ(result, HotSpotDialog::Result::Written);
    EXPECT_EQ(d.dialog.hotSpot(), (HotSpot{5, 6}));
}

TEST(HotSpotDialog, TheLastClickDecides) {
    HotSpotFixture d;
    d.open();
    d.click(QPoint(2, 3));
    // Each click writes the cursor anew, so the file and the test area's pointer hold the second
    // spot.
    d.click(QPoint(30, 1));
    d.button("cmdOK")->click();
    EXPECT_FALSE(d.dialog.isVisible());
    EXPECT_EQ(Decode(ReadAll(d.target)).hotSpot, (HotSpot{30, 1}));
    EXPECT_EQ(d.dialog.testArea()->cursor().hotSpot(), QPoint(30, 1));
}

TEST(HotSpotDialog, CancelEndsTheSaveAndWritesNothingItself) {
    struct Way {
        const char* name;
        std::function<void(HotSpotFixture&)> cancel;
    };
    const Way ways[] = {
        {"Cancel button", [](HotSpotFixture& d) { d.button("cmdCancel")->click(); }},
        {"Escape", [](HotSpotFixture& d) { QTest::keyClick(&d.dialog, Qt::Key_Escape); }},
        {"close box", [](HotSpotFixture& d) { d.dialog.close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        HotSpotFixture d;
        {
            QFile old(d.target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            // An existing target whose bytes show whether the dialog touched it.
            old.write("the user's old cursor");
        }
        EXPECT_EQ(d.run([&] { way.cancel(d); }), HotSpotDialog::Result::Cancelled);
        EXPECT_TRUE(d.dialog.cancelled());
        EXPECT_EQ(ReadAll(d.target), QByteArray("the user's old cursor"));
        // Hidden files are counted too, so a leftover temporary or backup file would raise the
        // count.
        EXPECT_EQ(QDir(d.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // temp.ico, out.cur
    }
}

TEST(HotSpotDialog, CancelAfterAClickLeavesTheCursorItWrote) {
    HotSpotFixture d;
    EXPECT_EQ(d.run([&] {
        d.click(QPoint(7, 8));
        d.button("cmdCancel")->click();
    }),
              HotSpotDialog::Result::Cancelled);
    // Cancel ends the dialog but does not undo the cursor the click already wrote.
    EXPECT_EQ(Decode(ReadAll(d.target)).hotSpot, (HotSpot{7, 8}));
}

TEST(HotSpotDialog, AFailedWriteKeepsTheOldFileAndTheDialogUsable) {
    HotSpotFixture d;
    QFile old(d.target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the user's old cursor");
    old.close();
    d.open();
    d.click(QPoint(1, 2));  // a cursor written, then a second click that fails
    ASSERT_TRUE(d.dialog.hotSpotSet());
    // The first click's file, kept to compare against once the second write fails.
    const QByteArray written = ReadAll(d.target);
    {
        const FileSizeLimit limit(100);  // the 326-byte cursor fails part-way
        // The limit lasts only for this block, so later writes run without it.
        d.click(QPoint(9, 9));
    }
    ASSERT_EQ(d.side.prompts.errors.size(), 1);
    EXPECT_TRUE(d.side.prompts.errors[0].startsWith(QStringLiteral("Glyphwright|")));
    EXPECT_TRUE(d.side.prompts.errors[0].contains(d.target));
    EXPECT_EQ(ReadAll(d.target), written);  // the complete file of the first click
    EXPECT_EQ(QDir(d.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no half-written file
    // A failed write clears the hot spot, so OK must ask again.
    EXPECT_FALSE(d.dialog.hotSpotSet());
    EXPECT_TRUE(d.dialog.isVisible());

    // OK now asks for a hot spot again; a click that succeeds lets it close.
    d.button("cmdOK")->click();
    EXPECT_TRUE(d.dialog.isVisible());
    // This fixture had asked nothing before, so the OK above gave the first prompt.
    EXPECT_EQ(d.side.prompts.asked.size(), 1);
    d.click(QPoint(9, 9));
    d.button("cmdOK")->click();
    EXPECT_FALSE(d.dialog.isVisible());
    EXPECT_EQ(Decode(ReadAll(d.target)).hotSpot, (HotSpot{9, 9}));
}

TEST(HotSpotDialog, ATargetInAMissingFolderIsReportedAndNothingIsCreated) {
    HotSpotFixture d;
    // Changed before open(), which hands the target to load(); the folder `missing` is never made.
    d.target = d.dir.filePath(QStringLiteral("missing/out.cur"));
    d.open();
    d.click(QPoint(4, 4));
    ASSERT_EQ(d.side.prompts.errors.size(), 1);
    EXPECT_TRUE(d.side.prompts.errors[0].contains(d.target));
    EXPECT_FALSE(d.dialog.hotSpotSet());
    EXPECT_FALSE(QFile::exists(d.target));
    // The test area keeps the standard arrow, as no cursor was written.
    EXPECT_EQ(d.dialog.testArea()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(d.dialog.isVisible());
}

TEST(HotSpotDialog, AnUnreadableTemporaryIconFailsBeforeShowing) {
    struct Case {
        const char* name;
        QByteArray content;  // empty: no file at all
    };
    // A good icon whose bytes the cases are made from; each case then uses a fixture of its own.
    HotSpotFixture good;
    const QByteArray icon = ReadAll(good.tempIcon);
    QByteArray cursor = icon;
    // Byte 2 is the file's type field, 2 for a cursor; byte 4 is the image count.
    cursor[2] = 2;
    QByteArray twoImages = icon;
    twoImages[4] = 2;
    const Case cases[] = {
        {"missing", {}},
        {"truncated image", icon.left(200)},
        {"shorter than the directory", icon.left(10)},
        {"a cursor, not an icon", cursor},
        {"two images", twoImages},
        {"not an icon at all", QByteArray("GIF89a......................")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HotSpotFixture d;
        QFile::remove(d.tempIcon);
        // Empty content means the file just removed is not written again.
        if (!c.content.isEmpty()) {
            QFile file(d.tempIcon);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        bool shown = false;
        // Queued to fire only once an event loop runs: had run() entered exec(), the timer would
        // set `shown` and close the dialog.
        QTimer::singleShot(0, &d.dialog, [&] {
            shown = true;
            d.dialog.done(QDialog::Rejected);
        });
        EXPECT_EQ(d.dialog.run(d.tempIcon, d.target), HotSpotDialog::Result::Failed);
        EXPECT_FALSE(shown);  // returned without entering exec()
        QCoreApplication::processEvents();
        ASSERT_EQ(d.side.prompts.errors.size(), 1);
        EXPECT_TRUE(d.side.prompts.errors[0].contains(d.tempIcon));
        EXPECT_FALSE(QFile::exists(d.target));
    }
}

TEST(HotSpotDialog, TheTestAreaPointerIsTheCursorJustWritten) {
    HotSpotFixture d(32, 32, 24);
    d.open();
    HotSpotTestArea* area = d.dialog.testArea();
    EXPECT_EQ(area->cursor().shape(), Qt::ArrowCursor);  // no cursor written yet

    d.click(QPoint(6, 9));
    const QCursor pointer = area->cursor();
    EXPECT_EQ(pointer.shape(), Qt::BitmapCursor);
    EXPECT_EQ(pointer.hotSpot(), QPoint(6, 9));
    // Converted to ARGB32 so alpha can be read per pixel.
    const QImage image = pointer.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const Color c = d.source.pixel(x, y);
            if (c == kTransparent) {
                ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
            } else {
                // Opaque pixels must match the source colour with full alpha added.
                ASSERT_EQ(image.pixel(x, y), 0xFF000000u | gw::platform::ToQRgb(c)) << x << "," << y;
            }
        }
    }
}

TEST(HotSpotDialog, TheTestAreaDrawsBlueWhileAButtonIsHeld) {
    HotSpotFixture d;
    d.open();
    d.click(QPoint(0, 0));
    HotSpotTestArea* area = d.dialog.testArea();
    // Three points: the press, a drag with the button held, and a move after release.
    const QPoint pressed(10, 20), dragged(40, 25), after(60, 30);
    QTest::mousePress(area, Qt::LeftButton, {}, pressed);
    EXPECT_TRUE(area->testDrawing());
    QTest::mouseMove(area, dragged);
    QTest::mouseRelease(area, Qt::LeftButton, {}, dragged);
    EXPECT_FALSE(area->testDrawing());
    // A move without a button draws nothing, even where such moves are delivered.
    area->setMouseTracking(true);
    QTest::mouseMove(area, after);

    const QImage& drawing = area->drawing();
    int blue = 0;
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const QRgb p = drawing.pixel(x, y);
            if (p == HotSpotTestArea::kInk) {
                ++blue;
            } else {
                ASSERT_EQ(p, 0xFFFFFFFFu) << x << "," << y;
            }
        }
    }
    // Exactly two pixels are inked, the press and the one drag point, so nothing is drawn between
    // them or at `after`; every other pixel is white.
    EXPECT_EQ(blue, 2);
    EXPECT_EQ(drawing.pixel(pressed), HotSpotTestArea::kInk);
    EXPECT_EQ(drawing.pixel(dragged), HotSpotTestArea::kInk);
    EXPECT_EQ(drawing.pixel(after), 0xFFFFFFFFu);

    // A new cursor save starts from a white test area and the standard pointer.
    ASSERT_TRUE(d.dialog.load(d.tempIcon, d.target));
    EXPECT_EQ(area->drawing().pixel(pressed), 0xFFFFFFFFu);
    EXPECT_EQ(area->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(d.dialog.hotSpotSet());
}

// Needs no dialog: writing twice must leave only the second, larger icon, and a refused depth must
// leave no file.
TEST(WriteTempIcon, ReplacesTheOldIconAndLeavesNoneOnError) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("temp.ico"));
    ASSERT_TRUE(WriteTempIcon(Pattern(16, 16), kTransparent, 4, path).ok());
    ASSERT_TRUE(WriteTempIcon(Pattern(32, 32), kTransparent, 8, path).ok());
    // A 32x32 icon at 8 bits is 22, plus 40, plus 256 palette entries of 4 bytes, plus 32 rows of
    // 32 bytes, plus 32 mask rows of 4 bytes, which makes 2238.
    EXPECT_EQ(ReadAll(path).size(), 2238);
    ExpectSamePixels(Decode(ReadAll(path)), Pattern(32, 32));

    // 3 bits is no icon depth, so the write fails and the 8-bit file written before is gone too.
    EXPECT_FALSE(WriteTempIcon(Pattern(32, 32), kTransparent, 3, path).ok());
    EXPECT_FALSE(QFile::exists(path));
}
