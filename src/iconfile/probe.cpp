/*
 * Reads only the headers of a picture file to report its format, size, bit count and kind of
 * transparency without decoding pixels. The PNG and GIF probes also check that the claimed pixel
 * count could plausibly fit in the compressed bytes present, and CheckJpegDataSize applies the
 * same test to JPEG data for its caller. Icon and cursor probes locate each directory entry and
 * may scan its bitmap, sharing one byte budget across a file. ProbePicture picks a format by
 * content, falling back to the file name. ProbePictureFile keeps the bytes it read so
 * DecodeProbedFile can decode them without reading the file again.
 */
#include "iconfile/probe.h"

#include <cstring>
#include <string>

#include "core/file_read.h"
#include "iconfile/bmp_layout.h"
#include "iconfile/decode.h"
#include "iconfile/icon_bitmap.h"
#include "iconfile/icon_entry.h"
#include "iconfile/icon_layout.h"

namespace gw::iconfile {
namespace {

// Reads four bytes most significant first, the order PNG stores its lengths and sizes in.
std::uint32_t LoadBigU32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// Deflate expands at most about 1032 to 1, so rows that would need more
// compressed data than the file holds are refused before any pixels are
// allocated: a few bytes can then never claim a picture of gigabytes.
constexpr std::uint64_t kMaxDeflateRatio = 1040;

// An LZW code of at most 12 bits stands for at most 4096 pixels.
constexpr std::uint64_t kMaxLzwPixelsPerByte = 4096 * 8 / 12 + 1;

// Colour type 3 (palette) and 0 (gray) both fall to 1. Other unknown types also give 1, but
// ValidPngDepth has already refused them by the time ProbePng calls this.
std::uint64_t PngChannels(std::uint8_t colourType) {
    switch (colourType) {
        case 2: return 3;  // RGB
        case 4: return 2;  // gray and alpha
        case 6: return 4;  // RGBA
        default: return 1; // gray, palette index
    }
}

// Returns false for any colour type outside 0, 2, 3, 4 and 6, so ProbePng reports those as invalid
// before using them.
bool ValidPngDepth(std::uint8_t colourType, std::uint8_t depth) {
    switch (colourType) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

// Whether a tRNS chunk comes before the image data; chunks are walked by
// their lengths only.
bool PngHasTransparencyChunk(ByteSpan data) {
    // Starts past the 8-byte signature. Each chunk is a 4-byte length, a 4-byte type, its data and
    // a 4-byte CRC, so the next chunk starts length + 12 bytes on. The sum is done in 64 bits so a
    // huge length cannot wrap around.
    std::uint64_t pos = 8;
    while (HasBytes(data, pos, 8)) {
        const std::uint32_t length = LoadBigU32(data.data() + pos);
        const std::uint8_t* type = data.data() + pos + 4;
        if (std::memcmp(type, "tRNS", 4) == 0) return true;
        // Stops with false at IDAT or IEND, so a tRNS chunk after the image data is not counted.
        if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0) return false;
        pos += std::uint64_t{length} + 12;
    }
    return false;
}

}  // namespace

Result<PictureProbe> ProbePng(ByteSpan data, const DecodeLimits& limits) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Fewer than 8 bytes is reported as CutShort; 8 or more bytes with the wrong signature is
    // Damaged.
    if (data.size() < 8 || std::memcmp(data.data(), kSignature, 8) != 0) {
        return MakeError(data.size() < 8 ? ErrorKind::CutShort : ErrorKind::Damaged, "PNG header", "the PNG signature is missing");
    }
    // 33 bytes is 8 of signature, 4 of length, 4 of type, 13 of IHDR data and 4 of CRC. IHDR must
    // come first with length 13.
    if (data.size() < 33 || LoadBigU32(data.data() + 8) != 13 || std::memcmp(data.data() + 12, "IHDR", 4) != 0) {
        return MakeError(data.size() < 33 ? ErrorKind::CutShort : ErrorKind::Damaged, "PNG header",
                         "the IHDR chunk is missing or cut off");
    }
    // In IHDR data, width is at offset 0, height at 4, bit depth at 8 and colour type at 9.
    const std::uint8_t* ihdr = data.data() + 16;
    const std::uint32_t width = LoadBigU32(ihdr), height = LoadBigU32(ihdr + 4);
    const std::uint8_t depth = ihdr[8], colourType = ihdr[9];
    if (!ValidPngDepth(colourType, depth)) {
        return MakeError("PNG header", "colour type " + std::to_string(colourType) + " at bit depth " + std::to_string(depth) + " is not valid");
    }
    // The 32-bit sizes fit the 64-bit parameters, so a width of 2^31 or more is refused by the
    // limits rather than seen as negative.
    if (Status s = CheckDimensions(width, height, limits, "PNG header"); !s) return s.error();
    // Bits per row are rounded up to whole bytes, plus one filter byte per row. For example,
    // 100x100 RGBA at depth 8 gives 3200 bits, so 401 bytes per row and 40100 in all. Dividing by
    // 1040 gives 38, so at least 38 bytes of file are needed.
    const std::uint64_t rowBits = std::uint64_t{width} * PngChannels(colourType) * depth;
    const std::uint64_t rawBytes = ((rowBits + 7) / 8 + 1) * height;
    if (rawBytes / kMaxDeflateRatio > data.size()) {
        return MakeError(ErrorKind::CutShort, "PNG data", "a " + std::to_string(width) + "x" + std::to_string(height) + " image cannot fit in " +
                                         std::to_string(data.size()) + " bytes");
    }
    PictureProbe probe;
    probe.format = PictureFormat::Png;
    probe.width = static_cast<int>(width);
    probe.height = static_cast<int>(height);
    // Channels times depth, so 16-bit RGBA reports 64 and an 8-bit palette image reports 8.
    probe.bitCount = static_cast<int>(PngChannels(colourType)) * depth;
    const bool alphaChannel = colourType == 4 || colourType == 6;
    // The tRNS walk runs only when the colour type has no alpha channel.
    probe.alpha = alphaChannel || PngHasTransparencyChunk(data) ? AlphaUse::Alpha : AlphaUse::None;
    return probe;
}

