/*
 * Reads a program's icon groups from its resources. ReadGroup maps one RT_GROUP_ICON directory and
 * checks its header and image count. For each entry it finds the RT_ICON resource through
 * IconIndex, maps it, and fills in size and depth with ReadImageHeader. ReadIconGroups does this
 * for every group under a limit on images per program. ReadFirstIconGroup reads only group 0.
 */
#include "peicon/icon_groups.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "peicon/limits.h"

namespace gw::peicon {
namespace {

using iconfile::HasBytes;
using iconfile::LoadI32;
using iconfile::LoadU16;
using iconfile::LoadU32;

constexpr std::size_t kGroupHeaderSize = 6;
constexpr std::size_t kGroupEntrySize = 14;
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The index is shown from 1, so the first group reads "icon group 1 (...)".
std::string GroupName(std::size_t index, const ResourceName& name) {
    return "icon group " + std::to_string(index + 1) + " (" + name.quoted() + ")";
}

std::uint32_t LoadU32BigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Colour type 2 is RGB (three channels), 4 gray with alpha (two), 6 RGBA (four); gray and palette
// keep the bit depth. Example: depth 8, type 6 gives 32.
int PngBitCount(std::uint8_t bitDepth, std::uint8_t colourType) {
    switch (colourType) {
        case 2: return bitDepth * 3;
        case 4: return bitDepth * 2;
        case 6: return bitDepth * 4;
        default: return bitDepth;  // gray, palette
    }
}

// Size and depth from the image's own header; the caller has named it `what`.
iconfile::Status ReadImageHeader(IconImage& image, const std::string& what) {
    const ByteSpan d = image.data;
    // The size is checked before any header field is read, so an oversized image fails without
    // being parsed.
    if (d.size() > kMaxImageBytes) {
        return MakeError(what, "image of " + std::to_string(d.size()) + " bytes is larger than the " + std::to_string(kMaxImageBytes) +
                                   " this program reads");
    }
    if (d.size() >= 8 && std::memcmp(d.data(), kPngSignature, 8) == 0) {
        // Signature, then the IHDR chunk: length, "IHDR", width, height, depth, colour type.
        if (d.size() < 8 + 8 + 13 || std::memcmp(d.data() + 12, "IHDR", 4) != 0) {
            return MakeError(what, "PNG image without its IHDR header");
        }
        image.png = true;
        const std::uint32_t w = LoadU32BigEndian(d.data() + 16), h = LoadU32BigEndian(d.data() + 20);
        if (w == 0 || h == 0 || w > kMaxImageSide || h > kMaxImageSide) {
            return MakeError(what, "PNG image of " + std::to_string(w) + "x" + std::to_string(h) + " pixels");
        }
        image.width = static_cast<int>(w);
        image.height = static_cast<int>(h);
        image.bitCount = PngBitCount(d[24], d[25]);
        return {};
    }
    // A bitmap needs a header of at least 40 bytes, with the width at 4, the height at 8 and the
    // bit count at 14.
    if (d.size() < 40) return MakeError(what, "image of " + std::to_string(d.size()) + " bytes is neither PNG nor a bitmap");
    const std::uint32_t headerSize = LoadU32(d.data());
    if (headerSize < 40 || headerSize > d.size()) {
        return MakeError(
            what, "bitmap header size " + std::to_string(headerSize) + " does not fit the " + std::to_string(d.size()) + "-byte image");
    }
    // Icon bitmaps store twice the height, counting colour and mask rows, e.g. 64 for a 32x32
    // icon. Widening to 64 bits lets negative widths fail, and h2 < 2 rejects a height of zero
    // rows.
    const std::int64_t w = LoadI32(d.data() + 4), h2 = LoadI32(d.data() + 8);
    if (w <= 0 || h2 < 2 || w > kMaxImageSide || h2 / 2 > kMaxImageSide) {
        return MakeError(what, "bitmap of width " + std::to_string(w) + " and double height " + std::to_string(h2));
    }
    image.width = static_cast<int>(w);
    image.height = static_cast<int>(h2 / 2);  // colour rows and mask rows together
    image.bitCount = LoadU16(d.data() + 14);
    return {};
}

// The numbered RT_ICON resources by number; the first of equal numbers wins.
class IconIndex {
public:
    // Only numbered resources are kept, because group entries refer to images by number. The
    // pointers point into `icons`, which must outlive this index.
    explicit IconIndex(const std::vector<ResourceData>& icons) {
        for (const ResourceData& icon : icons) {
            if (!icon.name.named) byId_.push_back(&icon);
        }
        // A stable sort keeps equal numbers in resource order, so lower_bound meets the earliest
        // of them first.
        std::stable_sort(byId_.begin(), byId_.end(),
                         [](const ResourceData* a, const ResourceData* b) { return a->name.id < b->name.id; });
    }
    const ResourceData* find(std::uint16_t id) const {
        const auto it = std::lower_bound(byId_.begin(), byId_.end(), id,
                                         [](const ResourceData* a, std::uint16_t v) { return a->name.id < v; });
        return it != byId_.end() && (*it)->name.id == id ? *it : nullptr;
    }

private:
    std::vector<const ResourceData*> byId_;
};

Result<IconGroup> ReadGroup(const PeFile& pe, std::size_t index, const ResourceData& group, const IconIndex& icons) {
    const std::string what = GroupName(index, group.name);
    // PeFile::map fails unless the whole directory lies in file data.
    Result<ByteSpan> bytes = pe.map(group.rva, group.size, what);
    if (!bytes) return bytes.error();
    const ByteSpan dir = bytes.value();
    if (dir.size() < kGroupHeaderSize)
        return MakeError(iconfile::ErrorKind::CutShort, what, "directory of " + std::to_string(dir.size()) + " bytes is shorter than 6");
    if (LoadU16(dir.data()) != 0 || LoadU16(dir.data() + 2) != 1) {
        return MakeError(what, "directory is not an icon directory (reserved 0, type 1)");
    }
    const std::uint16_t count = LoadU16(dir.data() + 4);
    if (count > kMaxImagesPerGroup) {
        return MakeError(what,
                         std::to_string(count) + " images are more than the " + std::to_string(kMaxImagesPerGroup) + " this program reads");
    }
    // The product is taken in 64 bits; with count at most 256, the directory needs at most 6 + 14
    // * 256 = 3590 bytes.
    if (!HasBytes(dir, kGroupHeaderSize, kGroupEntrySize * std::uint64_t{count})) {
        return MakeError(what, std::to_string(count) + " images need " + std::to_string(kGroupHeaderSize + kGroupEntrySize * count) +
                                   " bytes; the directory has " + std::to_string(dir.size()));
    }
    IconGroup out;
    out.name = group.name;
    out.images.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* e = dir.data() + kGroupHeaderSize + kGroupEntrySize * i;
        IconImage image;
        image.entry =
            GroupEntry{e[0], e[1], e[2], e[3], LoadU16(e + 4), LoadU16(e + 6), LoadU32(e + 8), LoadU16(e + 12)};
        const std::string imageWhat = what + ", image " + std::to_string(i + 1) + " (RT_ICON " + std::to_string(image.entry.iconId) + ")";
        const ResourceData* icon = icons.find(image.entry.iconId);
        if (!icon) return MakeError(imageWhat, "the program holds no such icon image");
        Result<ByteSpan> data = pe.map(icon->rva, icon->size, imageWhat);
        if (!data) return data.error();
        image.data = data.value();
        // One bad image fails the whole group, and with it ReadIconGroups.
        if (iconfile::Status s = ReadImageHeader(image, imageWhat); !s) return s.error();
        out.images.push_back(image);
    }
    return out;
}

}  // namespace

