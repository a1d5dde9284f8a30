/*
 * Drives `EditSession` over a single-image `Document` and checks its results through the image,
 * the grid geometry, the history's undo count, the modified mark and the bit flags each listener
 * notice carries. Effects, resizes, undo and redo, New, opening a picture and showing a saved one
 * are checked as whole steps. The tool settings, pointer results, colour choice and `Selection`
 * are checked as the session applies them, including filters within a selection, pasting, and
 * resizing under a floating picture. The `save_steps` helpers are tested on their own: the format
 * from a path, Save As targets, the stored icon depth, and when writing loses colours.
 */
#include "tools/edit_session.h"

#include <gtest/gtest.h>

#include <vector>

#include "effects/filters.h"
#include "effects/transforms.h"
#include "tools/save_steps.h"
#include "tools/memory_clipboard.h"
#include "tools/text_picture.h"

namespace gw::tools {
namespace {

using gw::testing::kBlue;
using gw::testing::kClear;
using gw::testing::kPrimaryLegend;
using gw::testing::kRed;

// An icon picture without transparent pixels.
iconfile::Picture Opaque(const core::Image& image) {
    iconfile::Picture p;
    p.image = image;
    // A mask value of 0 keeps a pixel opaque. Tests set single entries to 1 to make that pixel
    // transparent.
    p.mask.assign(static_cast<std::size_t>(image.width() * image.height()), 0);
    p.format = iconfile::PictureFormat::Icon;
    return p;
}

// A session over a 32 x 32 document as the editor starts it: one snapshot,
// nothing modified; every notice is recorded.
struct SessionTest : ::testing::Test {
    core::Document doc;
    EditSession session{doc};
    std::vector<unsigned> notices;