// Allows at most 512 pixels per byte after the headers, with 64 bytes of slack. For example,
// 4096x4096 gives 16,777,216 / 512 = 32768, so at least 32704 bytes must follow. Arithmetic-coded
// data is not checked at all.
Status CheckJpegDataSize(std::uint64_t width, std::uint64_t height, bool arithmetic, std::uint64_t bytesAfterHeaders) {
    constexpr std::uint64_t kMaxPixelsPerByte = 64 * 8;
    constexpr std::uint64_t kSlackBytes = 64;
    if (arithmetic || (width * height) / kMaxPixelsPerByte <= bytesAfterHeaders + kSlackBytes) return {};
    return MakeError(ErrorKind::CutShort, "JPEG data", "a " + std::to_string(width) + "x" + std::to_string(height) + " image cannot fit in " +
                                      std::to_string(bytesAfterHeaders) + " bytes");
}

Result<PictureProbe> ProbeGif(ByteSpan data, const DecodeLimits& limits) {
    // 13 bytes is the 6-byte signature plus the 7-byte logical screen descriptor.
    if (data.size() < 13 || (std::memcmp(data.data(), "GIF87a", 6) != 0 && std::memcmp(data.data(), "GIF89a", 6) != 0)) {
        return MakeError(data.size() < 13 ? ErrorKind::CutShort : ErrorKind::Damaged, "GIF header",
                         "the GIF signature or screen descriptor is missing");
    }
    const std::uint8_t screenFlags = data[10];
    std::uint64_t pos = 13;
    // Bit 0x80 means a global table follows; its size is 3 << (n + 1) bytes for low bits n. For
    // example, flags 0xF7 give 768 bytes.
    if (screenFlags & 0x80) pos += 3ull << ((screenFlags & 7) + 1);  // global colour table
    bool transparent = false;
    // Walks the blocks until the first image descriptor. 0x3B ends the file with no image, 0x21
    // starts an extension and 0x2C starts an image; any other byte is an error.
    for (;;) {
        if (!HasBytes(data, pos, 1)) return MakeError(ErrorKind::CutShort, "GIF data", "the file ends before an image");
        const std::uint8_t block = data[pos];
        if (block == 0x3B) return MakeError("GIF data", "the file holds no image");
        if (block == 0x21) {  // extension: label, then sub-blocks up to an empty one
            if (!HasBytes(data, pos, 2)) return MakeError(ErrorKind::CutShort, "GIF extension", "is cut off");
            const std::uint8_t label = data[pos + 1];
            pos += 2;
            bool first = true;
            for (;;) {
                if (!HasBytes(data, pos, 1)) return MakeError(ErrorKind::CutShort, "GIF extension", "is cut off");
                const std::uint8_t size = data[pos];
                if (size == 0) break;
                if (!HasBytes(data, pos + 1, size)) return MakeError(ErrorKind::CutShort, "GIF extension", "is cut off");
                // Only the first sub-block of a graphic control extension (label 0xF9) is read,
                // and its bit 0 sets the flag. Each later such extension replaces the flag, so the
                // last one before the image decides.
                if (first && label == 0xF9 && size >= 4) transparent = (data[pos + 1] & 1) != 0;
                first = false;
                pos += 1 + std::uint64_t{size};
            }
            // Steps over the zero-length sub-block that ends the extension.
            ++pos;
            continue;
        }
        if (block != 0x2C) return MakeError("GIF data", "unknown block " + std::to_string(block) + " at byte " + std::to_string(pos));
        if (!HasBytes(data, pos, 10)) return MakeError(ErrorKind::CutShort, "GIF image descriptor", "is cut off");
        // The image descriptor holds the 0x2C byte, left and top at offsets 1 and 3, width at 5,
        // height at 7 and flags at 9.
        const std::uint16_t width = LoadU16(data.data() + pos + 5), height = LoadU16(data.data() + pos + 7);
        const std::uint8_t frameFlags = data[pos + 9];
        if (Status s = CheckDimensions(width, height, limits, "GIF frame"); !s) return s.error();
        pos += 10;
        if (frameFlags & 0x80) pos += 3ull << ((frameFlags & 7) + 1);  // local colour table
        const std::uint64_t pixels = std::uint64_t{width} * height;
        // After skipping a local table, pos may lie past the end; the remaining byte count is then
        // 0.
        const std::uint64_t rest = pos < data.size() ? data.size() - pos : 0;
        // kMaxLzwPixelsPerByte is 32768 / 12 + 1 = 2731. So a 1000x1000 frame (1,000,000 / 2731 =
        // 366) needs at least 366 bytes after its tables.
        if (pixels / kMaxLzwPixelsPerByte > rest) {
            return MakeError(ErrorKind::CutShort, "GIF image data", "a " + std::to_string(width) + "x" + std::to_string(height) + " frame cannot fit in " +
                                                   std::to_string(rest) + " bytes");
        }
        PictureProbe probe;
        probe.format = PictureFormat::Gif;
        probe.width = width;
        probe.height = height;
        // The frame's own table size is used when it has one, and the screen's otherwise. Low bits
        // 7 give 8 bits per pixel.
        const std::uint8_t tableFlags = (frameFlags & 0x80) ? frameFlags : screenFlags;
        probe.bitCount = (tableFlags & 7) + 1;
        // GIF transparency is reported only as Mask, never Alpha.
        probe.alpha = transparent ? AlphaUse::Mask : AlphaUse::None;
        return probe;
    }
}

