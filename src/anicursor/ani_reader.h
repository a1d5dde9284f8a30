#pragma once
// Reading animated cursors (.ani): RIFF form "ACON" with an "anih" header, an
// optional "rate" and "seq " chunk, a "fram" list of "icon" chunks (each an
// icon or cursor file) and LIST INFO chunks anywhere. Every count and size is
// checked against the bytes and against AniLimits before anything is
// allocated; a file that contradicts itself is refused with an error naming
// the chunk or field at fault, never read halfway.
#include <cstdint>
#include <string>
#include <vector>

#include "iconfile/byte_io.h"
#include "iconfile/limits.h"
#include "iconfile/picture.h"
#include "iconfile/result.h"

namespace gw::anicursor {

struct AniLimits {
    std::uint32_t maxFrames = 1024;
    std::uint32_t maxSteps = 16384;
    // Pixels of all frames together, so many large frames cannot exhaust memory.
    std::uint64_t maxTotalPixels = std::uint64_t{1} << 24;
    // Each frame; pointers are at most 256 pixels a side.
    iconfile::DecodeLimits frame{256, 256, 256 * 256};
};

// The "anih" chunk as stored.
struct AniHeader {
    std::uint32_t headerSize = 0;
    std::uint32_t frameCount = 0;
    std::uint32_t stepCount = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t planes = 0;
    std::uint32_t displayRate = 0;  // sixtieths of a second per step without a "rate" chunk
    std::uint32_t flags = 0;
};

struct AniFrame {
    // The first image of the frame's icon or cursor file.
    iconfile::Picture picture;
    // The frame file's other images (other sizes or depths), in directory
    // order; each cursor image carries its own hot spot (PointerHotSpot).
    std::vector<iconfile::Picture> otherImages;
    // The cursor's hot spot moved inside the picture if it lay outside; the
    // middle of the picture for a frame stored as an icon.
    iconfile::HotSpot hotSpot;
    // Where the frame's file lies in the .ani file.
    std::uint64_t offset = 0;
    std::uint32_t length = 0;
};

struct AniStep {
    std::uint32_t frame = 0;  // index into AniCursor::frames
    std::uint32_t rate = 0;   // sixtieths of a second, at least 1
};

struct AniCursor {
    AniHeader header;
    std::vector<AniFrame> frames;
    std::vector<AniStep> steps;  // in play order: "seq " order, or frame order
    bool hasRateChunk = false;
    bool hasSequenceChunk = false;
    std::string title;   // INAM of a LIST INFO, without its zero byte
    std::string author;  // IART
};

// True when the bytes start like an animated cursor ("RIFF", size, "ACON").
bool LooksLikeAni(iconfile::ByteSpan data);

iconfile::Result<AniCursor> ReadAni(iconfile::ByteSpan data, const AniLimits& limits = {});

// True when every frame has the first frame's size and hot spot; otherwise
// the pointer jumps while the animation plays.
bool FramesAlign(const AniCursor& ani);

}  // namespace gw::anicursor