    // One snapshot is pushed at start, so `steps()` is 1 before a test does anything. The listener
    // comes after, so the push itself is not recorded.
    SessionTest() {
        session.pushUndo();
        session.addListener([this](unsigned changes) { notices.push_back(changes); });
    }
    std::size_t steps() const { return doc.history().undoCount(); }
};

// The set pixel plus a push makes 2 steps. Each transform adds the third, and its undo drops it
// again, so every round checks for 3.
TEST_F(SessionTest, EveryEffectIsOneUndoStepThatMarksTheImage) {
    doc.image().setPixel(0, 0, kRed);
    session.pushUndo();
    const core::Image start = doc.image();
    const std::vector<EditSession::Transform> transforms = {&effects::FlipHorizontal, &effects::FlipVertical,
                                                            &effects::RotatePlus90, &effects::ShiftLeft};
    for (const auto transform : transforms) {
        // Marking saved before each transform makes each one set the mark anew, so its single
        // notice must also carry `kModifiedChanged`.
        session.markSaved();
        notices.clear();
        session.transform(transform);
        EXPECT_EQ(steps(), 3u);
        EXPECT_TRUE(doc.modified());
        ASSERT_EQ(notices.size(), 1u) << "one notice per step";
        EXPECT_EQ(notices[0], kImageChanged | kHistoryChanged | kModifiedChanged);
        ASSERT_TRUE(session.undo());
        EXPECT_EQ(doc.image(), start);
    }
    session.filter(&effects::Inverse);
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(doc.image().pixel(0, 0), core::Rgb(0, 255, 255));
    EXPECT_EQ(doc.image().pixel(1, 1), kClear) << "the transparent colour stays";
    // The filter is one step on top of the two from before the loop.
    EXPECT_EQ(steps(), 3u);
}

// A 4 x 2 picture turns into 2 x 4, and undo brings back both the size and the rows.
TEST_F(SessionTest, AQuarterTurnOfANonSquareImageSwapsItsSize) {
    doc.setPicture(gw::testing::FromText({"rr..", "...."}, kPrimaryLegend));
    session.pushUndo();
    session.transform(&effects::RotatePlus90);
    EXPECT_EQ(doc.geometry().iconWidth, 2);
    EXPECT_EQ(doc.geometry().iconHeight, 4);
    session.undo();
    EXPECT_EQ(doc.geometry().iconWidth, 4);
    EXPECT_EQ(gw::testing::ToText(doc.image(), kPrimaryLegend), (std::vector<std::string>{"rr..", "...."}));
}

TEST_F(SessionTest, ResizeRescalesAndCanBeUndone) {
    doc.image().setPixel(31, 30, kBlue);  // the pixel nearest to the middle of (15, 7) after halving
    // Halving the 32 x 32 icon to 16 x 8 must carry the pixel at (31, 30) over to (15, 7).
    session.resize(16, 8);
    EXPECT_EQ(doc.image().width(), 16);
    EXPECT_EQ(doc.geometry().cellHeight, 40);
    EXPECT_EQ(doc.image().pixel(15, 7), kBlue);
    EXPECT_TRUE(doc.modified());
    session.undo();
    EXPECT_EQ(doc.geometry().iconWidth, 32);
}

// Before New, the document has a 48 x 24 size, red pixels, blue as transparent colour, a path, the
// Line tool, two steps and the mark. New keeps only the size.
TEST_F(SessionTest, NewKeepsTheSizeAndStartsAfresh) {
    doc.resizeTo(48, 24);
    doc.image().fill(kRed);
    doc.setTransparentColor(kBlue);
    session.setCurrentPath("/icons/a.ico");
    session.tools().select(Tool::Line);
    session.pushUndo();
    session.markModified();
    notices.clear();
    session.newImage();
    // The fresh image is filled with the transparent colour, not with the old pixels.
    EXPECT_EQ(doc.image(), core::Image(48, 24, kBlue));
    EXPECT_EQ(doc.gridBackground(), kBlue);
    EXPECT_EQ(steps(), 1u);
    EXPECT_FALSE(doc.history().canUndo());
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(session.currentPath(), "");
    EXPECT_EQ(session.tools().tool(), Tool::Pencil);
    // All the changes of New come in one notice.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0],
              kImageChanged | kHistoryChanged | kPathChanged | kColorsChanged | kToolChanged | kModifiedChanged);
}

// Positions 0 and 3 of the mask are transparent, so both show the transparent colour blue whatever
// their colour bits held. The ".." row is unchanged.
TEST_F(SessionTest, OpeningAPictureReplacesTheImageOnTopOfTheHistory) {
    iconfile::Picture picture = Opaque(gw::testing::FromText({"rb", "br", ".."}, kPrimaryLegend));
    picture.mask[0] = 1;  // transparent with black colour bits: shows the transparent colour
    picture.image.setPixel(0, 0, 0);
    picture.mask[3] = 1;  // masked over red colour bits: transparent all the same
    doc.setTransparentColor(kBlue);
    session.markModified();
    session.openPicture(picture, "/pics/photo.bmp");
    EXPECT_EQ(gw::testing::ToText(doc.image(), kPrimaryLegend), (std::vector<std::string>{"bb", "bb", ".."}));
    EXPECT_EQ(doc.geometry().iconHeight, 3);
    // The opened bitmap's path takes the `.ico` extension.
    EXPECT_EQ(session.currentPath(), "/pics/photo.ico");
    EXPECT_EQ(session.tools().tool(), Tool::Pencil);
    // By default the picture is pushed on top of the fixture's snapshot, giving 2 steps, and the
    // mark is cleared.
    EXPECT_EQ(steps(), 2u);
    EXPECT_FALSE(doc.modified());
    // The Open command's start: the picture is the only step.
    session.openPicture(picture, "/pics/other.bmp", HistoryStart::Fresh);
    EXPECT_EQ(steps(), 1u);
    EXPECT_FALSE(doc.history().canRedo());
}

// An undo or redo that changes the image marks it even right after a save. A refused one sends
// nothing and keeps the mark as it was.
TEST_F(SessionTest, UndoAndRedoMarkTheImageWheneverTheyChangeIt) {
    doc.image().setPixel(0, 0, kRed);
    session.finishEdit();
    session.markSaved();  // as after a save
    notices.clear();
    ASSERT_TRUE(session.undo());
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(notices, std::vector<unsigned>{kImageChanged | kHistoryChanged | kModifiedChanged});
    session.markSaved();
    ASSERT_TRUE(session.redo());
    EXPECT_TRUE(doc.modified());
    session.markSaved();
    EXPECT_FALSE(session.redo()) << "nothing to redo";
    EXPECT_FALSE(doc.modified()) << "a refused step changes nothing";
    // Only the fixture's base snapshot is left, so a second undo is refused.
    ASSERT_TRUE(session.undo());
    EXPECT_FALSE(session.undo());
    session.markSaved();
    EXPECT_FALSE(session.undo());
    EXPECT_FALSE(doc.modified());
}

// The 64 x 64 picture is bigger than the 32 x 32 icon, so the callback is asked. A false answer
// leaves the image alone. A true answer shrinks the picture to 32 x 32.
TEST_F(SessionTest, ASavedFileLargerThanTheIconShrinksOnlyWhenAllowed) {
    const iconfile::Picture big = Opaque(core::Image(64, 64, kRed));
    const core::Image before = doc.image();
    EXPECT_FALSE(session.showSaved(big, [] { return false; }));
    EXPECT_EQ(doc.image(), before);
    EXPECT_TRUE(session.showSaved(big, [] { return true; }));
    EXPECT_EQ(doc.image(), core::Image(32, 32, kRed));
    EXPECT_EQ(steps(), 1u) << "reading back is no edit";
    int asked = 0;
    EXPECT_TRUE(session.showSaved(Opaque(core::Image(32, 32, kBlue)), [&] { return ++asked > 0; }));
    EXPECT_EQ(asked, 0) << "a picture of the icon's size needs no question";
}

// A stroke result with `pushUndo` adds a step. The first one also sets the mark, so only it
// carries `kModifiedChanged`.
TEST_F(SessionTest, PointerResultsFinishStrokesButNotTextPresses) {
    PointerResult stroke;
    stroke.imageModified = stroke.pushUndo = stroke.repaintAll = true;
    session.applyPointerResult(stroke);
    EXPECT_EQ(steps(), 2u);
    EXPECT_EQ(notices.back(), kImageChanged | kHistoryChanged | kModifiedChanged);
    session.applyPointerResult(stroke);
    EXPECT_EQ(notices.back(), kImageChanged | kHistoryChanged) << "the mark was set already";
    PointerResult text = stroke;
    text.text = TextRequest{};
    // Even with `pushUndo` set, a result carrying a text request adds no step.
    session.applyPointerResult(text);
    EXPECT_EQ(steps(), 3u) << "the text tool takes its snapshot after its dialog";
    // A colour pick touches only the colours.
    PointerResult picked;
    picked.picked = ColorBox::Left;
    notices.clear();
    session.applyPointerResult(picked);
    EXPECT_EQ(notices, std::vector<unsigned>{kColorsChanged});
}

// With the Eraser chosen, picking the document's transparent colour (`kClear`, as the Inverse
// check above shows) for the left button gives a different left colour. It also switches both the
// tool box and the pointer to the Pencil.
TEST_F(SessionTest, MoreColorsAvoidsTheTransparentColourAndStopsTheEraser) {
    session.tools().select(Tool::Eraser);
    notices.clear();
    session.tools().chooseDrawingColor(kLeftButton, kClear, doc.transparentColor());
    EXPECT_EQ(session.tools().settings().leftColor, core::Rgb(196, 196, 196));
    EXPECT_EQ(session.tools().tool(), Tool::Pencil);
    EXPECT_EQ(session.tools().pointer().tool(), Tool::Pencil);
    EXPECT_EQ(notices, std::vector<unsigned>{kColorsChanged}) << "the tool marker stays where it was";
    // Button value 0 sets the right colour.
    session.tools().chooseDrawingColor(0, kRed, doc.transparentColor());  // from the keyboard: the right colour
    EXPECT_EQ(session.tools().settings().rightColor, kRed);
}

// The new transparent colour reaches the tool settings. Existing pixels keep their colours, and
// only a colours notice is sent.
TEST_F(SessionTest, ToolsPaintWithTheDocumentsTransparentColour) {
    session.setTransparentColor(kBlue);
    EXPECT_EQ(session.tools().settings().transparentColor, kBlue);
    EXPECT_EQ(doc.image().pixel(0, 0), kClear) << "pixels keep their colour";
    EXPECT_EQ(notices, std::vector<unsigned>{kColorsChanged});
}


// A drag on the 32 x 32 grid (10 units a cell) from cell (x0, y0) to cell (x1, y1).
void DragCells(EditSession& session, int x0, int y0, int x1, int y1) {
    // Press, move and release at cell centres (cell * 10 + 5). Each result is applied the way the
    // editor would, so the session sees a real drag.
    PointerController& pointer = session.tools().pointer();
    session.applyPointerResult(pointer.press({kLeftButton, x0 * 10.0 + 5, y0 * 10.0 + 5}));
    session.applyPointerResult(pointer.move({kLeftButton, x1 * 10.0 + 5, y1 * 10.0 + 5}));
    session.applyPointerResult(pointer.release({kLeftButton, x1 * 10.0 + 5, y1 * 10.0 + 5}));
}

// The Region drag from cell (2, 2) to (5, 4) selects those cells inclusively. The filter must
// invert just them, and the cells at (6, 4) and (5, 5) stay red.
TEST_F(SessionTest, FiltersWorkOnTheSelectionAndTransformsCancelIt) {
    Selection& selection = session.tools().selection();
    doc.image().fill(kRed);
    session.tools().select(Tool::Region);
    EXPECT_TRUE(selection.crawling());
    DragCells(session, 2, 2, 5, 4);
    ASSERT_TRUE(selection.hasSelection());
    EXPECT_TRUE(notices.back() & kSelectionChanged);

    notices.clear();
    session.filter(&effects::Inverse);
    EXPECT_EQ(doc.image().pixel(2, 2), core::Rgb(0, 255, 255));
    EXPECT_EQ(doc.image().pixel(5, 4), core::Rgb(0, 255, 255));
    EXPECT_EQ(doc.image().pixel(6, 4), kRed);
    EXPECT_EQ(doc.image().pixel(5, 5), kRed);
    EXPECT_TRUE(selection.frameVisible()) << "the frame stays for the next filter";
    EXPECT_FALSE(selection.liftedCopyVisible());
    EXPECT_EQ(notices, (std::vector<unsigned>{kImageChanged | kHistoryChanged | kSelectionChanged | kModifiedChanged}));

    notices.clear();
    // A transform works on the whole image and drops the selection frame. The mark was set by the
    // filter already, so no `kModifiedChanged` comes.
    session.transform(&effects::ShiftRight);
    EXPECT_FALSE(selection.frameVisible());
    EXPECT_TRUE(selection.crawling()) << "the Region tool stays";
    EXPECT_EQ(doc.image().pixel(3, 2), core::Rgb(0, 255, 255)) << "the whole image moved";
    EXPECT_EQ(notices, (std::vector<unsigned>{kImageChanged | kHistoryChanged | kSelectionChanged}));
}

// Pasting while the Pencil is chosen switches to the Region tool with a floating picture and marks
// the document, all in one notice.
TEST_F(SessionTest, APastedPictureFloatsWithTheRegionToolUntilAnotherToolDiscardsIt) {
    Selection& selection = session.tools().selection();
    gw::testing::MemoryClipboard clipboard;
    clipboard.held = core::Image(2, 2, kBlue);
    session.tools().select(Tool::Pencil);
    notices.clear();
    session.applyPointerResult(selection.paste(clipboard, kClear, nullptr));
    ASSERT_TRUE(selection.floating());
    EXPECT_EQ(session.tools().tool(), Tool::Region);
    EXPECT_TRUE(session.tools().selection().floatingActive());
    EXPECT_TRUE(doc.modified());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0] & (kToolChanged | kSelectionChanged), kToolChanged | kSelectionChanged);

    notices.clear();
    // Choosing another tool discards the floating picture unpasted, so the image stays all clear.
    session.tools().select(Tool::Line);
    EXPECT_FALSE(selection.floating());
    EXPECT_FALSE(session.tools().selection().floatingActive());
    EXPECT_EQ(doc.image(), core::Image(32, 32, kClear));
    EXPECT_EQ(notices, (std::vector<unsigned>{kToolChanged | kSelectionChanged | kImageChanged}))
        << "the grid is redrawn at once";

    // New and Open choose the pencil, which ends a selection too.
    session.applyPointerResult(selection.selectAll());
    ASSERT_TRUE(selection.hasSelection());
    session.openPicture(Opaque(core::Image(16, 16, kRed)), "/a/b.bmp");
    EXPECT_FALSE(selection.frameVisible());
    EXPECT_FALSE(selection.crawling());
}

