#pragma once
// The animated cursor (.ani) this program writes: a RIFF file of form "ACON".
// All numbers are unsigned 32-bit little-endian.
//
//     0  "RIFF", file length - 8, "ACON"
//    12  "LIST", 90, "INFO"
//          "INAM", 56, kAniName and a zero byte
//          "IART", 14, kAniArtist and a zero byte
//   110  "anih", 36, then the header: 36, frames N, steps N, width 0, height 0,
//          bits 0, planes 0, display rate, flags 1 (icon frames, no sequence)
//   154  "LIST", 4 + 8 N + the frame lengths and pads, "fram"
//   166  per frame in order: "icon", its length F, its F bytes unchanged, and
//          one zero byte after an odd F, so that every chunk starts on an even
//          offset as RIFF requires (the pad is counted in both list sizes)
//
// No "seq " or "rate" chunk is written. One frame of an even length F gives a
// file of 174 + F bytes, a RIFF size of 166 + F and a fram list size of 12 + F.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::anicursor {

using iconfile::ByteSpan;
using iconfile::Bytes;

inline constexpr std::string_view kAniName = "__Animated___Cursur___Created___With___Glyphwright___  ";
inline constexpr std::string_view kAniArtist = " Glyphwright ";

inline constexpr std::uint32_t kAniHeaderSize = 36;
// anih flags: the frames are icon or cursor files (not raw bitmaps) ...
inline constexpr std::uint32_t kAniFlagIcon = 1;
// ... and a "seq " chunk gives the order of the steps.
inline constexpr std::uint32_t kAniFlagSequence = 2;

// The length of the file BuildAniFile writes for frames of these lengths;
// nothing when it would not fit the 32-bit RIFF size.
std::optional<std::uint64_t> AniFileLength(std::span<const std::uint64_t> frameLengths);

// The whole file for `frames` (each an icon or cursor file as it lies on
// disk, in step order) shown `displayRate` sixtieths of a second each. Refuses
// no frames, a zero rate and a total past the 32-bit RIFF size.
iconfile::Result<Bytes> BuildAniFile(std::span<const ByteSpan> frames, std::uint32_t displayRate);

}  // namespace gw::anicursor
