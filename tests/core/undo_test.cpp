/*
 * Tests the document's snapshot-based undo history. Each helper edit changes the document and then
 * calls pushUndo, so every history entry is the state after an edit, and the constructors push the
 * starting state first. The undo and redo tests cover strokes, size changes, switching between
 * images of a family, the saved mark, clearing, and an unbounded history. The Snapshot tests bound
 * what a stored image costs in bytes and check that it reproduces the image exactly.
 */
#include <gtest/gtest.h>

#include "core/document.h"

using namespace gw::core;

namespace {
struct Editor {
    Document doc;
    // Pushing the starting state gives the first undo somewhere to return to: undo needs at least
    // two entries, as the cleared-history test shows.
    Editor() { doc.pushUndo(); }
    void draw(int x, int y, Color c) {
        doc.image().setPixel(x, y, c);
        doc.pushUndo();
    }
    // The resize goes through the document rather than the image, so the geometry changes with it
    // and is recorded in the same entry.
    void resize(int w, int h) {
        doc.resizeTo(w, h);
        doc.pushUndo();
    }
};
}  // namespace

// The history holds start, one and two, with the current state at two. Two undos reach start, a
// third fails, and redo walks forward again until two is the last state.
TEST(Undo, TwoStrokesUndoneAndRedone) {
    Editor e;
    const Image start = e.doc.image();
    e.draw(1, 1, 0xFF);
    const Image one = e.doc.image();
    e.draw(2, 2, 0xFF00);
    const Image two = e.doc.image();

    EXPECT_TRUE(e.doc.undo());
    EXPECT_EQ(e.doc.image(), one);
    EXPECT_TRUE(e.doc.undo());
    EXPECT_EQ(e.doc.image(), start);
    EXPECT_FALSE(e.doc.undo());  // only the start image is left
    EXPECT_FALSE(e.doc.history().canUndo());
    EXPECT_EQ(e.doc.image(), start);

    EXPECT_TRUE(e.doc.redo());
    EXPECT_EQ(e.doc.image(), one);
    EXPECT_TRUE(e.doc.redo());
    EXPECT_EQ(e.doc.image(), two);
    EXPECT_FALSE(e.doc.redo());
}

// The default document is a 32 x 32 icon with 10-unit cells. Undo must bring back the old geometry
// as well as the pixels, whether the resize shrank the icon (16 x 16), kept its width or grew it
// (64 x 48).
TEST(Undo, CrossesSizeChanges) {
    struct Case { int w, h; };
    for (const Case c : {Case{16, 16}, Case{32, 16}, Case{64, 48}}) {
        Editor e;
        e.draw(31, 31, 0xABCDEF);
        const Image before = e.doc.image();
        e.resize(c.w, c.h);
        EXPECT_TRUE(e.doc.undo());
        EXPECT_EQ(e.doc.geometry().iconWidth, 32);
        EXPECT_EQ(e.doc.geometry().iconHeight, 32);
        EXPECT_EQ(e.doc.geometry().cellWidth, 10);
        EXPECT_EQ(e.doc.geometry().cellHeight, 10);
        EXPECT_EQ(e.doc.image(), before);
        EXPECT_TRUE(e.doc.redo());
        EXPECT_EQ(e.doc.geometry().iconWidth, c.w);
        EXPECT_EQ(e.doc.geometry().iconHeight, c.h);
        EXPECT_EQ(e.doc.image().width(), c.w);
    }
}

// Undoing the first stroke and drawing again does not drop the undone state. Redo jumps to it, and
// undo from there returns to the new edit.
TEST(Undo, NewEditAfterUndoKeepsTheRedoList) {
    Editor e;
    e.draw(1, 1, 0xFF);
    const Image undone = e.doc.image();
    e.doc.undo();
    e.draw(5, 5, 0xFF00);
    const Image fresh = e.doc.image();
    EXPECT_TRUE(e.doc.history().canRedo());
    EXPECT_TRUE(e.doc.redo());
    EXPECT_EQ(e.doc.image(), undone);  // the image jumps back to the undone state
    EXPECT_TRUE(e.doc.undo());
    EXPECT_EQ(e.doc.image(), fresh);
}

