#pragma once
// What a picture file holds, one record per image, for listings.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "iconfile/byte_io.h"
#include "iconfile/limits.h"
#include "iconfile/picture.h"
#include "iconfile/result.h"

namespace gw::iconfile {

struct ImageInfo {
    PictureFormat format = PictureFormat::Icon;
    bool png = false;              // an icon or cursor image stored as PNG data
    int width = 0;                 // pixels of the decoded image
    int height = 0;
    int bitCount = 0;              // bits per pixel of the stored image data
    int colourCount = 0;           // icons: the directory's colour count; bitmaps: colours used
    std::optional<int> planes;     // icons: the directory's planes field; bitmaps: 1
    std::optional<HotSpot> hotSpot;  // cursors
    std::uint64_t bytesInImage = 0;
    std::uint64_t offset = 0;      // where the image data starts in the file
    AlphaUse alpha = AlphaUse::None;  // how the image is transparent, as its headers and bytes say
};

// One record per image of an icon or cursor, one record for any other
// picture, all from the header probes: no pixels are decoded, so this is
// quick for any file; an image whose headers are damaged is an error.
Result<std::vector<ImageInfo>> DescribePictureFile(ByteSpan data, std::string_view fileName,
                                                   const DecodeLimits& limits = {});

// One line: "icon 32x32 bits=8 colours=0 planes=0 bytes=2216 offset=22 alpha=mask",
// with "hotspot=X,Y" in place of planes for cursors and " PNG" after the type
// for PNG-compressed icon images; alpha is "no", "mask" or "alpha".
std::string FormatImageInfo(const ImageInfo& info);

}  // namespace gw::iconfile
