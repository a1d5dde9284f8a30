#include "tools/replace_guard.h"

#include <algorithm>

#include "iconfile/decode.h"
#include "iconfile/icon_layout.h"

namespace gw::tools {

namespace {

using iconfile::ByteSpan;
using iconfile::HasBytes;
using iconfile::LoadU16;
using iconfile::LoadU32;

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPngAt(ByteSpan data, std::uint64_t offset) {
    return HasBytes(data, offset, sizeof kPngSignature) &&
           std::equal(std::begin(kPngSignature), std::end(kPngSignature), data.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Bits per pixel of PNG data at `offset`: the IHDR's bit depth times the
// channels of its colour type; 0 when the header is cut short or unknown.
int PngBitsAt(ByteSpan data, std::uint64_t offset) {
    // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4), bit depth, colour type.
    if (!HasBytes(data, offset, 26)) return 0;
    const int depth = data[offset + 24];
    switch (data[offset + 25]) {
        case 0: return depth;      // gray
        case 2: return depth * 3;  // RGB
        case 3: return depth;      // palette
        case 4: return depth * 2;  // gray and alpha
        case 6: return depth * 4;  // RGBA
        default: return 0;
    }
}

// Bits per pixel of a bitmap header (BITMAPINFOHEADER and its successors, or
// the 12-byte core header) at `offset`; 0 when it is cut short.
int DibBitsAt(ByteSpan data, std::uint64_t offset) {
    if (!HasBytes(data, offset, 4)) return 0;
    const std::uint32_t headerSize = LoadU32(data.data() + offset);
    const std::uint64_t field = headerSize == 12 ? 10 : 14;
    if (!HasBytes(data, offset + field, 2)) return 0;
    return LoadU16(data.data() + offset + field);
}

// An icon directory's colour count as bits, for an entry whose image cannot be read.
int BitsFromColourCount(int colours) {
    switch (colours) {
        case 2: return 1;
        case 16: return 4;
        default: return 0;  // 0 means 256 or more: unknown
    }
}

std::optional<StoredImages> IconImages(ByteSpan data, bool cursor) {
    const auto directory = iconfile::ReadIconDirectory(data);
    if (!directory) return std::nullopt;
    StoredImages stored{static_cast<int>(directory->entries.size()), 0};
    for (const iconfile::IconDirEntry& entry : directory->entries) {
        int bits = IsPngAt(data, entry.imageOffset) ? PngBitsAt(data, entry.imageOffset)
                                                    : DibBitsAt(data, entry.imageOffset);
        // A cursor's bit-count field holds the hot spot; an icon's may be left 0.
        if (bits == 0 && !cursor) bits = entry.bitCount != 0 ? entry.bitCount : BitsFromColourCount(entry.colourCount);
        stored.bitsPerPixel = std::max(stored.bitsPerPixel, bits);
    }
    return stored;
}

}  // namespace

std::optional<StoredImages> StoredImagesOf(ByteSpan file) {
    const auto format = iconfile::DetectFormat(file);
    if (!format) return std::nullopt;
    switch (*format) {
        case iconfile::PictureFormat::Icon: return IconImages(file, false);
        case iconfile::PictureFormat::Cursor: return IconImages(file, true);
        case iconfile::PictureFormat::Bmp: {
            const int bits = DibBitsAt(file, iconfile::kBitmapFileHeaderSize);
            return bits > 0 ? std::optional<StoredImages>(StoredImages{1, bits}) : std::nullopt;
        }
        case iconfile::PictureFormat::Png: {
            const int bits = PngBitsAt(file, 0);
            return bits > 0 ? std::optional<StoredImages>(StoredImages{1, bits}) : std::nullopt;
        }
        default: return std::nullopt;
    }
}

void ReplaceGuard::forget() {
    ownFile_.clear();
    writeLessAgreed_ = false;
}

void ReplaceGuard::own(std::string path) { ownFile_ = std::move(path); }

ReplaceGuard::Question ReplaceGuard::questionFor(std::string_view path, bool exists,
                                                 const std::optional<StoredImages>& stored,
                                                 StoredImages written) const {
    if (!exists) return Question::None;
    if (ownFile_.empty() || path != ownFile_) return Question::ReplaceOtherFile;
    if (!writeLessAgreed_ && stored &&
        (stored->count > written.count || stored->bitsPerPixel > written.bitsPerPixel))
        return Question::WriteLess;
    return Question::None;
}

}  // namespace gw::tools
