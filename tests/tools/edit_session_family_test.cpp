// The icon family's session steps: each change of the family is one undo
// step that marks the document, undo brings back the images and the one
// shown, and choosing an image is no change at all.
#include "tools/edit_session_family.h"

#include <gtest/gtest.h>

#include "iconfile/read_icon_family.h"
#include "tools/text_picture.h"

namespace gw::tools {
namespace {

using core::FamilyImage;
using core::IconFamily;
using core::StoredForm;

using gw::testing::kClear;
using gw::testing::kRed;

// Builds a side x side image in the given stored form with every pixel set to `pixel`. The
// non-null `original` is what later tests check: an image left as read keeps it, and one whose
// edits are taken back into the family loses it.
FamilyImage Filled(int side, core::FamilyPixel pixel, StoredForm form = StoredForm::Bits32) {
    FamilyImage image = core::EmptyFamilyImage(side, side, form);
    image.pixels.assign(image.pixels.size(), pixel);
    image.original = std::make_shared<core::StoredEntry>();  // as if read: written back as read while unedited
    return image;
}

// A session over a family of three images (16, 32 and 256 pixels), opened as
// a file; every notice is recorded.
struct FamilySessionTest : ::testing::Test {
    core::Document doc;
    EditSession session{doc};
    std::vector<unsigned> notices;

