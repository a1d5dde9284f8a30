/*
 * Works out the size from 1 to 64 a side that a file opens at, reading headers only. The format
 * comes from the content, and from an ICO or CUR extension only when the content is unknown. Icons
 * and cursors use the first directory entry's side bytes, bitmaps their own header fields, and
 * other formats ProbePicture. Every result goes through a cap of 64. The path overload reads the
 * whole file and then delegates.
 */
#include "iconfile/icon_size.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/file_read.h"
#include "iconfile/decode.h"
#include "iconfile/icon_layout.h"
#include "iconfile/probe.h"

namespace gw::iconfile {
namespace {

constexpr int kMaxSide = 64;

// Upper-cases the last three characters, so "a.Cur" matches.
bool NameEndsInIconExtension(std::string_view path) {
    if (path.size() < 3) return false;
    std::string tail(path.substr(path.size() - 3));
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return tail == "ICO" || tail == "CUR";
}

// Sizes of zero or less are errors; otherwise each side is capped on its own: 300 x 20 becomes 64
// x 20.
Result<IconSize> Clamped(std::int64_t width, std::int64_t height, const char* what) {
    if (width <= 0 || height <= 0) {
        return MakeError(what, "size " + std::to_string(width) + "x" + std::to_string(height) + " has no pixels");
    }
    return IconSize{static_cast<int>(std::min<std::int64_t>(width, kMaxSide)),
                    static_cast<int>(std::min<std::int64_t>(height, kMaxSide))};
}

Result<IconSize> BitmapSize(ByteSpan file) {
    // 26 bytes cover the 14-byte file header and an info header up to its height field.
    if (file.size() < 26) return MakeError(ErrorKind::CutShort, "bitmap header", "file is too short for a bitmap header");
    std::int64_t width = 0, height = 0;
    // A 12-byte core header stores 16-bit sides at 18 and 20; longer headers store signed 32-bit
    // sides at 18 and 22.
    if (LoadU32(file.data() + kBitmapFileHeaderSize) == 12) {  // BITMAPCOREHEADER: 16-bit sizes
        width = LoadU16(file.data() + 18);
        height = LoadU16(file.data() + 20);
    } else {
        width = LoadI32(file.data() + 18);
        height = LoadI32(file.data() + 22);
        // Negated in 64 bits, so even the most negative 32-bit height becomes positive.
        if (height < 0) height = -height;  // rows stored top first
    }
    return Clamped(width, height, "bitmap header");
}

}  // namespace

Result<IconSize> ReadIconFileSize(ByteSpan file, std::string_view path) {
    const std::optional<PictureFormat> content = DetectFormat(file);
    const bool iconContent = content == PictureFormat::Icon || content == PictureFormat::Cursor;
    // A recognised non-icon content overrides an ICO or CUR extension.
    if (iconContent || (!content && NameEndsInIconExtension(path))) {
        if (file.size() < kIconDirRecordSize) {
            return MakeError(ErrorKind::CutShort, "icon directory", "file is " + std::to_string(file.size()) +
                                                   " bytes, shorter than the 22-byte directory record");
        }
        // An entry of 0 means 256; like any picture, a side above 64 becomes 64.
        const int width = file[6] == 0 ? 256 : file[6], height = file[7] == 0 ? 256 : file[7];
        return IconSize{std::min(width, kMaxSide), std::min(height, kMaxSide)};
    }
    if (!content) return MakeError("", "not a picture this program reads (ICO, CUR, BMP, PNG, JPEG, GIF or WMF)");
    if (*content == PictureFormat::Bmp) return BitmapSize(file);
    Result<PictureProbe> picture = ProbePicture(file, path);
    if (!picture) return picture.error();
    return Clamped(picture->width, picture->height, "picture");
}

IconSize IconSizeOfPicture(const Picture& picture) {
    if (picture.format == PictureFormat::Icon || picture.format == PictureFormat::Cursor) {
        // A decoded icon without an entry gets the default 32 x 32.
        if (!picture.entry) return IconSize{};
        const int width = picture.entry->width == 0 ? 256 : picture.entry->width;
        const int height = picture.entry->height == 0 ? 256 : picture.entry->height;
        return IconSize{std::clamp(width, 1, kMaxSide), std::clamp(height, 1, kMaxSide)};
    }
    // Unlike the file path, a zero side here becomes 1 instead of an error.
    return IconSize{std::clamp(picture.width(), 1, kMaxSide), std::clamp(picture.height(), 1, kMaxSide)};
}

Result<IconSize> ReadIconFileSize(const std::filesystem::path& path) {
    Result<Bytes> bytes = core::ReadWholeFile(path);
    if (!bytes) return bytes.error();
    // The path's text is passed only for the extension fallback.
    return ReadIconFileSize(bytes.value(), path.string());
}

}  // namespace gw::iconfile
