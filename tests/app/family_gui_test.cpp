// An icon or cursor file of several images opens whole: the grid edits the
// size it shows first, and Save writes every image back, the untouched ones
// as the very bytes they were read from.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>

#include "anicursor/xcursor_writer.h"
#include "app/AniWriterDialog.h"
#include "app/FamilyStrip.h"
#include <QLineEdit>
#include "core/file_read.h"
#include "core/file_test_support.h"
#include "fake_prompts.h"
#include "iconfile/read_icon_family.h"
#include "iconfile/write_icon_family.h"
#include "tools/text_picture.h"

using gw::core::FamilyImage;
using gw::core::FamilyKind;
using gw::core::IconFamily;
using gw::core::StoredForm;

namespace {

// A side x side image of one straight-RGBA pixel value, with a hot spot.
FamilyImage SolidImage(int side, gw::core::FamilyPixel pixel, StoredForm form) {
    // Every pixel gets the same value, so any pixel read back shows how the image was stored. The
    // hot spot is derived from the side, so each size gets its own: 16 gives (4, 8) and 48 gives
    // (12, 24).
    FamilyImage image = gw::core::EmptyFamilyImage(side, side, form);
    image.pixels.assign(image.pixels.size(), pixel);
    image.hotSpot = {side / 4, side / 2};
    return image;
}

// The file of a family of four: 16 pixels at 8 bits, 32 at 32 bits with half
// alpha, 48 and 256 as PNG.
gw::iconfile::Bytes FourSizesFile(FamilyKind kind) {
    // The images are appended smallest first, so index 2 is the 48-pixel image the tests expect
    // the grid to show. Indices 0 to 3 match the rows of the family strip.
    IconFamily family(kind);
    family.append(SolidImage(16, 0xFF0000FFu, StoredForm::Bits8));
    family.append(SolidImage(32, 0x8000FF00u, StoredForm::Bits32));
    family.append(SolidImage(48, 0xC0102030u, StoredForm::Png));
    family.append(SolidImage(256, 0xFF405060u, StoredForm::Png));
    return gw::iconfile::WriteIconFamily(family, gw::testing::kClear).value();
}

// Reads the file and parses it as one family. The tests use it on files they expect to be whole,
// including the "before" copy taken straight after writing.
IconFamily ReadFamily(const QString& path) {
    return gw::iconfile::ReadIconFamily(gw::core::ReadWholeFile(path.toStdString()).value()).value();
}

// The members are destroyed in reverse order. The Editor therefore marks its session saved and
// closes its window before the temporary folder and its files are removed.
struct FamilyGuiTest : ::testing::Test {
    QTemporaryDir dir;
    Editor e;
    QString file(const char* name) { return dir.filePath(QLatin1String(name)); }
    // Returns the path it wrote, so a test can pass the call straight to openFile.
    QString write(const char* name, const gw::iconfile::Bytes& bytes) {
        gw::core::test::WriteFile(file(name).toStdString(), bytes);
        return file(name);
    }
    // Writes to the document directly, then finishEdit turns the change into an edit the window
    // counts as modified. (5, 5) lies inside every size of the family.
    void paintRedDot() {
        e.document().image().setPixel(5, 5, gw::testing::kRed);
        e->session().finishEdit();
    }
};

}  // namespace

// Both kinds run on one window, so the cursor file is opened over the icon left from the first
// round. The "before" family comes from the file itself, so its original bytes are exactly what
// was written.
TEST_F(FamilyGuiTest, OpenKeepsEveryImageAndSaveWritesTheUntouchedOnesByteForByte) {
    for (const FamilyKind kind : {FamilyKind::Icon, FamilyKind::Cursor}) {
        const bool cursor = kind == FamilyKind::Cursor;
        const QString path = write(cursor ? "four.cur" : "four.ico", FourSizesFile(kind));
        const IconFamily before = ReadFamily(path);
        ASSERT_TRUE(e->fileCommands().openFile(path));
        // The largest image the grid can edit is shown; nothing is changed yet.
        EXPECT_EQ(e->document().family().size(), 4u);
        // Index 2 is the 48-pixel image, not the last and largest one (256).
        EXPECT_EQ(e->document().currentIndex(), 2u);
        EXPECT_EQ(e->document().geometry().iconWidth, 48);
        EXPECT_FALSE(e->document().modified());
        // Unlike a single-image cursor, which is given an .ico name when opened, a family opened
        // from a .cur file keeps its path.
        EXPECT_EQ(e->fileCommands().currentPath(), path) << "a cursor keeps its own name";

        paintRedDot();
        // Cleared so that only prompts raised by this save count; a plain Save of a family must
        // ask nothing.
        e.prompts.asked.clear();
        ASSERT_TRUE(e->fileCommands().save());
        EXPECT_TRUE(e.prompts.asked.isEmpty()) << e.prompts.asked.join('\n').toStdString();
        EXPECT_FALSE(e->document().modified());

        const IconFamily after = ReadFamily(path);
        ASSERT_EQ(after.size(), 4u);
        EXPECT_EQ(after.kind(), kind);
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after.image(i).form, before.image(i).form) << i;
            EXPECT_EQ(after.image(i).hotSpot, before.image(i).hotSpot) << i;
            // Image 2 was repainted and is checked pixel by pixel below. Every other image must
            // come back with the original bytes it was read from.
            if (i == 2) continue;
            EXPECT_EQ(after.image(i).original->bytes, before.image(i).original->bytes) << "image " << i;
        }
        // The edited image differs in the painted pixel only, and keeps its alpha elsewhere.
        const FamilyImage& edited = after.image(2);
        EXPECT_EQ(edited.at(5, 5), gw::core::OpaquePixel(gw::testing::kRed));
        auto expected = before.image(2).pixels;
        // Pixels are stored row by row, so (5, 5) in a 48-wide image is index 5 * 48 + 5 = 245.
        expected[5 * 48 + 5] = edited.at(5, 5);
        EXPECT_EQ(edited.pixels, expected);
    }
}