    // The snapshot is pushed before the family opens, so the history has a step to come back to.
    // The listener is added only after opening, so `notices` holds just what each test itself
    // does.
    FamilySessionTest() {
        session.pushUndo();
        IconFamily family;
        family.append(Filled(16, 0xFF0000FFu, StoredForm::Bits8));
        // This value reads back in the document as blue at alpha 128 (see the first test), which
        // is how the tests tell a kept alpha from an opaque one.
        family.append(Filled(32, 0x80FF0000u));
        family.append(Filled(256, 0xFF00FF00u, StoredForm::Png));
        EXPECT_TRUE(OpenFamily(session, std::move(family), "/icons/a.ico"));
        session.addListener([this](unsigned changes) { notices.push_back(changes); });
    }
    // Width and stored form of each image, in family order. The tests compare this list before and
    // after a step to see what was added, removed or changed.
    std::vector<std::pair<int, StoredForm>> sizes() const {
        std::vector<std::pair<int, StoredForm>> out;
        for (const FamilyImageSummary& s : ListFamilyImages(session)) out.emplace_back(s.width, s.form);
        return out;
    }
};

// Of 16, 32 and 256, the 32-pixel image at index 1 is shown. Opening leaves the document unmarked.
TEST_F(FamilySessionTest, OpenShowsTheLargestImageUpTo64AndIsNotModified) {
    EXPECT_EQ(doc.currentIndex(), 1u);
    EXPECT_EQ(doc.image().width(), 32);
    EXPECT_EQ(doc.image().pixel(0, 0), core::Rgba(0, 0, 255, 128));  // its alpha kept
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(session.currentPath(), "/icons/a.ico");
    const std::vector<FamilyImageSummary> list = ListFamilyImages(session);
    ASSERT_EQ(list.size(), 3u);
    // The summary is compared as a whole. `list[0].current` being false shows that only the shown
    // image carries the current flag.
    EXPECT_EQ(list[1], (FamilyImageSummary{32, 32, StoredForm::Bits32, true, true}));
    EXPECT_FALSE(list[0].current);
}

// A finished stroke on image 1 must be written back into the family when image 0 is chosen. The
// choice sends exactly one notice and adds no undo step.
TEST_F(FamilySessionTest, ChoosingAnImageKeepsTheEditsOfTheOneLeft) {
    doc.image().setPixel(1, 1, kRed);
    session.finishEdit();
    const std::size_t steps = doc.history().undoCount();
    notices.clear();
    ASSERT_TRUE(ChooseFamilyImage(session, 0));
    EXPECT_EQ(notices, std::vector<unsigned>{kImageChanged | kFamilyChanged});
    EXPECT_EQ(doc.history().undoCount(), steps) << "not an undo step";
    EXPECT_EQ(doc.image().width(), 16);
    EXPECT_EQ(doc.family().image(1).at(1, 1), core::OpaquePixel(kRed));
    EXPECT_EQ(doc.family().image(1).at(0, 0), 0x80FF0000u) << "untouched pixels keep their alpha";
    EXPECT_FALSE(doc.family().image(1).original);
    EXPECT_TRUE(doc.family().image(0).original) << "the unedited image keeps its stored bytes";
    // Only indices 0 to 2 exist, so 3 is refused.
    EXPECT_FALSE(ChooseFamilyImage(session, 3));
    EXPECT_TRUE(ChooseFamilyImage(session, 2)) << "256 pixels can be edited";
}

// Every case starts from the opened family with index 1 (the 32-pixel image) shown. "duplicate"
// puts the copy right after its source and shows it (index 1, width 16). "remove the current"
// shows the 256 that slides into index 1. "remove another" keeps the 32-pixel image shown at its
// new index 0.
TEST_F(FamilySessionTest, EachFamilyStepIsOneUndoStep) {
    struct Case {
        const char* name;
        std::function<bool()> step;
        std::vector<std::pair<int, StoredForm>> sizes;
        std::size_t current;
    };
    const std::vector<Case> cases = {
        {"add empty", [&] { return AddFamilyImage(session, 48, 48, StoredForm::Bits24, std::nullopt); },
         {{16, StoredForm::Bits8}, {32, StoredForm::Bits32}, {256, StoredForm::Png}, {48, StoredForm::Bits24}}, 3},
        {"add scaled", [&] { return AddFamilyImage(session, 8, 8, StoredForm::Bits32, 2); },
         {{16, StoredForm::Bits8}, {32, StoredForm::Bits32}, {256, StoredForm::Png}, {8, StoredForm::Bits32}}, 3},
        {"duplicate", [&] { return DuplicateFamilyImage(session, 0); },
         {{16, StoredForm::Bits8}, {16, StoredForm::Bits8}, {32, StoredForm::Bits32}, {256, StoredForm::Png}}, 1},
        {"remove the current", [&] { return RemoveFamilyImage(session, 1); },
         {{16, StoredForm::Bits8}, {256, StoredForm::Png}}, 1},
        {"remove another", [&] { return RemoveFamilyImage(session, 0); },
         {{32, StoredForm::Bits32}, {256, StoredForm::Png}}, 0},
        {"change form", [&] { return ChangeFamilyImageForm(session, 1, StoredForm::Bits4); },
         {{16, StoredForm::Bits8}, {32, StoredForm::Bits4}, {256, StoredForm::Png}}, 1},
    };
    const auto before = sizes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The step count is taken fresh each round, so the check is always against one more than
        // the count before the step.
        const std::size_t steps = doc.history().undoCount();
        // Marking saved first makes the step's own change of the mark show up as
        // `kModifiedChanged`.
        session.markSaved();
        notices.clear();
        ASSERT_TRUE(c.step());
        EXPECT_EQ(sizes(), c.sizes);
        EXPECT_EQ(doc.currentIndex(), c.current);
        EXPECT_EQ(doc.image().width(), c.sizes[c.current].first);
        EXPECT_TRUE(doc.modified());
        EXPECT_EQ(doc.history().undoCount(), steps + 1);
        // A step may send several notices, so their flags are OR'd together before the check.
        unsigned all = 0;
        for (unsigned n : notices) all |= n;
        EXPECT_EQ(all, kImageChanged | kHistoryChanged | kModifiedChanged | kFamilyChanged);
        ASSERT_TRUE(session.undo());
        EXPECT_EQ(sizes(), before);
        EXPECT_EQ(doc.currentIndex(), 1u);
        EXPECT_EQ(doc.image().width(), 32);
        ASSERT_TRUE(session.redo());
        EXPECT_EQ(sizes(), c.sizes);
        // The last undo, `clearUndo` and `pushUndo` rebuild the fixture's single base snapshot, so
        // no redo or extra step carries over into the next case.
        ASSERT_TRUE(session.undo());
        session.clearUndo();
        session.pushUndo();
    }
}

// Steps here: choosing image 0 (no undo step), a finished stroke on it, then an added 24-pixel
// image scaled from image 0. The first undo drops the added image but leaves the stroke. The
// second undo returns to the snapshot taken at open, with index 1 shown.
TEST_F(FamilySessionTest, UndoAcrossImagesClearsTheMarkAtTheOpenedState) {
    ASSERT_TRUE(ChooseFamilyImage(session, 0));
    doc.image().setPixel(2, 2, kRed);
    session.finishEdit();
    ASSERT_TRUE(AddFamilyImage(session, 24, 24, StoredForm::Bits24, 0));
    EXPECT_TRUE(doc.modified());
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(doc.family().size(), 3u);
    EXPECT_EQ(doc.currentIndex(), 0u);
    EXPECT_TRUE(doc.modified());
    ASSERT_TRUE(session.undo());
    EXPECT_FALSE(doc.modified()) << "back at the file as opened";
    EXPECT_EQ(doc.currentIndex(), 1u) << "as opened";
    EXPECT_TRUE(doc.family().image(0).original) << "the undone stroke leaves image 0 as read";
    ASSERT_TRUE(session.redo());
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(doc.family().image(0).at(2, 2), core::OpaquePixel(kRed));
    // The save is marked at the redone stroke, so an undo followed by a redo lands exactly on the
    // saved state.
    session.markSaved();
    ASSERT_TRUE(session.undo());
    ASSERT_TRUE(session.redo());
    EXPECT_FALSE(doc.modified()) << "back at the state saved";
}

// Each refused call must leave the family as it was. The cases are: width 0, width 257, source
// index 7, duplicate index 3, a form the image already has, and remove index 5.
TEST_F(FamilySessionTest, RefusedStepsChangeNothing) {
    const auto before = sizes();
    EXPECT_FALSE(AddFamilyImage(session, 0, 16, StoredForm::Bits8, std::nullopt));
    EXPECT_FALSE(AddFamilyImage(session, 257, 16, StoredForm::Bits8, std::nullopt));
    EXPECT_FALSE(AddFamilyImage(session, 16, 16, StoredForm::Bits8, 7));
    EXPECT_FALSE(DuplicateFamilyImage(session, 3));
    EXPECT_FALSE(ChangeFamilyImageForm(session, 1, StoredForm::Bits32)) << "already so";
    EXPECT_FALSE(RemoveFamilyImage(session, 5));
    // Two removals leave one image, and a family never drops its last one.
    ASSERT_TRUE(RemoveFamilyImage(session, 0));
    ASSERT_TRUE(RemoveFamilyImage(session, 0));
    EXPECT_FALSE(RemoveFamilyImage(session, 0)) << "never the last image";
    EXPECT_EQ(doc.family().size(), 1u);
    EXPECT_EQ(before.size(), 3u);
}

// The 4 x 4 image is scaled from the flat 32-pixel image 1 and appended at index 3, where it is
// shown (as in the "add scaled" case). So `doc.image()` at the end reads that image after its form
// changed.
TEST_F(FamilySessionTest, ScaledSizesAverageWithAlphaAndChangedFormsShowTheirColours) {
    ASSERT_TRUE(AddFamilyImage(session, 4, 4, StoredForm::Bits32, 1));
    EXPECT_EQ(doc.family().image(3).at(2, 2), 0x80FF0000u) << "a flat image stays itself, alpha and all";
    ASSERT_TRUE(ChangeFamilyImageForm(session, 3, StoredForm::Bits1));
    // Alpha 128 is opaque below 32 bits; blue on the 1-bit palette is black.
    EXPECT_EQ(doc.family().image(3).at(0, 0), core::OpaquePixel(0));
    EXPECT_EQ(doc.image().pixel(0, 0), 0u);
}

// A second family opened over the fixture's session shows its 32-pixel image first. The finished
// stroke goes on image 1. The unfinished pixel goes on image 0 after choosing it. Both must be in
// the bytes written.
TEST_F(FamilySessionTest, SavedFileKeepsUneditedImagesAndReadsBack) {
    IconFamily family;
    family.append(core::EmptyFamilyImage(16, 16, StoredForm::Bits8));
    family.append(core::EmptyFamilyImage(32, 32, StoredForm::Bits32));
    ASSERT_TRUE(OpenFamily(session, std::move(family), "/icons/b.ico"));
    doc.image().setPixel(3, 4, kRed);
    session.finishEdit();
    ASSERT_TRUE(ChooseFamilyImage(session, 0));
    doc.image().setPixel(0, 0, kRed);  // not finished: the save takes it all the same
    iconfile::Result<iconfile::Bytes> bytes = FamilyFileBytes(session);
    ASSERT_TRUE(bytes.ok()) << bytes.error().message();
    iconfile::Result<IconFamily> read = iconfile::ReadIconFamily(bytes.value());
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ(read->image(1).at(3, 4), core::OpaquePixel(kRed));
    EXPECT_EQ(read->image(1).at(0, 0), 0u);
    EXPECT_EQ(read->image(0).at(0, 0), core::OpaquePixel(kRed));
    // Keyed with `kClear`, an untouched pixel of the 8-bit image reads as that transparent colour.
    EXPECT_EQ(core::KeyedPixels(read->image(0), kClear).pixel(1, 0), kClear);
}

// Both images store 32 bits, so they carry alpha. Changing the transparent colour must neither
// lose the unfinished pixel nor turn clear pixels into the new colour.
TEST_F(FamilySessionTest, AnotherTransparentColourKeepsClearPixelsClear) {
    IconFamily family;
    family.append(core::EmptyFamilyImage(16, 16, StoredForm::Bits32));
    family.append(core::EmptyFamilyImage(32, 32, StoredForm::Bits32));
    ASSERT_TRUE(OpenFamily(session, std::move(family), "/icons/c.ico"));
    doc.image().setPixel(3, 4, kRed);  // not finished: the change of colour keeps it
    notices.clear();
    session.setTransparentColor(core::Rgb(0, 128, 128));
    // A single notice covers both the colour change and the redraw of the image.
    EXPECT_EQ(notices, std::vector<unsigned>{kColorsChanged | kImageChanged});
    EXPECT_EQ(doc.image().pixel(0, 0), core::kClearPixel) << "an image with alpha is not keyed: clear stays clear";
    doc.image().setPixel(5, 5, kRed);
    session.finishEdit();
    iconfile::Result<IconFamily> read = iconfile::ReadIconFamily(FamilyFileBytes(session).value());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->image(1).at(0, 0), 0u) << "still clear, not the old colour";
    EXPECT_EQ(read->image(1).at(3, 4), core::OpaquePixel(kRed));
    EXPECT_EQ(read->image(1).at(5, 5), core::OpaquePixel(kRed));
}

}  // namespace
}  // namespace gw::tools

