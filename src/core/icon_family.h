#pragma once
// An icon family: the ordered images of one icon or cursor file. Each image
// keeps its pixels as straight RGBA, the form it is stored in, its hot spot
// (cursors) and, while nobody has changed it, the exact directory fields and
// bytes it was read from, so that a save writes it back byte for byte.
//
// Images are shared and never changed in place: a change makes a new image
// and puts it in the family's slot, so copies of a family (the undo states)
// cost one pointer per image.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/color.h"
#include "core/image.h"

namespace gw::core {

// Straight (not premultiplied) RGBA: 0xAABBGGRR, the low 24 bits a Color.
using FamilyPixel = std::uint32_t;

constexpr FamilyPixel OpaquePixel(Color colour) { return (colour & 0x00FFFFFFu) | 0xFF000000u; }
constexpr int PixelAlpha(FamilyPixel p) { return static_cast<int>(p >> 24); }
constexpr Color PixelColour(FamilyPixel p) { return p & 0x00FFFFFFu; }

// How an image is stored in its file: a bitmap of 1, 4, 8, 24 or 32 bits
// per pixel, or a PNG stream.
enum class StoredForm { Bits1, Bits4, Bits8, Bits24, Bits32, Png };

// 1, 4, 8, 24 or 32; PNG images count as 32.
int BitsOf(StoredForm form);
// The bitmap form of 1, 4, 8, 24 or 32 bits; nothing for any other count.
std::optional<StoredForm> BitmapFormOf(int bits);

// Images an editing session changes: 1 to 256 pixels a side.
constexpr int kMaxFamilyEditSide = 256;
// Images a family is read with: 1 to 1024 pixels a side (what the icons of
// programs hold).
constexpr int kMaxFamilyReadSide = 1024;

struct FamilyHotSpot {
    int x = 0;
    int y = 0;
    bool operator==(const FamilyHotSpot&) const = default;
};

// An image as its file stores it: the 8 directory bytes before the size and
// offset (width, height, colour count, reserved, planes or hot-spot x, bit
// count or hot-spot y) and the image bytes themselves.
struct StoredEntry {
    std::array<std::uint8_t, 8> directoryFields{};
    std::vector<std::uint8_t> bytes;
};

struct FamilyImage {
    int width = 0;
    int height = 0;
    std::vector<FamilyPixel> pixels;  // row-major from the top, width * height
    StoredForm form = StoredForm::Bits32;
    FamilyHotSpot hotSpot;            // cursors only
    // The entry as read; empty for images made or changed since.
    std::shared_ptr<const StoredEntry> original;

    FamilyPixel at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
    bool editable() const { return width <= kMaxFamilyEditSide && height <= kMaxFamilyEditSide; }
};

// A width x height image of transparent pixels in `form`, never read.
FamilyImage EmptyFamilyImage(int width, int height, StoredForm form);

// The image as the editor's grid shows it: pixels with alpha below 128 take
// `transparent`, the others their colour.
Image KeyedPixels(const FamilyImage& image, Color transparent);

// `image` with the editor's picture `edited` written into it: where
// `edited` shows what KeyedPixels shows, the stored pixel stays (alpha and
// all); elsewhere the pixel becomes `transparent` -> alpha 0, any other
// colour -> that colour, opaque. A picture of another size replaces every
// pixel so. Nothing when nothing changed, so an unedited image keeps its
// stored bytes.
std::optional<FamilyImage> WithEditedPixels(const FamilyImage& image, const Image& edited, Color transparent);

// Whether images of `form` keep an alpha per pixel (32 bits and PNG): the
// editor paints their transparency itself instead of keying it.
bool HoldsAlpha(StoredForm form);

// A stored pixel as the editor's colour, whose top byte is the transparency
// (255 - alpha), and back. Exact both ways.
constexpr Color EditorColorOf(FamilyPixel p) { return p ^ 0xFF000000u; }
constexpr FamilyPixel FamilyPixelOf(Color c) { return c ^ 0xFF000000u; }

// The picture the editor's grid edits: for images that hold alpha, every
// pixel exactly as stored (EditorColorOf); for the others, KeyedPixels.
Image EditorPixels(const FamilyImage& image, Color transparent);
// The inverse of EditorPixels, as WithEditedPixels is of KeyedPixels: only
// changed pixels change, and nothing when nothing changed.
std::optional<FamilyImage> WithEditorPixels(const FamilyImage& image, const Image& edited, Color transparent);

enum class FamilyKind { Icon, Cursor };

class IconFamily {
public:
    using ImagePointer = std::shared_ptr<const FamilyImage>;

    IconFamily() = default;
    explicit IconFamily(FamilyKind kind) : kind_(kind) {}

    FamilyKind kind() const { return kind_; }
    void setKind(FamilyKind kind) { kind_ = kind; }
    std::size_t size() const { return images_.size(); }
    bool empty() const { return images_.empty(); }
    const FamilyImage& image(std::size_t index) const { return *images_[index]; }
    const ImagePointer& shared(std::size_t index) const { return images_[index]; }

    void append(FamilyImage image);
    void insert(std::size_t index, ImagePointer image);
    void replace(std::size_t index, FamilyImage image);
    void remove(std::size_t index);

    // Whether both hold the very same images (not copies) in the same order.
    bool sameImages(const IconFamily& other) const;

private:
    FamilyKind kind_ = FamilyKind::Icon;
    std::vector<ImagePointer> images_;
};

// The image an editor shows first: the only one of a family of one; else the
// largest of at most 64 pixels a side (by area, then by bits, then the
// first), or the smallest image when all are larger. 0 for an empty family.
std::size_t FirstShownImage(const IconFamily& family);

}  // namespace gw::core
