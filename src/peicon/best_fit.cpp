/*
 * Produces a program's display icon. ProgramIcon parses the PE file and takes its first icon
 * group. GroupPicture picks that group's image with ChooseImage, which ranks candidates through
 * Better. DecodeImage wraps the chosen RT_ICON bytes in a one-image icon file for the icon
 * decoder, under kMaxImageSide limits. ScaleToSize brings the result to side x side; a decode
 * failure is reported again, naming the group and the RT_ICON number.
 */
#include "peicon/best_fit.h"

#include <algorithm>

#include "iconfile/decode.h"
#include "iconfile/icon_layout.h"
#include "peicon/limits.h"

namespace gw::peicon {
namespace {

using iconfile::Picture;

bool Covers(const IconImage& image, int side) {
    return image.width >= side && image.height >= side;
}

std::uint64_t Area(const IconImage& image) {
    return std::uint64_t(image.width) * std::uint64_t(image.height);
}

// Whether a is a better choice than b (which was stored before it).
bool Better(const IconImage& a, const IconImage& b, int side) {
    // Exact size beats everything; two exact images compare by bit count. Otherwise an image
    // covering the side beats one that does not, the smaller of two covering images wins, the
    // larger of two small ones wins, and equal areas fall back to bit count. Example at side 32:
    // 48x48, 64x64 and 16x16 are not exact; 48 and 64 both cover and 48 has the smaller area, so
    // 48x48 is chosen.
    const bool aExact = a.width == side && a.height == side, bExact = b.width == side && b.height == side;
    if (aExact != bExact) return aExact;
    if (aExact) return a.bitCount > b.bitCount;
    const bool aLarger = Covers(a, side), bLarger = Covers(b, side);
    if (aLarger != bLarger) return aLarger;
    if (Area(a) != Area(b)) return aLarger ? Area(a) < Area(b) : Area(a) > Area(b);
    return a.bitCount > b.bitCount;
}

}  // namespace

std::size_t ChooseImage(const IconGroup& group, int side) {
    // Starting at 0 needs at least one image; GroupPicture rejects an empty group before calling.
    // Because `best` moves only when Better is strictly true, equal candidates keep the earlier
    // index.
    std::size_t best = 0;
    for (std::size_t i = 1; i < group.images.size(); ++i) {
        if (Better(group.images[i], group.images[best], side)) best = i;
    }
    return best;
}

Result<Picture> DecodeImage(const IconImage& image) {
    // The image wrapped in a one-image icon file, so that the icon decoder
    // reads it exactly as it reads icon files.
    iconfile::Bytes file;
    file.reserve(iconfile::kIconDirRecordSize + image.data.size());
    iconfile::IconDirRecord record;
    record.entry.width = image.entry.width;
    record.entry.height = image.entry.height;
    record.entry.colourCount = image.entry.colourCount;
    record.entry.planes = image.entry.planes;
    record.entry.bitCount = image.entry.bitCount;
    // The size is taken from the resource bytes actually present rather than the group entry's
    // bytesInImage, and the offset places the data right after the single directory record.
    record.entry.bytesInImage = static_cast<std::uint32_t>(image.data.size());
    record.entry.imageOffset = iconfile::kIconDirRecordSize;
    iconfile::AppendIconDirRecord(file, record);
    file.insert(file.end(), image.data.begin(), image.data.end());
    iconfile::DecodeLimits limits;
    limits.maxWidth = kMaxImageSide;
    limits.maxHeight = kMaxImageSide;
    limits.maxPixels = std::uint64_t{kMaxImageSide} * kMaxImageSide;
    return iconfile::DecodeIcon(file, limits);
}

Picture ScaleToSize(const Picture& picture, int width, int height) {
    const int sw = picture.width(), sh = picture.height();
    // Matching sizes return a copy untouched, so an exact-size choice skips resampling.
    if (sw == width && sh == height) return picture;
    Picture out;
    out.format = picture.format;
    out.bitCount = picture.bitCount;
    out.image = core::Image(width, height);
    out.mask.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // A source with no pixels yields the requested size with every mask entry 0 and no pixel set.
    if (sw <= 0 || sh <= 0) return out;
    // Averaging is used only when neither side grows; any enlargement samples the nearest source
    // pixel for both axes, e.g. 16 to 32 maps x to x*16/32, so each source pixel repeats twice.
    const bool down = sw >= width && sh >= height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
            if (!down) {
                const int sx = x * sw / width, sy = y * sh / height;
                out.image.setPixel(x, y, picture.image.pixel(sx, sy));
                out.mask[at] = picture.transparentAt(sx, sy) ? 1 : 0;
                continue;
            }
            // The target pixel covers [x*sw, (x+1)*sw) in units where a
            // source pixel is `width` wide: the overlaps are whole numbers.
            const std::int64_t left = std::int64_t(x) * sw, right = left + sw;
            const std::int64_t top = std::int64_t(y) * sh, bottom = top + sh;
            std::uint64_t opaque = 0, r = 0, g = 0, b = 0;
            for (int sy = static_cast<int>(top / height); sy < sh && std::int64_t(sy) * height < bottom; ++sy) {
                const std::int64_t hy =
                    std::min(bottom, std::int64_t(sy + 1) * height) - std::max(top, std::int64_t(sy) * height);
                for (int sx = static_cast<int>(left / width); sx < sw && std::int64_t(sx) * width < right; ++sx) {
                    if (picture.transparentAt(sx, sy)) continue;
                    const std::int64_t wx =
                        std::min(right, std::int64_t(sx + 1) * width) - std::max(left, std::int64_t(sx) * width);
                    const std::uint64_t weight = static_cast<std::uint64_t>(wx * hy);
                    const core::Color c = picture.image.pixel(sx, sy);
                    opaque += weight;
                    r += weight * static_cast<std::uint64_t>(core::Red(c));
                    g += weight * static_cast<std::uint64_t>(core::Green(c));
                    b += weight * static_cast<std::uint64_t>(core::Blue(c));
                }
            }
            // The full area of one target pixel in these units, so opaque / total is its opaque
            // share.
            const std::uint64_t total = std::uint64_t(sw) * std::uint64_t(sh);
            // Averaged alpha below 128 of 255 is transparent; colour bits stay black.
            if (opaque == 0 || opaque * 255 < total * 128) {
                out.mask[at] = 1;
                continue;
            }
            // Adding half the divisor rounds the weighted average to the nearest integer rather
            // than down.
            const auto avg = [opaque](std::uint64_t sum) { return static_cast<int>((sum + opaque / 2) / opaque); };
            out.image.setPixel(x, y, core::Rgb(avg(r), avg(g), avg(b)));
        }
    }
    return out;
}