namespace gw::tools {
namespace {

// A family opens as one only with more than one image and at least one side within `kMaxIconSize`.
// A lone 32 and the pair 128/256 do not; 64/48 and 65/16 do, the latter through its 16.
TEST(OpensAsFamily, SeveralImagesWithOneTheGridCanShowFirst) {
    struct Case {
        std::vector<int> sides;
        bool family;
    };
    const Case cases[] = {{{32}, false}, {{16, 256}, true}, {{64, 48}, true}, {{128, 256}, false}, {{65, 16}, true}};
    for (const Case& c : cases) {
        core::IconFamily family;
        for (int side : c.sides) family.append(Filled(side, 0xFF000000u));
        // The message names the image count and first side so that a failing case can be found.
        EXPECT_EQ(OpensAsFamily(family, core::kMaxIconSize), c.family) << c.sides.size() << " images, " << c.sides[0];
    }
}

// Against `kMaxImageSide`, a lone 32-pixel image still opens singly, while a lone 100 or 256 opens
// as a family. Images all at 300 or above never do.
TEST(OpensAsFamily, ImagesUpTo256OpenForTheZoomedGrid) {
    struct Case {
        std::vector<int> sides;
        bool family;
    };
    const Case cases[] = {{{32}, false}, {{100}, true}, {{256}, true}, {{128, 256}, true}, {{300}, false},
                          {{300, 512}, false}};
    for (const Case& c : cases) {
        core::IconFamily family;
        for (int side : c.sides) family.append(Filled(side, 0xFF000000u));
        EXPECT_EQ(OpensAsFamily(family, core::kMaxImageSide), c.family) << c.sides.size() << " images, " << c.sides[0];
    }
}

}  // namespace
}  // namespace gw::tools