// A single image read from an .ico file is treated as a plain picture: savesWholeFamily stays
// false.
TEST_F(FamilyGuiTest, AOneImageFileOpensAsTheOnePictureItAlwaysWas) {
    IconFamily one(FamilyKind::Icon);
    one.append(SolidImage(32, 0xFF0000FFu, StoredForm::Bits8));
    ASSERT_TRUE(e->fileCommands().openFile(write("one.ico", gw::iconfile::WriteIconFamily(one, 0xC5C5C5).value())));
    EXPECT_FALSE(e->document().savesWholeFamily());
    // Opened on top of it, a family leaves it one undo step away, as it was.
    ASSERT_TRUE(e->fileCommands().openFile(write("four.ico", FourSizesFile(FamilyKind::Icon))));
    EXPECT_TRUE(e->document().savesWholeFamily());
    // Opening the family is one undo step. Undoing it restores the one-picture document, including
    // its 32-pixel grid.
    ASSERT_TRUE(e->session().undo());
    EXPECT_FALSE(e->document().savesWholeFamily());
    EXPECT_EQ(e->document().geometry().iconWidth, 32);
}

// Filter indices here are 1-based. Index 4 is the PNG filter, the one the other tests find at
// lastFilters.value(3), and index 2 is the bitmap filter.
TEST_F(FamilyGuiTest, SavingAFamilyAsOnePictureSaysWhatIsLeftOut) {
    ASSERT_TRUE(e->fileCommands().openFile(write("four.ico", FourSizesFile(FamilyKind::Icon))));
    struct Case {
        const char* name;
        int filterIndex;
        gw::platform::Answer answer;
        bool written;
    };
    const Case cases[] = {{"a.png", 4, gw::platform::Answer::Yes, true},
                          {"b.bmp", 2, gw::platform::Answer::Yes, true},
                          {"c.png", 4, gw::platform::Answer::Cancel, false}};
    for (const Case& c : cases) {
        e.prompts.asked.clear();
        // Each case queues exactly one file answer and one prompt answer. The Cancel case must end
        // saveAs without writing anything.
        e.prompts.files = {{file(c.name), c.filterIndex}};
        e.prompts.answers = {c.answer};
        EXPECT_EQ(e->fileCommands().saveAs(), c.written) << c.name;
        // Exactly one question is asked. It names the 48 × 48 image being written and lists the
        // others with their depths. The PNG-stored 256 image is listed as 32.
        ASSERT_EQ(e.prompts.asked.size(), 1) << c.name;
        const QString& question = e.prompts.asked.front();
        EXPECT_TRUE(question.contains(QStringLiteral("48 × 48"))) << question.toStdString();
        for (const char* other : {"16 × 16 (8)", "32 × 32 (32)", "256 × 256 (32)"})
            EXPECT_TRUE(question.contains(QString::fromUtf8(other))) << other << " in " << question.toStdString();
        // Whether the file exists follows the answer: Yes writes it, Cancel does not.
        EXPECT_EQ(QFile::exists(file(c.name)), c.written) << c.name;
        // Whatever was written, the document keeps all of its images.
        EXPECT_EQ(e->document().family().size(), 4u) << c.name;
    }
}

