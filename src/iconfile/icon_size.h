#pragma once
// ReadIconFileSize: the icon size (1 to 64 a side) a file opens at.
#include <filesystem>
#include <string_view>

#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::iconfile {

struct IconSize {
    int width = 32;
    int height = 32;
    bool operator==(const IconSize&) const = default;
};

// One rule for every source: its size, each side above 64 becoming 64.
// Icons and cursors: the first directory entry's width and height (an entry
// of 0 means 256, so a 256-pixel image opens at 64 x 64). Bitmaps: the header's
// width and height (rows stored top first counted alike), each above 64
// becoming 64. PNG, JPEG and GIF pictures: their size, clamped the same way.
// The content decides the kind; the name's extension (ICO or CUR, any case)
// only when the content is not recognised. A file too short for its header,
// a size of 0 or an unknown kind is an error.
Result<IconSize> ReadIconFileSize(ByteSpan file, std::string_view path);
Result<IconSize> ReadIconFileSize(const std::filesystem::path& path);

struct Picture;
// The same size for a picture already decoded, without reading it again: an
// icon or cursor's first directory entry, any other picture its own size,
// each side above 64 made 64.
IconSize IconSizeOfPicture(const Picture& picture);

}  // namespace gw::iconfile