// Size and bit count come from ParseBmp's layout; the alpha use stays at PictureProbe's default.
Result<PictureProbe> ProbeBmp(ByteSpan data, const DecodeLimits& limits) {
    Result<BmpLayout> layout = ParseBmp(data, limits);
    if (!layout) return layout.error();
    PictureProbe probe;
    probe.format = PictureFormat::Bmp;
    probe.width = layout->dib.width;
    probe.height = layout->dib.height;
    probe.bitCount = layout->dib.bitCount;
    return probe;
}

namespace {

// Probes one located entry. Scanning a 32-bit image for alpha, or a mask for
// set bits, reads its bytes: `scanBudget` bounds the bytes read per file, so
// a directory of thousands of entries pointing into one large image stays
// quick. Past the budget the alpha use is taken from the bit count.
Result<PictureProbe> ProbeEntryImage(const IconEntryBytes& entry, const DecodeLimits& limits, std::uint64_t& scanBudget) {
    // A PNG entry is probed like a PNG file; ProbeLocated then overwrites its format with Icon or
    // Cursor.
    if (entry.png) return ProbePng(entry.image, limits);
    Result<IconBitmapLayout> layout = ParseIconBitmap(entry.image, limits);
    if (!layout) return layout.error();
    PictureProbe probe;
    probe.width = layout->dib.width;
    probe.height = layout->dib.height;
    probe.bitCount = layout->dib.bitCount;
    // The budget is passed by reference and shared across one file's entries. For example, with 32
    // MiB left, a 4 MiB entry is scanned and 28 MiB remain. Once an entry is larger than what
    // remains, 32-bit entries are taken as Alpha and all others as Mask, unscanned.
    if (scanBudget >= entry.image.size()) {
        scanBudget -= entry.image.size();
        probe.alpha = IconBitmapAlphaUse(entry.image, layout.value());
    } else {
        probe.alpha = probe.bitCount == 32 ? AlphaUse::Alpha : AlphaUse::Mask;
    }
    return probe;
}

// 32 MiB, that is 33,554,432 bytes read for scanning per file.
constexpr std::uint64_t kScanBudgetBytes = std::uint64_t{32} << 20;

Result<IconEntryProbe> ProbeLocated(ByteSpan data, const IconDirectory& directory, std::size_t index,
                                    const DecodeLimits& limits, std::uint64_t& scanBudget) {
    Result<IconEntryBytes> entry = LocateIconEntry(data, directory, index);
    if (!entry) return entry.error();
    Result<PictureProbe> picture = ProbeEntryImage(entry.value(), limits, scanBudget);
    // Errors from probing the entry's image are passed through EntryError with the located entry;
    // errors from locating it are returned as they are.
    if (!picture) return EntryError(entry.value(), picture.error());
    IconEntryProbe out;
    out.picture = picture.value();
    const bool cursor = directory.dir.type == kCursorType;
    out.picture.format = cursor ? PictureFormat::Cursor : PictureFormat::Icon;
    // imageCount is the directory's count, the same for every entry of the file.
    out.picture.imageCount = directory.dir.count;
    out.entry = entry->info;
    // For cursors, the entry's planes and bitCount fields are read as the hot spot's x and y.
    if (cursor) out.hotSpot = HotSpot{directory.entries[index].planes, directory.entries[index].bitCount};
    return out;
}

}  // namespace

