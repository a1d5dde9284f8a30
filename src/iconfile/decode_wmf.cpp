// Windows metafiles: an optional placeable header (22 bytes: key
// 0x9AC6CDD7, handle, bounding box left, top, right, bottom in logical
// units, units per inch, reserved, checksum), the META_HEADER (type 1 or 2,
// header size 9 words, version 0x100 or 0x300, file size, object count,
// largest record, 0), then the records.
//
// The picture's size: a placeable file's bounding box at 96 pixels per inch;
// a plain file's first window extent, one logical unit a pixel. Either is
// scaled down, keeping its proportions, to at most kMaxMetafileSide a side
// (and to the decode limits). The window (the bounding box, or what the
// records set) is mapped onto the whole picture. What the records paint is
// opaque; everything else is transparent.
#include <algorithm>
#include <cmath>
#include <string>

#include "iconfile/decode.h"
#include "iconfile/probe.h"
#include "iconfile/wmf_player.h"

namespace gw::iconfile {
namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableSize = 22;
constexpr std::size_t kMetaHeaderSize = 18;
constexpr double kScreenDpi = 96;
constexpr int kMaxMetafileSide = 1024;
// Drawing work of one file: about this many pixels painted or edge crossings.
constexpr std::uint64_t kWorkBudget = std::uint64_t{1} << 27;

bool IsMetaHeader(ByteSpan data, std::size_t at) {
    if (!HasBytes(data, at, kMetaHeaderSize)) return false;
    const std::uint16_t type = LoadU16(data.data() + at), words = LoadU16(data.data() + at + 2),
                        version = LoadU16(data.data() + at + 4);
    return (type == 1 || type == 2) && words == 9 && (version == 0x100 || version == 0x300);
}

// width x height scaled down to fit the largest side and the limits.
void FitSize(double& width, double& height, const DecodeLimits& limits) {
    const double side = std::min<double>(kMaxMetafileSide, std::min(limits.maxWidth, limits.maxHeight));
    double scale = std::min({1.0, side / width, side / height});
    const double pixels = width * height * scale * scale;
    if (pixels > static_cast<double>(limits.maxPixels))
        scale *= std::sqrt(static_cast<double>(limits.maxPixels) / pixels);
    width = std::max(1.0, std::floor(width * scale + 0.5));
    height = std::max(1.0, std::floor(height * scale + 0.5));
}

}  // namespace

bool LooksLikeWmf(ByteSpan data) {
    return (data.size() >= 4 && LoadU32(data.data()) == kPlaceableKey) || IsMetaHeader(data, 0);
}

namespace {

// Where a metafile's records start, the window they draw in and the size of
// the picture they are drawn into, from the headers (and, for a plain file,
// the first window extent record): no drawing.
struct WmfLayout {
    WmfWindow window;
    int width = 0;
    int height = 0;
    std::uint16_t objects = 0;
    ByteSpan records;
};

Result<WmfLayout> MeasureWmf(ByteSpan data, const DecodeLimits& limits) {
    const bool placeable = data.size() >= 4 && LoadU32(data.data()) == kPlaceableKey;
    const std::size_t headerAt = placeable ? kPlaceableSize : 0;
    if (!IsMetaHeader(data, headerAt)) {
        return MakeError(data.size() < headerAt + 18 ? ErrorKind::CutShort : ErrorKind::Damaged, "metafile header",
                         "missing or not of type 1 or 2, 9 words, version 0x100 or 0x300");
    }
    WmfLayout layout;
    layout.objects = LoadU16(data.data() + headerAt + 10);
    layout.records = data.subspan(headerAt + kMetaHeaderSize);

    double width = 0, height = 0;
    if (placeable) {
        const auto i16 = [&](std::size_t at) {
            return static_cast<double>(static_cast<std::int16_t>(LoadU16(data.data() + at)));
        };
        const double left = i16(6), top = i16(8), right = i16(10), bottom = i16(12);
        const std::uint16_t inch = LoadU16(data.data() + 14);
        if (inch == 0) return MakeError("placeable header units per inch", "0");
        if (left == right || top == bottom) {
            return MakeError("placeable header bounding box",
                             "is empty (" + std::to_string(static_cast<std::uint64_t>(std::abs(right - left))) + " by " +
                                 std::to_string(static_cast<std::uint64_t>(std::abs(bottom - top))) + ")");
        }
        layout.window = {left, top, right - left, bottom - top};
        width = std::abs(right - left) * kScreenDpi / inch;
        height = std::abs(bottom - top) * kScreenDpi / inch;
    } else {
        Result<WmfExtent> extent = FirstWindowExtent(layout.records);
        if (!extent) return extent.error();
        if (extent->width == 0) return MakeError("metafile", "sets no window extent, so its size is unknown");
        width = extent->width;
        height = extent->height;
        layout.window.extentX = width;
        layout.window.extentY = height;
    }
    FitSize(width, height, limits);
    if (Status s = CheckDimensions(static_cast<std::int64_t>(width), static_cast<std::int64_t>(height), limits,
                                   "metafile size");
        !s) {
        return s.error();
    }
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    return layout;
}

}  // namespace

Result<PictureProbe> ProbeWmf(ByteSpan data, const DecodeLimits& limits) {
    Result<WmfLayout> layout = MeasureWmf(data, limits);
    if (!layout) return layout.error();
    PictureProbe probe;
    probe.format = PictureFormat::Wmf;
    probe.width = layout->width;
    probe.height = layout->height;
    probe.bitCount = 24;
    probe.alpha = AlphaUse::Mask;  // what the records leave unpainted is transparent
    return probe;
}

Result<Picture> DecodeWmf(ByteSpan data, const DecodeLimits& limits) {
    Result<WmfLayout> layout = MeasureWmf(data, limits);
    if (!layout) return layout.error();
    WmfCanvas canvas(layout->width, layout->height, kWorkBudget);
    if (Status s = PlayWmfRecords(layout->records, layout->objects, layout->window, canvas); !s) return s.error();
    Picture picture = canvas.takePicture();
    picture.format = PictureFormat::Wmf;
    picture.bitCount = 24;
    return picture;
}

}  // namespace gw::iconfile
