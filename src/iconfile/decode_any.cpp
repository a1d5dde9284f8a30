/*
 * Chooses a decoder for a buffer of bytes and runs it. DetectFormat looks at the leading bytes,
 * and FormatFromName maps the extension; the name is consulted only when the content matches
 * nothing known. DecodeAs dispatches to the format's decoder. DecodePicture adds the format's name
 * to a decoder's error, and DecodePictureFile reads the whole file before taking the same path.
 */
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "core/file_read.h"
#include "iconfile/decode.h"

namespace gw::iconfile {
namespace {

// memcmp runs only when the data holds at least n bytes.
bool StartsWith(ByteSpan data, const char* magic, std::size_t n) {
    return data.size() >= n && std::memcmp(data.data(), magic, n) == 0;
}

// Returns the part after the last dot, lower-cased. The result is empty when the name has no dot
// or its last dot lies in a folder name: "Photo.PNG" gives "png", while "a.d/file" and "name."
// give nothing.
std::string LowerExtension(std::string_view name) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    std::string ext(name.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

Result<Picture> DecodeAs(PictureFormat format, ByteSpan data, const DecodeLimits& limits) {
    switch (format) {
        case PictureFormat::Icon:
        case PictureFormat::Cursor: return DecodeIcon(data, limits);
        case PictureFormat::Bmp: return DecodeBmp(data, limits);
        case PictureFormat::Png: return DecodePng(data, limits);
        case PictureFormat::Jpeg: return DecodeJpeg(data, limits);
        case PictureFormat::Gif: return DecodeGif(data, limits);
        case PictureFormat::Wmf: return DecodeWmf(data, limits);
    }
    // Reached only for a value outside the enumerators listed above.
    return MakeError("", "unknown picture format");
}

}  // namespace

// Signatures are tried from the longest and most specific down. The icon test rests on six mostly
// zero bytes, so it comes last. The bytes 00 00 02 00 01 00 are a cursor with one image.
std::optional<PictureFormat> DetectFormat(ByteSpan data) {
    if (StartsWith(data, "\x89PNG\r\n\x1A\n", 8)) return PictureFormat::Png;
    if (StartsWith(data, "\xFF\xD8\xFF", 3)) return PictureFormat::Jpeg;
    if (StartsWith(data, "GIF87a", 6) || StartsWith(data, "GIF89a", 6)) return PictureFormat::Gif;
    if (StartsWith(data, "BM", 2)) return PictureFormat::Bmp;
    if (LooksLikeWmf(data)) return PictureFormat::Wmf;
    // Reserved 0, type 1 or 2, then at least one image.
    if (data.size() >= 6 && data[0] == 0 && data[1] == 0 && data[3] == 0 && (data[2] == 1 || data[2] == 2) &&
        (data[4] != 0 || data[5] != 0)) {
        return data[2] == 1 ? PictureFormat::Icon : PictureFormat::Cursor;
    }
    return std::nullopt;
}

std::optional<PictureFormat> FormatFromName(std::string_view fileName) {
    const std::string ext = LowerExtension(fileName);
    if (ext == "ico") return PictureFormat::Icon;
    if (ext == "cur") return PictureFormat::Cursor;
    if (ext == "bmp" || ext == "dib") return PictureFormat::Bmp;
    if (ext == "png") return PictureFormat::Png;
    if (ext == "jpg" || ext == "jpeg" || ext == "jpe") return PictureFormat::Jpeg;
    if (ext == "gif") return PictureFormat::Gif;
    if (ext == "wmf") return PictureFormat::Wmf;
    return std::nullopt;
}

// The name is not used. An empty buffer is reported as cut short, anything else as not a picture.
Error UnknownPictureError(ByteSpan data, std::string_view /*fileName*/) {
    if (data.empty()) return MakeError(ErrorKind::CutShort, "", "file is empty");
    return MakeError(ErrorKind::NotAPicture, "", "not a picture this program reads (ICO, CUR, BMP, PNG, JPEG, GIF or WMF)");
}

Result<Picture> DecodePicture(ByteSpan data, std::string_view fileName, const DecodeLimits& limits) {
    std::optional<PictureFormat> format = DetectFormat(data);
    // Content wins over the extension: a PNG file named .bmp is decoded as PNG.
    if (!format) format = FormatFromName(fileName);
    if (!format) return UnknownPictureError(data, fileName);
    Result<Picture> picture = DecodeAs(*format, data, limits);
    if (picture) return picture;
    Error error = picture.error();
    // The error keeps its field and message and gains the name of the format that was tried.
    error.fileType = std::string(FileTypeName(*format));
    return error;
}

Result<Picture> DecodePictureFile(const std::filesystem::path& path, const DecodeLimits& limits) {
    Result<Bytes> bytes = core::ReadWholeFile(path);
    if (!bytes) return bytes.error();
    return DecodePicture(bytes.value(), path.filename().string(), limits);
}

}  // namespace gw::iconfile