Result<Picture> GroupPicture(const IconGroup& group, int side) {
    if (group.images.empty()) return MakeError("icon group " + group.name.quoted(), "holds no image");
    const IconImage& image = group.images[ChooseImage(group, side)];
    Result<Picture> decoded = DecodeImage(image);
    if (!decoded) {
        const Error& inner = decoded.error();
        // The decoder's own field, when it has one, follows the group and RT_ICON number, so the
        // message shows where in the program the failing image lies.
        return MakeError("icon group " + group.name.quoted() + ", RT_ICON " + std::to_string(image.entry.iconId) +
                             (inner.field.empty() ? "" : ", " + inner.field),
                         inner.reason);
    }
    return ScaleToSize(decoded.value(), side, side);
}

Result<Picture> ProgramIcon(ByteSpan file, int side) {
    Result<PeFile> pe = PeFile::Parse(file);
    if (!pe) return pe.error();
    return ProgramIcon(pe.value(), side);
}

Result<Picture> ProgramIcon(const PeFile& pe, int side) {
    Result<std::optional<IconGroup>> group = ReadFirstIconGroup(pe);
    if (!group) return group.error();
    // The empty field names the whole program rather than one part of it.
    if (!group.value()) return MakeError("", "the program holds no icon");
    return GroupPicture(*group.value(), side);
}

}  // namespace gw::peicon
