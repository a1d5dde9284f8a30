/*
 * Writes an icon group as one multi-image icon file: a 6-byte header, one directory entry for each
 * image, then the images' bytes in the same order. IconFileSizeOfGroup works out the total and
 * enforces kMaxGroupFileBytes. IconFileOfGroup calls it first, so both fail alike, then reserves
 * exactly that many bytes.
 */
#include "peicon/group_icon_file.h"

#include "iconfile/icon_layout.h"
#include "peicon/limits.h"

namespace gw::peicon {

Result<std::uint64_t> IconFileSizeOfGroup(const IconGroup& group) {
    const std::string what = "icon group " + group.name.quoted();
    if (group.images.empty()) return MakeError(what, "holds no image");
    // Example: two images of 1000 and 2000 bytes give kIconDirSize + 2 * kIconDirEntrySize + 3000.
    std::uint64_t total = iconfile::kIconDirSize + iconfile::kIconDirEntrySize * group.images.size();
    for (const IconImage& image : group.images) total += image.data.size();
    if (total > kMaxGroupFileBytes) {
        return MakeError(what,
                         "an icon file of " + std::to_string(total) + " bytes is larger than this program writes");
    }
    return total;
}

Result<Bytes> IconFileOfGroup(const IconGroup& group) {
    const Result<std::uint64_t> total = IconFileSizeOfGroup(group);
    if (!total) return total.error();
    Bytes out;
    out.reserve(static_cast<std::size_t>(total.value()));
    iconfile::AppendU16(out, 0);
    iconfile::AppendU16(out, iconfile::kIconType);
    iconfile::AppendU16(out, static_cast<std::uint16_t>(group.images.size()));
    std::uint64_t offset = iconfile::kIconDirSize + iconfile::kIconDirEntrySize * group.images.size();
    for (const IconImage& image : group.images) {
        const GroupEntry& e = image.entry;
        iconfile::AppendU8(out, e.width);
        iconfile::AppendU8(out, e.height);
        iconfile::AppendU8(out, e.colourCount);
        iconfile::AppendU8(out, e.reserved);
        iconfile::AppendU16(out, e.planes);
        iconfile::AppendU16(out, e.bitCount);
        iconfile::AppendU32(out, static_cast<std::uint32_t>(image.data.size()));
        iconfile::AppendU32(out, static_cast<std::uint32_t>(offset));
        offset += image.data.size();
    }
    for (const IconImage& image : group.images) out.insert(out.end(), image.data.begin(), image.data.end());
    return out;
}

}  // namespace gw::peicon