TEST_F(FamilyGuiTest, SaveAsAnIconOrCursorFileWritesTheWholeFamilyWithoutAskingForADepth) {
    ASSERT_TRUE(e->fileCommands().openFile(write("four.cur", FourSizesFile(FamilyKind::Cursor))));
    const IconFamily before = ReadFamily(file("four.cur"));
    // Filter 1 with a typed .ico name. The family is written as an icon family, with no depth
    // dialog, even though it was read as a cursor.
    e.prompts.files = {{file("copy.ico"), 1}};
    e.prompts.asked.clear();
    ASSERT_TRUE(e->fileCommands().saveAs());
    EXPECT_TRUE(e.prompts.asked.isEmpty()) << e.prompts.asked.join('\n').toStdString();
    const IconFamily copy = ReadFamily(file("copy.ico"));
    EXPECT_EQ(copy.kind(), FamilyKind::Icon);
    ASSERT_EQ(copy.size(), 4u);
    // The pixels of every image must survive the change of kind, not only the one the grid shows.
    for (std::size_t i = 0; i < copy.size(); ++i) EXPECT_EQ(copy.image(i).pixels, before.image(i).pixels) << i;
    EXPECT_EQ(e->fileCommands().currentPath(), file("copy.ico"));
}

TEST_F(FamilyGuiTest, ALinuxPointerOpensAsACursorOfEverySizeAndIsSavedBesideIt) {
    using gw::anicursor::PointerImage;
    // A still pointer image is an XcursorImage with a delay of 0.
    const auto still = [](int side, std::uint32_t argb, gw::iconfile::HotSpot spot) {
        return gw::anicursor::XcursorImage{
            PointerImage{side, side, spot, std::vector<std::uint32_t>(static_cast<std::size_t>(side * side), argb)}, 0};
    };
    const gw::anicursor::XcursorImage images[] = {still(24, 0xFF00FF00u, {2, 3}), still(48, 0x80800000u, {6, 7}),
                                                  still(96, 0xFF0000FFu, {12, 14})};
    // No extension: a dropped pointer is told by its content, not taken for a program.
    const QString pointer = write("left_ptr", gw::anicursor::EncodeXcursor(images).value());
    e->fileCommands().drop(pointer);
    // An empty extract request shows the drop was not passed on as a program, the way tool.exe is
    // in the other test.
    EXPECT_TRUE(e->fileCommands().lastExtractRequest().isEmpty());
    ASSERT_EQ(e->document().family().size(), 3u);
    EXPECT_EQ(e->document().family().kind(), FamilyKind::Cursor);
    EXPECT_EQ(e->document().geometry().iconWidth, 48);
    // The current path is the pointer's path with .cur appended, so Save writes beside the pointer
    // and leaves it as it was.
    EXPECT_EQ(e->fileCommands().currentPath(), file("left_ptr.cur"));

    ASSERT_TRUE(e->fileCommands().save());
    const IconFamily saved = ReadFamily(file("left_ptr.cur"));
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved.kind(), FamilyKind::Cursor);
    EXPECT_EQ(saved.image(1).hotSpot, (gw::core::FamilyHotSpot{6, 7}));
    // The pointer's ARGB 0x80800000 (half-covered dark red) as straight RGBA.
    EXPECT_EQ(saved.image(1).at(0, 0), (0x80u << 24) | gw::core::Rgb(0x80, 0, 0));
    EXPECT_EQ(saved.image(2).width, 96);
    EXPECT_EQ(gw::core::ReadWholeFile(pointer.toStdString()).value(), gw::anicursor::EncodeXcursor(images).value())
        << "the pointer itself is left as it was";
}