// Reads the whole directory again on each call and starts a fresh scan budget, so probing entries
// one by one does not share a budget.
Result<IconEntryProbe> ProbeIconEntry(ByteSpan data, std::size_t index, const DecodeLimits& limits) {
    Result<IconDirectory> directory = ReadIconDirectory(data);
    if (!directory) return directory.error();
    std::uint64_t budget = kScanBudgetBytes;
    return ProbeLocated(data, directory.value(), index, limits, budget);
}

// Stops at the first entry that fails; the entries before it have already been passed to visit.
Status VisitIconEntryProbes(ByteSpan data, const DecodeLimits& limits,
                            const std::function<void(const IconEntryProbe&)>& visit) {
    Result<IconDirectory> directory = ReadIconDirectory(data);
    if (!directory) return directory.error();
    std::uint64_t budget = kScanBudgetBytes;
    for (std::size_t i = 0; i < directory->entries.size(); ++i) {
        Result<IconEntryProbe> probe = ProbeLocated(data, directory.value(), i, limits, budget);
        if (!probe) return probe.error();
        visit(probe.value());
    }
    return {};
}

// On any failure the probes gathered so far are dropped and only the error is returned.
Result<std::vector<IconEntryProbe>> ProbeIconEntries(ByteSpan data, const DecodeLimits& limits) {
    std::vector<IconEntryProbe> probes;
    const Status status = VisitIconEntryProbes(data, limits, [&](const IconEntryProbe& p) { probes.push_back(p); });
    if (!status) return status.error();
    return probes;
}

// Content is tried before the name, so PNG bytes in a file named with an icon extension are probed
// as PNG.
Result<PictureProbe> ProbePicture(ByteSpan data, std::string_view fileName, const DecodeLimits& limits) {
    std::optional<PictureFormat> format = DetectFormat(data);
    if (!format) format = FormatFromName(fileName);
    if (!format) return UnknownPictureError(data, fileName);
    switch (*format) {
        case PictureFormat::Icon:
        case PictureFormat::Cursor: {
            // An icon or cursor file is described by its entry 0.
            Result<IconEntryProbe> first = ProbeIconEntry(data, 0, limits);
            if (!first) return first.error();
            return first->picture;
        }
        case PictureFormat::Bmp: return ProbeBmp(data, limits);
        case PictureFormat::Png: return ProbePng(data, limits);
        case PictureFormat::Jpeg: return ProbeJpeg(data, limits);
        case PictureFormat::Gif: return ProbeGif(data, limits);
        case PictureFormat::Wmf: return ProbeWmf(data, limits);
    }
    // Reached only for a format value outside the enumerators.
    return MakeError("", "unknown picture format");
}

Result<ProbedFile> ProbePictureFile(const std::filesystem::path& path, const DecodeLimits& limits) {
    Result<Bytes> bytes = core::ReadWholeFile(path);
    if (!bytes) return bytes.error();
    ProbedFile file;
    file.bytes = std::move(bytes).value();
    // Only the last path component is kept, as the name the format fallback and error messages
    // see.
    file.fileName = path.filename().string();
    Result<PictureProbe> probe = ProbePicture(file.bytes, file.fileName, limits);
    if (!probe) return probe.error();
    file.probe = probe.value();
    return file;
}

// Decodes from the kept bytes. The format is detected again, and the limits passed here apply
// rather than those used for the probe.
Result<Picture> DecodeProbedFile(const ProbedFile& file, const DecodeLimits& limits) {
    return DecodePicture(file.bytes, file.fileName, limits);
}

}  // namespace gw::iconfile