Result<std::vector<ResourceData>> ListIconGroups(const PeFile& pe) {
    return ResourcesOfType(pe, kResourceTypeGroupIcon);
}

Result<std::vector<IconGroup>> ReadIconGroups(const PeFile& pe) {
    Result<std::vector<ResourceData>> groups = ListIconGroups(pe);
    if (!groups) return groups.error();
    std::vector<IconGroup> out;
    // RT_ICON resources are listed only when there is a group to resolve.
    if (groups->empty()) return out;
    Result<std::vector<ResourceData>> icons = ResourcesOfType(pe, kResourceTypeIcon);
    if (!icons) return icons.error();
    const IconIndex index(icons.value());
    std::size_t imagesRead = 0;
    for (std::size_t i = 0; i < groups->size(); ++i) {
        Result<IconGroup> group = ReadGroup(pe, i, groups.value()[i], index);
        if (!group) return group.error();
        // The limit is checked after each group, so the error names the group that crossed it.
        imagesRead += group->images.size();
        if (imagesRead > kMaxImagesPerProgram) {
            return MakeError(GroupName(i, group->name), "the program's groups hold more than the " +
                                                            std::to_string(kMaxImagesPerProgram) + " images this program reads");
        }
        out.push_back(std::move(group).value());
    }
    return out;
}

Result<std::optional<IconGroup>> ReadFirstIconGroup(const PeFile& pe) {
    Result<std::vector<ResourceData>> groups = ListIconGroups(pe);
    if (!groups) return groups.error();
    if (groups->empty()) return std::optional<IconGroup>{};
    Result<std::vector<ResourceData>> icons = ResourcesOfType(pe, kResourceTypeIcon);
    if (!icons) return icons.error();
    // The temporary index lives until ReadGroup returns, which is as long as its pointers are
    // used.
    Result<IconGroup> group = ReadGroup(pe, 0, groups->front(), IconIndex(icons.value()));
    if (!group) return group.error();
    return std::optional<IconGroup>(std::move(group).value());
}

}  // namespace gw::peicon
