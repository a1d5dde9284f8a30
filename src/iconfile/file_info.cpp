/*
 * Builds listing records from header probes alone and prints each as one line. Icons and cursors
 * go through VisitIconEntryProbes, which calls back once per directory entry, so one record is
 * made per entry. Any other format goes through ProbePicture and gives one record, and for BMP the
 * pixel-data offset and colours-used count are then read straight from the file header.
 * FormatImageInfo turns a record into text with LineBuilder, which appends strings and to_chars
 * digits directly.
 */
#include "iconfile/file_info.h"

#include <charconv>

#include "iconfile/decode.h"
#include "iconfile/icon_layout.h"
#include "iconfile/probe.h"

namespace gw::iconfile {
namespace {

Result<std::vector<ImageInfo>> DescribeIcon(ByteSpan data, const DecodeLimits& limits) {
    std::vector<ImageInfo> infos;
    // The directory count is read only when the 6-byte directory is there, and it only sets
    // capacity: the visitor decides how many records are actually pushed.
    if (data.size() >= kIconDirSize) infos.reserve(LoadU16(data.data() + 4));  // the directory's image count
    const Status status = VisitIconEntryProbes(data, limits, [&](const IconEntryProbe& probe) {
        const IconEntryInfo& e = probe.entry;
        ImageInfo info;
        info.format = probe.picture.format;
        info.png = e.png;
        info.width = probe.picture.width;
        info.height = probe.picture.height;
        info.bitCount = probe.picture.bitCount;
        info.alpha = probe.picture.alpha;
        info.colourCount = e.colourCount;
        // A cursor's probe supplies the hot spot and leaves planes empty, so FormatImageInfo
        // prints the hot spot instead; icons keep the raw planes field.
        if (probe.hotSpot) {
            info.hotSpot = probe.hotSpot;
        } else {
            info.planes = e.planesOrHotSpotX;
        }
        info.bytesInImage = e.bytesInImage;
        info.offset = e.imageOffset;
        infos.push_back(info);
    });
    // One damaged entry fails the whole listing, and the records gathered so far are dropped.
    if (!status) return status.error();
    return infos;
}

}  // namespace

Result<std::vector<ImageInfo>> DescribePictureFile(ByteSpan data, std::string_view fileName, const DecodeLimits& limits) {
    std::optional<PictureFormat> format = DetectFormat(data);
    // The file name is consulted only when the content matches no known format.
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
        // Offset 10 of the 14-byte BITMAPFILEHEADER holds where the pixel data starts.
        info.offset = LoadU32(data.data() + 10);
        // Counts from the pixel data to the end of the file: an offset of 1078 in a 5000-byte file
        // gives 3922.
        info.bytesInImage = data.size() - info.offset;
        // Colours used sits 32 bytes into the info header, so a 12-byte core header leaves
        // colourCount at 0.
        if (headerSize >= 40) info.colourCount = static_cast<int>(LoadU32(data.data() + kBitmapFileHeaderSize + 32));
    }
    return std::vector<ImageInfo>{info};
}

namespace {

// Appends text and numbers to a line without formatting machinery: listings
// of tens of thousands of images stay quick.
class LineBuilder {
public:
    LineBuilder& text(std::string_view t) {
        line_.append(t);
        return *this;
    }
    LineBuilder& number(std::uint64_t v) {
        // 24 characters hold the 20 digits of the largest 64-bit value.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
        line_.append(digits, end);
        return *this;
    }
    LineBuilder& number(int v) {
        if (v < 0) {
            line_.push_back('-');
            // Negating through int64 keeps the most negative int representable: -5 writes "-" and
            // then 5.
            return number(static_cast<std::uint64_t>(-static_cast<std::int64_t>(v)));
        }
        return number(static_cast<std::uint64_t>(v));
    }
    // Moves the buffer out, so each builder is meant to produce one line.
    std::string take() { return std::move(line_); }

private:
    std::string line_;
};

}  // namespace

std::string FormatImageInfo(const ImageInfo& info) {
    LineBuilder b;
    b.text(FormatName(info.format));
    if (info.png) b.text(" PNG");
    b.text(" ").number(info.width).text("x").number(info.height);
    b.text(" bits=").number(info.bitCount).text(" colours=").number(info.colourCount);
    // The hot spot takes precedence over planes, and a record with neither prints neither.
    if (info.hotSpot) {
        b.text(" hotspot=").number(info.hotSpot->x).text(",").number(info.hotSpot->y);
    } else if (info.planes) {
        b.text(" planes=").number(*info.planes);
    }
    b.text(" bytes=").number(info.bytesInImage).text(" offset=").number(info.offset);
    b.text(" alpha=").text(AlphaUseName(info.alpha));
    return b.take();
}

}  // namespace gw::iconfile
