/*
 * Converts between the stored RGBA pixels of family images and the Image the editor edits, and
 * keeps a family's images as shared, immutable pointers. Images are read through KeyedPixels or
 * EditorPixels, chosen by whether the form holds alpha. They are written back through the matching
 * WithEditedPixels or WithEditorPixels, which copy an image only at its first changed pixel and
 * drop its read bytes. FirstShownImage picks the image an editor opens on.
 */
#include "core/icon_family.h"

#include <algorithm>

#include "core/geometry.h"

namespace gw::core {

int BitsOf(StoredForm form) {
    switch (form) {
        case StoredForm::Bits1: return 1;
        case StoredForm::Bits4: return 4;
        case StoredForm::Bits8: return 8;
        case StoredForm::Bits24: return 24;
        case StoredForm::Bits32:
        case StoredForm::Png: return 32;
    }
    return 32;
}

// PNG is never returned, since it is not a bitmap form.
std::optional<StoredForm> BitmapFormOf(int bits) {
    switch (bits) {
        case 1: return StoredForm::Bits1;
        case 4: return StoredForm::Bits4;
        case 8: return StoredForm::Bits8;
        case 24: return StoredForm::Bits24;
        case 32: return StoredForm::Bits32;
        default: return std::nullopt;
    }
}

// A pixel value of 0 has alpha 0, so the image starts fully transparent, with no read entry and
// the hot spot at (0, 0).
FamilyImage EmptyFamilyImage(int width, int height, StoredForm form) {
    FamilyImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    image.form = form;
    return image;
}

namespace {

// `image` with the editor's picture `edited` written into it, where `shown`
// tells what the editor shows for a stored pixel and `stored` what a shown
// colour is stored as: pixels the editor left as shown keep their stored
// value; a picture of another size replaces every pixel. Nothing when
// nothing changed.
template <class Shown, class Stored>
std::optional<FamilyImage> WithChangedPixels(const FamilyImage& image, const Image& edited, Shown shown, Stored stored) {
    // `image` is copied only at the first pixel that differs, so an unchanged image yields
    // nothing. A pixel that matches what the editor was shown keeps its stored value, alpha
    // included.
    const bool sameSize = edited.width() == image.width && edited.height() == image.height;
    FamilyImage out;
    bool changed = !sameSize;
    if (sameSize) {
        for (std::size_t i = 0; i < image.pixels.size(); ++i) {
            if (edited.data()[i] == shown(image.pixels[i])) continue;
            if (!changed) {
                out = image;
                changed = true;
            }
            out.pixels[i] = stored(edited.data()[i]);
        }
    } else {
        out = EmptyFamilyImage(edited.width(), edited.height(), image.form);
        // The hot spot is held inside the new size: (40, 10) in a new 32 x 32 picture becomes (31,
        // 10).
        out.hotSpot = {std::min(image.hotSpot.x, edited.width() - 1), std::min(image.hotSpot.y, edited.height() - 1)};
        for (std::size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = stored(edited.data()[i]);
    }
    if (!changed) return std::nullopt;
    // The read entry no longer matches the pixels, so it is dropped.
    out.original.reset();
    return out;
}

// Alpha 127 shows as the key and alpha 128 as the colour. The colour keeps its own low 24 bits
// whatever the alpha.
Color KeyedColorOf(FamilyPixel p, Color transparent) { return PixelAlpha(p) < 128 ? transparent : PixelColour(p); }

}  // namespace

Image KeyedPixels(const FamilyImage& image, Color transparent) {
    Image out(image.width, image.height);
    Color* dst = out.data();
    for (std::size_t i = 0; i < image.pixels.size(); ++i) dst[i] = KeyedColorOf(image.pixels[i], transparent);
    return out;
}

std::optional<FamilyImage> WithEditedPixels(const FamilyImage& image, const Image& edited, Color transparent) {
    return WithChangedPixels(
        image, edited, [transparent](FamilyPixel p) { return KeyedColorOf(p, transparent); },
        [transparent](Color c) { return c == transparent ? FamilyPixel{0} : OpaquePixel(c); });
}

bool HoldsAlpha(StoredForm form) { return form == StoredForm::Bits32 || form == StoredForm::Png; }

Image EditorPixels(const FamilyImage& image, Color transparent) {
    if (!HoldsAlpha(image.form)) return KeyedPixels(image, transparent);
    Image out(image.width, image.height);
    Color* dst = out.data();
    for (std::size_t i = 0; i < image.pixels.size(); ++i) dst[i] = EditorColorOf(image.pixels[i]);
    return out;
}

std::optional<FamilyImage> WithEditorPixels(const FamilyImage& image, const Image& edited, Color transparent) {
    if (!HoldsAlpha(image.form)) return WithEditedPixels(image, edited, transparent);
    // For alpha forms the two conversions only flip the top byte and undo each other, so comparing
    // with EditorColorOf finds exactly the changed pixels. For example, stored 0xFF112233 shows as
    // 0x00112233.
    return WithChangedPixels(image, edited, EditorColorOf, FamilyPixelOf);
}

void IconFamily::append(FamilyImage image) { images_.push_back(std::make_shared<const FamilyImage>(std::move(image))); }

// Takes an existing pointer, so an image from another family state goes back in shared.
void IconFamily::insert(std::size_t index, ImagePointer image) {
    images_.insert(images_.begin() + static_cast<std::ptrdiff_t>(index), std::move(image));
}

void IconFamily::replace(std::size_t index, FamilyImage image) {
    images_[index] = std::make_shared<const FamilyImage>(std::move(image));
}

void IconFamily::remove(std::size_t index) { images_.erase(images_.begin() + static_cast<std::ptrdiff_t>(index)); }

// Comparing the shared pointers compares identity, not pixels, so equal copies count as different.
bool IconFamily::sameImages(const IconFamily& other) const { return kind_ == other.kind_ && images_ == other.images_; }

std::size_t FirstShownImage(const IconFamily& family) {
    // An empty family also gives 0.
    if (family.size() <= 1) return 0;
    std::optional<std::size_t> best;
    auto area = [&](std::size_t i) { return family.image(i).width * family.image(i).height; };
    for (std::size_t i = 0; i < family.size(); ++i) {
        const FamilyImage& image = family.image(i);
        if (image.width > kMaxIconSize || image.height > kMaxIconSize) continue;
        // Ties on area go to more bits, and equal area and bits keep the earlier index. With 16x16
        // 32-bit, 32x32 8-bit and 32x32 32-bit images, index 2 wins.
        if (!best || area(i) > area(*best) ||
            (area(i) == area(*best) && BitsOf(image.form) > BitsOf(family.image(*best).form))) {
            best = i;
        }
    }
    if (best) return *best;
    // Reached only when every image is over 64 a side; the first image with the smallest area
    // wins.
    std::size_t smallest = 0;
    for (std::size_t i = 1; i < family.size(); ++i)
        if (area(i) < area(smallest)) smallest = i;
    return smallest;
}

}  // namespace gw::core