// clearUndo empties the history, current state included. The next push only records a base state,
// and undo becomes possible after a second push.
TEST(Undo, ClearedHistoryNeedsTwoEditsBeforeUndo) {
    Editor e;
    e.draw(1, 1, 0xFF);
    e.doc.clearUndo();
    EXPECT_FALSE(e.doc.history().canUndo());
    EXPECT_FALSE(e.doc.history().canRedo());
    e.draw(2, 2, 0xFF);
    EXPECT_FALSE(e.doc.history().canUndo());
    e.draw(3, 3, 0xFF);
    EXPECT_TRUE(e.doc.history().canUndo());
}

// 2000 draws plus the constructor's push make 2001 entries, so exactly 2000 undos succeed. Undoing
// them all returns to the default 32 x 32 image filled with kDefaultTransparent.
TEST(Undo, HistoryIsUnbounded) {
    Editor e;
    for (int i = 0; i < 2000; ++i) e.draw(i % 32, (i / 32) % 32, static_cast<Color>(i));
    EXPECT_EQ(e.doc.history().undoCount(), 2001u);
    int undos = 0;
    while (e.doc.undo()) ++undos;
    EXPECT_EQ(undos, 2000);
    EXPECT_EQ(e.doc.image(), Image(32, 32, kDefaultTransparent));
}

// few uses 16 colours, so its snapshot must fit in one byte per pixel plus 256 four-byte entries,
// 4096 + 1024 bytes. many may cost up to the raw 4 bytes per pixel, 16384 bytes.
TEST(Snapshot, CostsAtMostTheImageItself) {
    Image few(64, 64, 0);
    Image many(64, 64, 0);
    for (int i = 0; i < 64 * 64; ++i) {
        few.data()[i] = static_cast<Color>(i % 16);
        many.data()[i] = static_cast<Color>(i * 4099);
    }
    const Snapshot a(few), b(many);
    EXPECT_LE(a.bytes(), 64u * 64u + 256u * 4u);
    EXPECT_LE(b.bytes(), 64u * 64u * 4u);
    EXPECT_EQ(a.image(), few);
    EXPECT_EQ(b.image(), many);
}

TEST(Snapshot, ExactlyTwoHundredFiftySixColoursStayIndexed) {
    Image img(64, 64, 0);
    // Multiplying i % 256 by 0x010101 puts the same byte in all three channels, giving exactly 256
    // distinct grays.
    for (int i = 0; i < 64 * 64; ++i) img.data()[i] = static_cast<Color>(i % 256) * 0x010101u;
    const Snapshot s(img);
    EXPECT_EQ(s.image(), img);
    EXPECT_LE(s.bytes(), 64u * 64u + 1024u);
    img.data()[0] = 0xFEDCBA;  // the 257th colour
    EXPECT_EQ(Snapshot(img).image(), img);
}

namespace {
// A document showing image 0 of a family of two 8 x 8 images with alpha.
struct FamilyEditor {
    Document doc;
    // Builds two 8 x 8 Bits32 images, filled with alpha 0x80 and 0xFF respectively, each holding a
    // stored original entry. It shows image 0 and then pushes that as the starting state.
    FamilyEditor() {
        IconFamily family;
        for (const FamilyPixel fill : {0x80102030u, 0xFF405060u}) {
            FamilyImage image = EmptyFamilyImage(8, 8, StoredForm::Bits32);
            image.pixels.assign(image.pixels.size(), fill);
            image.original = std::make_shared<StoredEntry>();
            family.append(std::move(image));
        }
        doc.setFamily(std::move(family), 0);
        doc.pushUndo();
    }
    void draw(int x, int y, Color c) {
        doc.image().setPixel(x, y, c);
        doc.pushUndo();
    }
    void resize(int w, int h) {
        doc.resizeTo(w, h);
        doc.pushUndo();
    }
};
}  // namespace

