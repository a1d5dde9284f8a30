#pragma once
// The icons of a program: its RT_GROUP_ICON resources, each a directory of
// images stored as RT_ICON resources (a bitmap without its file header, or
// PNG data).
//
//   GRPICONDIR        reserved 0, type 1, image count (6 bytes)
//   GRPICONDIRENTRY   width, height, colour count, reserved (1 byte each),
//                     planes, bit count (2 each), bytes in image (4),
//                     RT_ICON number (2): 14 bytes an image
#include <cstdint>
#include <optional>
#include <vector>

#include "peicon/resources.h"

namespace gw::peicon {

// One entry of a group directory, as stored.
struct GroupEntry {
    std::uint8_t width = 0;  // 0 means 256
    std::uint8_t height = 0;
    std::uint8_t colourCount = 0;
    std::uint8_t reserved = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t bytesInImage = 0;
    std::uint16_t iconId = 0;
};

struct IconImage {
    GroupEntry entry;
    ByteSpan data;  // the RT_ICON resource, unchanged; points into the file
    // From the image's own header (the bitmap header or the PNG IHDR).
    int width = 0;
    int height = 0;
    int bitCount = 0;  // PNG: bits per channel times channels
    bool png = false;
};

struct IconGroup {
    ResourceName name;
    std::vector<IconImage> images;
};

// The icon groups in resource order (named groups first, then numbered ones
// as the directory stores them). A group directory that does not fit its
// resource, an image whose RT_ICON resource is missing or whose header is
// neither a bitmap header nor PNG, and more than kMaxImagesPerGroup images
// are errors naming the group.
Result<std::vector<ResourceData>> ListIconGroups(const PeFile& pe);
Result<std::vector<IconGroup>> ReadIconGroups(const PeFile& pe);
// Only the first group (resource order), or nothing when the program has no icon.
Result<std::optional<IconGroup>> ReadFirstIconGroup(const PeFile& pe);

}  // namespace gw::peicon
