/*
 * Lays out the ACON file. AniFileLength computes the total length from the frame lengths, and
 * BuildAniFile uses that total to reserve the output, fill the RIFF size and derive the fram list
 * size, so kFixedBytes must match the bytes written before the fram list.
 */
#include "anicursor/ani_layout.h"

#include <limits>
#include <vector>

namespace gw::anicursor {
namespace {

using iconfile::AppendU32;

// "RIFF" size ACON + LIST INFO (8 + 90) + anih (8 + 36) + "LIST" size "fram".
constexpr std::uint64_t kFixedBytes = 12 + 98 + 44 + 12;
constexpr std::uint64_t kChunkHeaderBytes = 8;

void AppendText(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

void AppendChunkHeader(Bytes& out, std::string_view id, std::uint64_t size) {
    AppendText(out, id);
    // The cast keeps only the low 32 bits; the sizes passed here are bounded by AniFileLength
    // first.
    AppendU32(out, static_cast<std::uint32_t>(size));
}

// One pad byte follows odd data: 5 gives 6, and 6 stays 6.
std::uint64_t Padded(std::uint64_t length) { return length + (length & 1); }

}  // namespace

std::optional<std::uint64_t> AniFileLength(std::span<const std::uint64_t> frameLengths) {
    std::uint64_t total = kFixedBytes;
    for (const std::uint64_t length : frameLengths) {
        if (length > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        // E.g. one frame of 101 bytes: 166 + 8 + 102 = 276.
        if (!iconfile::CheckedAdd(total, kChunkHeaderBytes + Padded(length), total)) return std::nullopt;
    }
    // The RIFF size excludes its own 8-byte header; total is at least 166, so the subtraction
    // cannot wrap.
    if (total - 8 > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return total;
}

iconfile::Result<Bytes> BuildAniFile(std::span<const ByteSpan> frames, std::uint32_t displayRate) {
    if (frames.empty()) return iconfile::MakeError("frames", "an animated cursor needs at least one frame");
    if (displayRate == 0) return iconfile::MakeError("display rate", "must be at least 1");
    std::vector<std::uint64_t> lengths;
    lengths.reserve(frames.size());
    for (const ByteSpan frame : frames) lengths.push_back(frame.size());
    const std::optional<std::uint64_t> total = AniFileLength(lengths);
    if (!total || frames.size() > std::numeric_limits<std::uint32_t>::max()) {
        return iconfile::MakeError("frames", "together larger than an animated cursor can hold (4 GiB)");
    }
    const auto count = static_cast<std::uint32_t>(frames.size());

    Bytes out;
    out.reserve(static_cast<std::size_t>(*total));
    AppendChunkHeader(out, "RIFF", *total - 8);
    AppendText(out, "ACON");
    // The 22 is 4 for INFO, two 8-byte headers and the two zero bytes. No pad follows INAM or
    // IART, so each text with its zero byte must keep an even length.
    AppendChunkHeader(out, "LIST", kAniName.size() + kAniArtist.size() + 22);
    AppendText(out, "INFO");
    AppendChunkHeader(out, "INAM", kAniName.size() + 1);
    AppendText(out, kAniName);
    out.push_back(0);
    AppendChunkHeader(out, "IART", kAniArtist.size() + 1);
    AppendText(out, kAniArtist);
    out.push_back(0);

    AppendChunkHeader(out, "anih", kAniHeaderSize);
    for (const std::uint32_t field : {kAniHeaderSize, count, count, 0u, 0u, 0u, 0u, displayRate, kAniFlagIcon}) {
        AppendU32(out, field);
    }

    // This size covers whatever follows this header: for one frame of 100 bytes, 274 - 154 - 8 =
    // 112, that is 4 + 8 + 100.
    AppendChunkHeader(out, "LIST", *total - out.size() - 8);
    AppendText(out, "fram");
    for (const ByteSpan frame : frames) {
        AppendChunkHeader(out, "icon", frame.size());
        out.insert(out.end(), frame.begin(), frame.end());
        if (frame.size() & 1) out.push_back(0);
    }
    return out;
}

}  // namespace gw::anicursor
