// The icon family model: which image shows first, and how the editor's keyed
// picture goes back into an image without touching what it did not change.
#include <gtest/gtest.h>

#include "core/icon_family.h"

namespace gw::core {
namespace {

// An empty image of the given size, stored as 32-bit unless told otherwise.
FamilyImage Sized(int w, int h, StoredForm form = StoredForm::Bits32) { return EmptyFamilyImage(w, h, form); }

// FirstShownImage takes the largest image no more than 64 on a side. On a size tie here the Png
// entry wins over Bits8 and Bits32, and when every image is larger it takes the smallest, 96.
TEST(IconFamilyModel, FirstShownImage) {
    struct Case {
        const char* name;
        std::vector<FamilyImage> images;
        std::size_t shown;
    };
    const Case cases[] = {
        {"one large image", {Sized(256, 256)}, 0},
        {"largest up to 64", {Sized(16, 16), Sized(256, 256), Sized(48, 48), Sized(32, 32)}, 2},
        {"64 counts", {Sized(64, 64), Sized(128, 128)}, 0},
        {"more bits on a tie", {Sized(32, 32, StoredForm::Bits8), Sized(32, 32, StoredForm::Png), Sized(32, 32)}, 1},
        {"all larger: the smallest", {Sized(256, 256), Sized(96, 96), Sized(128, 128)}, 1},
    };
    for (const Case& c : cases) {
        IconFamily family;
        for (const FamilyImage& image : c.images) family.append(image);
        EXPECT_EQ(FirstShownImage(family), c.shown) << c.name;
    }
}

TEST(IconFamilyModel, EditedPixelsKeepWhatTheEditorDidNotChange) {
    constexpr Color kKey = kDefaultTransparent;
    FamilyImage image = Sized(3, 1);
    // KeyedPixels keeps the colour of the half-clear pixel but turns the nearly clear one into the
    // key.
    image.pixels = {0x80112233u, 0x10445566u, 0xFF778899u};  // half clear, nearly clear, opaque
    image.original = std::make_shared<StoredEntry>();
    const Image keyed = KeyedPixels(image, kKey);
    EXPECT_EQ(keyed.pixel(0, 0), 0x112233u);
    EXPECT_EQ(keyed.pixel(1, 0), kKey);
    // With no change WithEditedPixels gives nothing, so the caller keeps the stored entry.
    EXPECT_FALSE(WithEditedPixels(image, keyed, kKey).has_value()) << "nothing changed: the stored bytes stay";

    Image edited = keyed;
    edited.setPixel(0, 0, kKey);      // erased
    edited.setPixel(1, 0, 0x00FF00);  // painted
    std::optional<FamilyImage> out = WithEditedPixels(image, edited, kKey);
    ASSERT_TRUE(out.has_value());
    // The erased key pixel becomes fully clear 0 and the painted one opaque, the untouched pixel
    // keeps its value, and the link to the stored original is dropped.
    EXPECT_EQ(out->pixels, (std::vector<FamilyPixel>{0u, 0xFF00FF00u, 0xFF778899u}));
    EXPECT_FALSE(out->original);

    FamilyImage cursor = Sized(8, 8);
    cursor.hotSpot = {7, 6};
    std::optional<FamilyImage> resized = WithEditedPixels(cursor, Image(4, 2, kKey), kKey);
    ASSERT_TRUE(resized.has_value());
    EXPECT_EQ(resized->width, 4);
    // Going from 8×8 to 4×2 moves the hot spot from (7, 6) to (3, 1), inside the new bounds.
    EXPECT_EQ(resized->hotSpot, (FamilyHotSpot{3, 1}));
}

}  // namespace
}  // namespace gw::core