TEST_F(FamilyGuiTest, AnAnimatedLinuxPointerOffersItsFramesToTheAnimatedCursorWriter) {
    using gw::anicursor::PointerImage;
    // Every frame is 32 × 32 with hot spot (4, 5). Only the colour and the delay vary: 100, 100
    // and 250 ms.
    const auto step = [](std::uint32_t argb, std::uint32_t delayMs) {
        return gw::anicursor::XcursorImage{
            PointerImage{32, 32, {4, 5}, std::vector<std::uint32_t>(32 * 32, argb)}, delayMs};
    };
    const gw::anicursor::XcursorImage images[] = {step(0xFF00FF00u, 100), step(0x80FF0000u, 100), step(0xFF0000FFu, 250)};
    const QString pointer = write("wait", gw::anicursor::EncodeXcursor(images).value());

    // No: the pointer stays open as a cursor, nothing else happens.
    e.prompts.answers = {gw::platform::Answer::No};
    ASSERT_TRUE(e->fileCommands().openFile(pointer));
    // The question is checked only after processEvents has run, so the offer may arrive through
    // the event loop.
    QCoreApplication::processEvents();
    ASSERT_EQ(e.prompts.asked.size(), 1);
    // The message reports the first frame's delay (100 ms), not the last frame's 250.
    EXPECT_TRUE(e.prompts.asked.front().contains(QStringLiteral("3 frames of 32 × 32 pixels"))) << e.prompts.asked.front().toStdString();
    EXPECT_TRUE(e.prompts.asked.front().contains(QLatin1String("each for 100 ms")));

    // Yes: the writer opens with the three frames and their interval.
    e.prompts.answers = {gw::platform::Answer::Yes};
    std::vector<std::string> frames;
    QString interval;
    QString firstFrame;
    // The handler is armed before the open, because the writer's exec() blocks the call. It copies
    // what it needs out of the dialog and then rejects, so openFile can return. A dialog of any
    // other type is also rejected, but frames stays empty and the wait below fails after 10 s.
    OnNextModal([&](QDialog* dialog) {
        auto* writer = qobject_cast<AniWriterDialog*>(dialog);
        if (writer != nullptr) {
            frames = writer->frames().names();
            interval = writer->intervalBox()->text();
            // The first frame's file is found by joining its folder and name, then read back to
            // check that it was written as a cursor with the pointer's hot spot.
            firstFrame = QString::fromStdString(writer->frames().folders().at(0) + "/" + frames.at(0));
        }
        dialog->reject();
    });
    ASSERT_TRUE(e->fileCommands().openFile(pointer));
    QTRY_VERIFY_WITH_TIMEOUT(!frames.empty(), 10000);
    EXPECT_EQ(frames, (std::vector<std::string>{"frame-01.cur", "frame-02.cur", "frame-03.cur"}));
    EXPECT_EQ(interval, QStringLiteral("100"));
    const IconFamily first = ReadFamily(firstFrame);
    EXPECT_EQ(first.kind(), FamilyKind::Cursor);
    EXPECT_EQ(first.image(0).hotSpot, (gw::core::FamilyHotSpot{4, 5}));
}

TEST_F(FamilyGuiTest, TheStripShowsEveryImageAndAClickChoosesTheOneTheGridEdits) {
    QListWidget* strip = e->familyStrip().list();
    // A fresh one-image document hides the strip. Opening a family shows it with one row per
    // image.
    EXPECT_TRUE(strip->isHidden()) << "a new one-image document shows no strip";
    ASSERT_TRUE(e->fileCommands().openFile(write("four.ico", FourSizesFile(FamilyKind::Icon))));
    ASSERT_FALSE(strip->isHidden());
    ASSERT_EQ(strip->count(), 4);
    EXPECT_EQ(strip->currentRow(), 2);
    EXPECT_EQ(strip->item(1)->text(), QStringLiteral("32 × 32\n32 bits"));
    EXPECT_EQ(strip->item(3)->text(), QStringLiteral("256 × 256\nPNG"));
    // Clicks the centre of the row's visual rectangle on the viewport, then runs events so the
    // selection reaches the document.
    const auto click = [&](int row) {
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->visualItemRect(strip->item(row)).center());
        QCoreApplication::processEvents();
    };
    // The undo count is recorded so the clicks below can be shown to push no undo step and leave
    // the file unmodified.
    const std::size_t steps = e->document().history().undoCount();
    click(0);
    EXPECT_EQ(e->document().currentIndex(), 0u);
    EXPECT_EQ(e->document().geometry().iconWidth, 16);
    EXPECT_EQ(e->document().history().undoCount(), steps) << "choosing is no change of the file";
    EXPECT_FALSE(e->document().modified());
    // The 256-pixel image is edited on the zoomed grid.
    click(3);
    EXPECT_EQ(e->document().currentIndex(), 3u);
    EXPECT_EQ(e->document().geometry().iconWidth, 256);
    EXPECT_EQ(strip->currentRow(), 3);
    click(0);
    EXPECT_EQ(e->document().currentIndex(), 0u);

    // The context menu adds a size made from the current image: one undo step.
    QMenu* menu = e->familyStrip().menuFor(0);
    QMenu* add = menu->actions().front()->menu();
    ASSERT_NE(add, nullptr);
    add->actions().at(1)->trigger();  // 24 x 24
    EXPECT_EQ(strip->count(), 5);
    EXPECT_EQ(e->document().geometry().iconWidth, 24);
    EXPECT_TRUE(e->document().modified());
    // Adding a size is one undo step; undoing it brings back the four rows and the unmodified
    // state.
    ASSERT_TRUE(e->session().undo());
    EXPECT_EQ(strip->count(), 4);
    EXPECT_FALSE(e->document().modified());
}
