// Windows programs and libraries: the headers, the resource tree, every icon
// group written back as an icon file (its size known before it is built),
// and the 32 x 32 display icon. Every
// group file must read back as an icon directory of the group's image count.
#include <cstddef>
#include <cstdint>

#include "fuzz_limits.h"
#include "iconfile/decode.h"
#include "peicon/best_fit.h"
#include "peicon/group_icon_file.h"
#include "peicon/limits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gw::peicon;
    const ByteSpan bytes(data, size);
    (void)LooksLikePe(bytes);
    const Result<PeFile> pe = PeFile::Parse(bytes);
    if (!pe) return 0;
    const Result<std::vector<IconGroup>> groups = ReadIconGroups(pe.value());
    // As extract --all-groups: the files are weighed first and built only
    // within the program's total (a small file can name one large image
    // from thousands of entries).
    std::uint64_t total = 0;
    if (groups) {
        for (const IconGroup& group : groups.value()) {
            if (const Result<std::uint64_t> fileSize = IconFileSizeOfGroup(group)) total += fileSize.value();
        }
    }
    if (groups && total <= kMaxAllGroupsBytes) {
        for (const IconGroup& group : groups.value()) {
            const Result<std::uint64_t> fileSize = IconFileSizeOfGroup(group);
            const Result<Bytes> file = IconFileOfGroup(group);
            gw::fuzz::Require(fileSize.ok() == file.ok());
            if (!file) continue;
            gw::fuzz::Require(file->size() == fileSize.value());
            const auto directory = gw::iconfile::ReadIconDirectory(file.value());
            gw::fuzz::Require(directory.ok() && directory->entries.size() == group.images.size());
            gw::fuzz::Require(ChooseImage(group, 32) < group.images.size());
        }
    }
    const Result<gw::iconfile::Picture> icon = ProgramIcon(bytes, 32);
    if (icon) {
        gw::fuzz::Require(icon->width() == 32 && icon->height() == 32);
        gw::fuzz::Require(icon->mask.size() == 32u * 32u);
    }
    return 0;
}
