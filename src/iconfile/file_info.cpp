#include "iconfile/file_info.h"

#include "iconfile/decode.h"
#include "iconfile/icon_layout.h"

namespace gw::iconfile {
namespace {

Result<std::vector<ImageInfo>> DescribeIcon(ByteSpan data, const DecodeLimits& limits) {
    Result<IconDirectory> directory = ReadIconDirectory(data);
    if (!directory) return directory.error();
    std::vector<ImageInfo> infos;
    for (std::size_t i = 0; i < directory->entries.size(); ++i) {
        Result<Picture> picture = DecodeIconEntry(data, i, limits);
        if (!picture) return picture.error();
        const IconEntryInfo& e = *picture->entry;
        ImageInfo info;
        info.format = picture->format;
        info.png = e.png;
        info.width = picture->width();
        info.height = picture->height();
        info.bitCount = picture->bitCount;
        info.colourCount = e.colourCount;
        if (picture->hotSpot) {
            info.hotSpot = picture->hotSpot;
        } else {
            info.planes = e.planesOrHotSpotX;
        }
        info.bytesInImage = e.bytesInImage;
        info.offset = e.imageOffset;
        infos.push_back(info);
    }
    return infos;
}

}  // namespace

Result<std::vector<ImageInfo>> DescribePictureFile(ByteSpan data, std::string_view fileName, const DecodeLimits& limits) {
    std::optional<PictureFormat> format = DetectFormat(data);
    if (!format) format = FormatFromName(fileName);
    if (format == PictureFormat::Icon || format == PictureFormat::Cursor) return DescribeIcon(data, limits);
    Result<Picture> picture = DecodePicture(data, fileName, limits);
    if (!picture) return picture.error();
    ImageInfo info;
    info.format = picture->format;
    info.width = picture->width();
    info.height = picture->height();
    info.bitCount = picture->bitCount;
    info.planes = 1;
    info.bytesInImage = data.size();
    if (picture->format == PictureFormat::Bmp) {  // DecodeBmp has checked these fields exist
        const std::uint32_t headerSize = LoadU32(data.data() + kBitmapFileHeaderSize);
        info.offset = LoadU32(data.data() + 10);
        info.bytesInImage = data.size() - info.offset;
        if (headerSize >= 40) info.colourCount = static_cast<int>(LoadU32(data.data() + kBitmapFileHeaderSize + 32));
    }
    return std::vector<ImageInfo>{info};
}

std::string FormatImageInfo(const ImageInfo& info) {
    std::string line(FormatName(info.format));
    if (info.png) line += " png";
    line += " " + std::to_string(info.width) + "x" + std::to_string(info.height);
    line += " bits=" + std::to_string(info.bitCount);
    line += " colours=" + std::to_string(info.colourCount);
    if (info.hotSpot) {
        line += " hotspot=" + std::to_string(info.hotSpot->x) + "," + std::to_string(info.hotSpot->y);
    } else if (info.planes) {
        line += " planes=" + std::to_string(*info.planes);
    }
    line += " bytes=" + std::to_string(info.bytesInImage);
    line += " offset=" + std::to_string(info.offset);
    return line;
}

}  // namespace gw::iconfile