// Each round resets the document to a clear 32 x 32 image, pastes a blue square, and drags it from
// cell (0, 0) to `startCell`. A resize must then keep it inside: a 4-wide picture at 20 moves to
// 16 - 4 = 12 in a 16-pixel image. An 8-wide picture is cut to 4 in a 4 x 4 image.
TEST_F(SessionTest, AFloatingPictureStaysWithinTheImageAcrossAnIconSizeChange) {
    struct Case {
        const char* what;
        int pictureSize;    // a square picture of kBlue
        int startCell;      // dragged to (startCell, startCell) of the 32 x 32 grid
        int newWidth, newHeight;
        int width, height;  // what floats afterwards
        int cellX, cellY;   // and where
    };
    const Case cases[] = {
        {"kept where it fits", 2, 5, 64, 64, 2, 2, 5, 5},
        {"moved back inside", 4, 20, 16, 16, 4, 4, 12, 12},
        {"moved back inside a flat image", 4, 20, 64, 8, 4, 4, 20, 4},
        {"cut to a smaller image", 8, 0, 4, 4, 4, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.resizeTo(32, 32);
        doc.image() = core::Image(32, 32, kClear);
        Selection& selection = session.tools().selection();
        gw::testing::MemoryClipboard clipboard;
        clipboard.held = core::Image(c.pictureSize, c.pictureSize, kBlue);
        session.applyPointerResult(selection.paste(clipboard, kClear, nullptr));
        PointerResult ignored;
        selection.floatingPress(PointerEvent{kLeftButton, 5, 5}, ignored);  // the 32 x 32 grid has cells of 10 units
        selection.floatingMove(PointerEvent{kLeftButton, c.startCell * 10 + 5.0, c.startCell * 10 + 5.0}, ignored);
        ASSERT_EQ(selection.floatingCell(), (core::CellPos{c.startCell, c.startCell}));

        notices.clear();
        session.resize(c.newWidth, c.newHeight);
        ASSERT_TRUE(selection.floating());
        EXPECT_EQ(selection.floating()->width(), c.width);
        EXPECT_EQ(selection.floating()->height(), c.height);
        EXPECT_EQ(selection.floatingCell(), (core::CellPos{c.cellX, c.cellY}));
        const core::GridGeometry g = core::GridGeometry::ForIcon(c.newWidth, c.newHeight);
        // The frame spans the picture's cells at the new cell size, plus 4 units.
        EXPECT_EQ(selection.frame().width, g.cellWidth * c.width + 4.0) << "the frame fits the new cells";
        EXPECT_EQ(selection.frame().height, g.cellHeight * c.height + 4.0);
        EXPECT_TRUE(selection.frameVisible());
        ASSERT_FALSE(notices.empty());
        EXPECT_NE(notices.back() & kSelectionChanged, 0u);

        // A click drops it where it now floats, whole.
        const FrameRect frame = selection.frame();
        selection.floatingPress(PointerEvent{kLeftButton, frame.left + 3, frame.top + 3}, ignored);
        PointerResult dropped;
        selection.floatingRelease(PointerEvent{kLeftButton, frame.left + 3, frame.top + 3}, dropped);
        session.applyPointerResult(dropped);
        // Counting blue pixels shows the picture was dropped whole, at its moved position.
        int blue = 0;
        for (core::Color pixel : doc.image().pixels()) blue += pixel == kBlue;
        EXPECT_EQ(blue, c.width * c.height);
        EXPECT_EQ(doc.image().pixel(c.cellX, c.cellY), kBlue);
        EXPECT_EQ(doc.image().pixel(c.cellX + c.width - 1, c.cellY + c.height - 1), kBlue);
    }
}

// The extension decides the format whatever its case. An unknown extension, or none, gives no
// format.
TEST(SaveSteps, FormatOfTheCurrentFile) {
    EXPECT_EQ(SaveFormatOf("/a/b.ico"), SaveFormat::Icon);
    EXPECT_EQ(SaveFormatOf("/a/B.BMP"), SaveFormat::Bitmap);
    EXPECT_EQ(SaveFormatOf("/a/b.Cur"), SaveFormat::Cursor);
    EXPECT_EQ(SaveFormatOf("/a/b.pNg"), SaveFormat::Png);
    EXPECT_EQ(SaveFormatOf("/a/b.gif"), std::nullopt);
    EXPECT_EQ(SaveFormatOf("ic"), std::nullopt);
}

// A typed known extension decides the format and is kept as typed. Otherwise the filter's
// extension is appended (1 `.ico`, 2 `.bmp`, 3 `.cur`, 4 `.png`), even after an unknown one. A dot
// in the folder name does not count. Filter 0 becomes 1 and filter 9 becomes 4.
TEST(SaveSteps, SaveAsTargets) {
    struct Case { const char* chosen; int filter; SaveTarget expected; };
    const Case cases[] = {
        {"/a/x.ico", 1, {"/a/x.ico", SaveFormat::Icon, 1}},
        {"/a/x", 2, {"/a/x.bmp", SaveFormat::Bitmap, 2}},
        {"/a/x.png", 1, {"/a/x.png", SaveFormat::Png, 1}},
        {"/a/x.gif", 1, {"/a/x.gif.ico", SaveFormat::Icon, 1}},
        {"/a/x", 4, {"/a/x.png", SaveFormat::Png, 4}},
        {"/a/x.CUR", 1, {"/a/x.CUR", SaveFormat::Cursor, 1}},  // a typed extension decides, not the filter
        {"/a/x.ico", 3, {"/a/x.ico", SaveFormat::Icon, 3}},
        {"/a/x.Bmp", 3, {"/a/x.Bmp", SaveFormat::Bitmap, 3}},
        {"/a.b/x", 3, {"/a.b/x.cur", SaveFormat::Cursor, 3}},
        {"/a/x.", 0, {"/a/x..ico", SaveFormat::Icon, 1}},
        {"/a/x", 9, {"/a/x.png", SaveFormat::Png, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(SaveAsTarget(c.chosen, c.filter), c.expected) << c.chosen << " " << c.filter;
}

// From an icon file, depths 2 and 16 are stored as 4 and 24, and the others as they are. A picture
// with no icon entry stores 0.
TEST(SaveSteps, TheStoredDepthIsTheIconFilesOwn) {
    struct Case { bool fromIconFile; int bitCount; int stored; };
    const Case cases[] = {{true, 1, 1}, {true, 2, 4}, {true, 8, 8}, {true, 16, 24},
                          {true, 24, 24}, {true, 32, 32}, {true, 0, 0}, {false, 24, 0}};
    for (const Case& c : cases) {
        iconfile::Picture picture = Opaque(core::Image(2, 2, kRed));
        picture.bitCount = c.bitCount;
        if (c.fromIconFile) picture.entry = iconfile::IconEntryInfo{};
        EXPECT_EQ(StoredIconDepth(picture), c.stored) << c.bitCount << (c.fromIconFile ? " icon" : " other");
    }
    // A stored depth other than 0 wins over the depth chosen in Save As.
    EXPECT_EQ(IconSaveDepth(24, 1), 24);
    EXPECT_EQ(IconSaveDepth(0, 1), 1) << "no icon file holds the image: the depth chosen in Save As";
}

// With nothing stored (0), nothing is lost. Otherwise writing below the stored depth loses
// colours, except that 32 written as 24 does not.
TEST(SaveSteps, ColoursAreLostBelowTheStoredDepth) {
    struct Case { int stored; int written; bool lost; };
    const Case cases[] = {{0, 1, false},  {4, 1, true},   {24, 8, true},  {24, 24, false},
                          {8, 24, false}, {32, 24, false}, {32, 8, true}};
    for (const Case& c : cases)
        EXPECT_EQ(WriteLosesColours(c.stored, c.written), c.lost) << c.stored << " as " << c.written;
}

// The cursor's 24 bits become the document's stored depth. Showing a saved file takes that file's
// depth, and New resets it to 0.
TEST_F(SessionTest, TheDocumentKeepsTheDepthOfItsIconFile) {
    iconfile::Picture icon = Opaque(core::Image(16, 16, kRed));
    icon.format = iconfile::PictureFormat::Cursor;
    icon.bitCount = 24;
    icon.entry = iconfile::IconEntryInfo{};
    session.openPicture(icon, "/a/ptr.cur");
    EXPECT_EQ(doc.storedDepth(), 24);
    icon.bitCount = 8;
    EXPECT_TRUE(session.showSaved(icon, [] { return true; }));
    EXPECT_EQ(doc.storedDepth(), 8) << "the file just written";
    session.newImage();
    EXPECT_EQ(doc.storedDepth(), 0);
}

// The suggestion is the file name of the current path, or the default name when there is no path.
TEST(SaveSteps, SuggestedName) {
    EXPECT_EQ(SuggestedSaveName("/icons/smile.ico", "Untitled.ico"), "smile.ico");
    EXPECT_EQ(SuggestedSaveName("", "Untitled.ico"), "Untitled.ico");
}

}  // namespace
}  // namespace gw::tools