// States: S0, then A (pixel 1,1, marked saved), then B (pixel 2,2). Undo to A is saved, undo to S0
// is not, and redo to A is saved again. After undoing to S0 and drawing C, redo still reaches A,
// which carries pixel (1,1) and not C's pixel. Clearing the history removes the mark.
TEST(Undo, SavedPositionFollowsUndoRedoAndNewEdits) {
    FamilyEditor e;
    UndoHistory& h = e.doc.history();
    e.draw(1, 1, 0xFF);
    h.markSaved();
    EXPECT_TRUE(h.atSaved());
    e.draw(2, 2, 0xFF);
    EXPECT_FALSE(h.atSaved());
    ASSERT_TRUE(e.doc.undo());
    EXPECT_TRUE(h.atSaved()) << "back at the saved state";
    ASSERT_TRUE(e.doc.undo());
    EXPECT_FALSE(h.atSaved());
    ASSERT_TRUE(e.doc.redo());
    EXPECT_TRUE(h.atSaved());
    // A new edit after an undo: redo still reaches the saved state's successor, then undo comes back.
    ASSERT_TRUE(e.doc.undo());
    e.draw(3, 3, 0xFF00);
    EXPECT_FALSE(h.atSaved());
    ASSERT_TRUE(e.doc.redo());
    EXPECT_TRUE(h.atSaved());
    EXPECT_EQ(e.doc.image().pixel(1, 1), 0xFFu);
    EXPECT_NE(e.doc.image().pixel(3, 3), 0xFF00u);
    h.clear();
    EXPECT_FALSE(h.atSaved());
}

// Drawing drops image 0's stored original. Undo must restore both the alpha-0x80 pixels and the
// very same original pointer. Image 1 keeps one shared object throughout, and a single redo brings
// back only the first stroke, stored opaque.
TEST(Undo, PixelStepsBringBackAlphaAndTheStoredBytes) {
    FamilyEditor e;
    const IconFamily start = e.doc.family();
    e.draw(4, 4, 0x0000FF);
    e.draw(5, 5, 0x00FF00);
    EXPECT_FALSE(e.doc.family().image(0).original);
    EXPECT_FALSE(e.doc.family().sameImages(start));
    ASSERT_TRUE(e.doc.undo());
    ASSERT_TRUE(e.doc.undo());
    EXPECT_EQ(e.doc.family().image(0).pixels, start.image(0).pixels) << "alpha 0x80 again";
    EXPECT_EQ(e.doc.family().image(0).original, start.image(0).original) << "written as read again";
    EXPECT_EQ(e.doc.family().shared(1), start.shared(1)) << "the other image is never copied";
    ASSERT_TRUE(e.doc.redo());
    EXPECT_EQ(e.doc.family().image(0).at(4, 4), OpaquePixel(0x0000FF));
    EXPECT_EQ(e.doc.family().image(0).at(5, 5), 0x80102030u);
}

// States: S0 and A (image 0 shown), then B (stroke on image 1) and C (image 1 resized to 4 x 4).
// Each state records which image was shown, so undoing to A shows image 0 again and image 1
// returns to its fill.
TEST(Undo, StepsAcrossImagesAndSizesRestoreTheImageShown) {
    FamilyEditor e;
    e.draw(0, 0, 0xFF);
    // Switching images pushes nothing; the new index is recorded only by the next stroke's push.
    e.doc.setFamily(e.doc.family(), 1);  // another image chosen
    e.draw(7, 7, 0xFF);
    e.resize(4, 4);
    ASSERT_TRUE(e.doc.undo());
    EXPECT_EQ(e.doc.currentIndex(), 1u);
    EXPECT_EQ(e.doc.image().width(), 8);
    EXPECT_EQ(e.doc.image().pixel(7, 7), 0xFFu);
    ASSERT_TRUE(e.doc.undo());
    EXPECT_EQ(e.doc.currentIndex(), 0u) << "the state before the stroke showed image 0";
    EXPECT_EQ(e.doc.image().pixel(0, 0), 0xFFu);
    EXPECT_EQ(e.doc.family().image(1).at(7, 7), 0xFF405060u);
    ASSERT_TRUE(e.doc.redo());
    ASSERT_TRUE(e.doc.redo());
    EXPECT_EQ(e.doc.currentIndex(), 1u);
    EXPECT_EQ(e.doc.family().image(1).width, 4);
}
