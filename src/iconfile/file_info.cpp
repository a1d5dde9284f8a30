#include "iconfile/file_info.h"

#include "iconfile/decode.h"
#include "iconfile/icon_layout.h"
#include "iconfile/probe.h"

namespace gw::iconfile {
namespace {

Result<std::vector<ImageInfo>> DescribeIcon(ByteSpan data, const DecodeLimits& limits) {
    Result<std::vector<IconEntryProbe>> probes = ProbeIconEntries(data, limits);
    if (!probes) return probes.error();
    std::vector<ImageInfo> infos;
    infos.reserve(probes->size());
    for (const IconEntryProbe& probe : probes.value()) {
        const IconEntryInfo& e = probe.entry;
        ImageInfo info;
        info.format = probe.picture.format;
        info.png = e.png;
        info.width = probe.picture.width;
        info.height = probe.picture.height;
        info.bitCount = probe.picture.bitCount;
        info.alpha = probe.picture.alpha;
        info.colourCount = e.colourCount;
        if (probe.hotSpot) {
            info.hotSpot = probe.hotSpot;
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
    Result<PictureProbe> probe = ProbePicture(data, fileName, limits);
    if (!probe) return probe.error();
    ImageInfo info;
    info.format = probe->format;
    info.width = probe->width;
    info.height = probe->height;
    info.bitCount = probe->bitCount;
    info.alpha = probe->alpha;
    info.planes = 1;
    info.bytesInImage = data.size();
    if (probe->format == PictureFormat::Bmp) {  // the probe has checked these fields exist
        const std::uint32_t headerSize = LoadU32(data.data() + kBitmapFileHeaderSize);
        info.offset = LoadU32(data.data() + 10);
        info.bytesInImage = data.size() - info.offset;
        if (headerSize >= 40) info.colourCount = static_cast<int>(LoadU32(data.data() + kBitmapFileHeaderSize + 32));
    }
    return std::vector<ImageInfo>{info};
}

std::string FormatImageInfo(const ImageInfo& info) {
    std::string line(FormatName(info.format));
    if (info.png) line += " PNG";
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
    line += " alpha=" + std::string(AlphaUseName(info.alpha));
    return line;
}

}  // namespace gw::iconfile
