/*
 * Reads an animated cursor in two stages. WalkChunks drives ChunkReader over the RIFF body, which
 * only notes where the anih, rate, seq, icon and INFO chunks lie, so they may come in any order.
 * ReadAni then checks the header, ReadSteps builds the play order from the seq and rate tables,
 * and every icon chunk is decoded by DecodeIcon, with its further images decoded by
 * ReadOtherImages. All images of all frames draw on one pixel budget, maxTotalPixels, passed along
 * as pixelsLeft in file order.
 */
#include "anicursor/ani_reader.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>

#include "anicursor/ani_layout.h"
#include "anicursor/pointer_image.h"
#include "iconfile/decode.h"

namespace gw::anicursor {
namespace {

using iconfile::ByteSpan;
using iconfile::Error;
using iconfile::HasBytes;
using iconfile::LoadU32;
using iconfile::MakeError;
using iconfile::Result;
using iconfile::Status;

// A four-byte code and a 32-bit little-endian size precede each chunk's data.
constexpr std::uint64_t kChunkHeader = 8;
// Longest INFO text kept; the rest of a longer one is dropped.
constexpr std::size_t kMaxInfoText = 1024;

// A chunk's four-character code, printable in messages whatever it holds.
std::string CodeText(const std::uint8_t* p) {
    // Unprintable bytes show as '?': the bytes 0x00, 'a', 'b', 0x7F give "?ab?".
    std::string code(4, '?');
    for (int i = 0; i < 4; ++i) {
        if (p[i] >= 0x20 && p[i] < 0x7F) code[static_cast<std::size_t>(i)] = static_cast<char>(p[i]);
    }
    return code;
}

// Compares exactly four bytes; callers make sure four are there, as WalkChunks does for codes and
// list() does for list types.
bool CodeIs(const std::uint8_t* p, std::string_view code) { return std::memcmp(p, code.data(), 4) == 0; }

// The code pointer points into the data being read, so a Chunk is valid only while that data is.
struct Chunk {
    const std::uint8_t* code;  // 4 bytes
    std::uint64_t offset;      // of the chunk's data
    std::uint32_t size;
};

// Calls `visit` for each chunk in [begin, end) of `data`. A chunk whose size
// runs past `end` is an error. After a chunk of odd size a zero pad byte (or
// a last lone byte) is skipped; writers that put no pad there are read too.
Status WalkChunks(ByteSpan data, std::uint64_t begin, std::uint64_t end, const std::string& where,
                  const std::function<Status(const Chunk&)>& visit) {
    std::uint64_t pos = begin;
    while (pos < end) {
        // Trailing bytes too few for a header are an error, not ignored: 3 leftover bytes fail.
        if (end - pos < kChunkHeader) {
            return MakeError(where, std::to_string(end - pos) + " bytes at offset " + std::to_string(pos) + " are too few for a chunk");
        }
        const Chunk chunk{data.data() + pos, pos + kChunkHeader, LoadU32(data.data() + pos + 4)};
        // end - chunk.offset cannot wrap, since at least 8 bytes remained at pos.
        if (chunk.size > end - chunk.offset) {
            return MakeError(where, "chunk \"" + CodeText(chunk.code) + "\" at offset " + std::to_string(pos) + " has size " +
                                        std::to_string(chunk.size) + ", which runs past the end (" + std::to_string(end - chunk.offset) +
                                        " bytes left)");
        }
        if (Status s = visit(chunk); !s) return s;
        pos = chunk.offset + chunk.size;
        // A non-zero byte after odd data is taken as the next chunk's code. E.g. size 5 with data
        // at offset 20 ends at 25, and a zero at 25 moves pos to 26.
        if ((chunk.size & 1) != 0 && pos < end && (data[pos] == 0 || end - pos == 1)) ++pos;
    }
    return {};
}

// WalkChunks already checked the chunk bounds. The text is cut at kMaxInfoText bytes and then at
// the first zero, so "Arrow" followed by two zero bytes gives "Arrow".
std::string InfoText(ByteSpan data, const Chunk& chunk) {
    const auto* start = reinterpret_cast<const char*>(data.data() + chunk.offset);
    std::string_view text(start, std::min<std::size_t>(chunk.size, kMaxInfoText));
    text = text.substr(0, text.find('\0'));
    return std::string(text);
}

// What the chunks say, before any of it is checked against the rest.
struct Chunks {
    std::optional<AniHeader> header;
    // rate and seq are kept as locations and read only in ReadSteps, once the step count is known.
    std::optional<Chunk> rate;
    std::optional<Chunk> sequence;
    // Tells an empty fram list from a missing one.
    bool framSeen = false;
    std::vector<Chunk> frames;
    // title and author come from the first INAM and IART whose text is not empty.
    std::string title;
    std::string author;
};

class ChunkReader {
public:
    ChunkReader(ByteSpan data, const AniLimits& limits) : data_(data), limits_(limits) {}

    // A second anih, rate, seq or fram is an error; further INFO lists are read, but texts already
    // found are kept.
    Status top(const Chunk& c) {
        if (CodeIs(c.code, "anih")) return header(c);
        if (CodeIs(c.code, "rate")) return Table(c, "rate", found_.rate);
        if (CodeIs(c.code, "seq ")) return Table(c, "seq ", found_.sequence);
        if (CodeIs(c.code, "LIST")) return list(c);
        return {};  // other chunks carry nothing a pointer needs
    }

    Chunks& found() { return found_; }

private:
    Status header(const Chunk& c) {
        if (found_.header) return MakeError("anih chunk", "appears more than once");
        // Requiring exactly 36 bytes makes the nine fields below fill the chunk exactly.
        if (c.size != kAniHeaderSize) {
            return MakeError("anih chunk", "size " + std::to_string(c.size) + ", expected " + std::to_string(kAniHeaderSize));
        }
        const std::uint8_t* p = data_.data() + c.offset;
        AniHeader h;
        std::uint32_t* fields[] = {&h.headerSize, &h.frameCount, &h.stepCount, &h.width,   &h.height,
                                   &h.bitCount,   &h.planes,     &h.displayRate, &h.flags};
        // Fields are read in anih order: header size, frames, steps, width, height, bits, planes,
        // rate, flags.
        for (std::uint32_t* field : fields) {
            *field = LoadU32(p);
            p += 4;
        }
        found_.header = h;
        return {};
    }

    static Status Table(const Chunk& c, const std::string& name, std::optional<Chunk>& slot) {
        if (slot) return MakeError(name + " chunk", "appears more than once");
        // Entries are 4 bytes each; ReadSteps checks whether their count matches the steps.
        if (c.size % 4 != 0) return MakeError(name + " chunk", "size " + std::to_string(c.size) + " is not a multiple of 4");
        slot = c;
        return {};
    }

    Status list(const Chunk& c) {
        // A LIST needs 4 bytes for its type; list types other than fram and INFO are skipped.
        if (c.size < 4) return MakeError("LIST chunk", "size " + std::to_string(c.size) + " leaves no room for its type");
        const std::uint8_t* type = data_.data() + c.offset;
        const std::uint64_t begin = c.offset + 4;
        const std::uint64_t end = c.offset + c.size;
        if (CodeIs(type, "fram")) {
            if (found_.framSeen) return MakeError("fram list", "appears more than once");
            // Set before the walk, so an empty fram list still counts as present.
            found_.framSeen = true;
            return WalkChunks(data_, begin, end, "fram list", [this](const Chunk& sub) { return frame(sub); });
        }
        if (CodeIs(type, "INFO")) {
            return WalkChunks(data_, begin, end, "INFO list", [this](const Chunk& sub) {
                // INFO sub-chunks never fail the read.
                if (CodeIs(sub.code, "INAM") && found_.title.empty()) found_.title = InfoText(data_, sub);
                if (CodeIs(sub.code, "IART") && found_.author.empty()) found_.author = InfoText(data_, sub);
                return Status{};
            });
        }
        return {};
    }

    Status frame(const Chunk& c) {
        // Only icon chunks are frames; other chunks in the list are skipped.
        if (!CodeIs(c.code, "icon")) return {};
        // Stops at maxFrames icon chunks, before the header's frame count is compared, so a huge
        // list cannot grow the frame records without bound.
        if (found_.frames.size() >= limits_.maxFrames) {
            return MakeError("fram list", "holds more than " + std::to_string(limits_.maxFrames) +
                                              " frames, the most this program reads");
        }
        found_.frames.push_back(c);
        return {};
    }

    ByteSpan data_;
    const AniLimits& limits_;
    Chunks found_;
};

// The steps in play order, each with its rate; the counts of the header, the
// chunks and the frames must all agree.
Result<std::vector<AniStep>> ReadSteps(ByteSpan data, const Chunks& c, const AniLimits& limits) {
    // ReadAni calls this only after the header was found and its frame count matched the icon
    // chunks.
    const AniHeader& h = *c.header;
    if (h.stepCount == 0) return MakeError("anih step count", "0; an animated cursor needs at least one step");
    if (h.stepCount > limits.maxSteps) {
        return MakeError("anih step count", std::to_string(h.stepCount) + " is more than this program reads (at most " +
                                                std::to_string(limits.maxSteps) + ")");
    }
    // With a seq chunk there is one 4-byte entry per step; with none, step i plays frame i, so the
    // step and frame counts must match.
    if (c.sequence && c.sequence->size / 4 != h.stepCount) {
        return MakeError("seq chunk", "holds " + std::to_string(c.sequence->size / 4) + " entries, but the anih step count is " +
                                          std::to_string(h.stepCount));
    }
    if (!c.sequence && h.stepCount != h.frameCount) {
        return MakeError("anih step count", std::to_string(h.stepCount) + " without a seq chunk, but there are " +
                                                std::to_string(h.frameCount) + " frames");
    }
    if (c.rate && c.rate->size / 4 != h.stepCount) {
        return MakeError("rate chunk", "holds " + std::to_string(c.rate->size / 4) + " entries, but the anih step count is " +
                                           std::to_string(h.stepCount));
    }
    // The header rate is needed only when no rate chunk gives one per step.
    if (!c.rate && h.displayRate == 0) {
        return MakeError("anih display rate", "0; a step must last at least 1/60 s");
    }
    std::vector<AniStep> steps(h.stepCount);
    for (std::uint32_t i = 0; i < h.stepCount; ++i) {
        AniStep& step = steps[i];
        // E.g. seq entries 0, 1, 0 with two frames play frame 0, frame 1, then frame 0. Reads stay
        // inside the table, since its size is 4 times the step count.
        step.frame = c.sequence ? LoadU32(data.data() + c.sequence->offset + 4 * std::uint64_t{i}) : i;
        if (step.frame >= h.frameCount) {
            return MakeError("seq entry " + std::to_string(i), "names frame " + std::to_string(step.frame) + ", but the file has only " +
                                                        std::to_string(h.frameCount) + " frames");
        }
        // Each step takes its own rate entry, or else the header's display rate.
        step.rate = c.rate ? LoadU32(data.data() + c.rate->offset + 4 * std::uint64_t{i}) : h.displayRate;
        if (step.rate == 0) return MakeError("rate entry " + std::to_string(i), "0; a step must last at least 1/60 s");
    }
    return steps;
}

// Images 2.. of a frame's file, within the frame limits and the pixels left
// for all frames together.
Status ReadOtherImages(ByteSpan frameFile, const AniLimits& limits, std::uint64_t& pixelsLeft, AniFrame& frame) {
    // Image 0 is already frame.picture, decoded by DecodeIcon, so only files of several images
    // read the directory, and decoding starts at index 1.
    if (frame.picture.imageCount <= 1) return {};
    Result<iconfile::IconDirectory> directory = iconfile::ReadIconDirectory(frameFile);
    if (!directory) return directory.error();
    // The image count per file reuses the frame cap.
    if (directory->entries.size() > limits.maxFrames) {
        return MakeError("icon directory", "holds more images than this program reads (at most " +
                                               std::to_string(limits.maxFrames) + ")");
    }
    for (std::size_t i = 1; i < directory->entries.size(); ++i) {
        // An exhausted budget fails here instead of decoding with a limit of 0.
        if (pixelsLeft == 0) return MakeError("image " + std::to_string(i), "the frames together are larger than this program reads");
        iconfile::DecodeLimits imageLimits = limits.frame;
        imageLimits.maxPixels = std::min(imageLimits.maxPixels, pixelsLeft);
        Result<iconfile::Picture> image = iconfile::DecodeIconEntry(frameFile, i, imageLimits);
        if (!image) return MakeError("image " + std::to_string(i), image.error().message());
        // pixelsLeft is ReadAni's counter, so later frames see what these images used.
        pixelsLeft -= static_cast<std::uint64_t>(image->width()) * static_cast<std::uint64_t>(image->height());
        frame.otherImages.push_back(std::move(image).value());
    }
    return {};
}

}  // namespace

bool LooksLikeAni(ByteSpan data) {
    // Checks only the 12-byte signature; ReadAni may still refuse the file.
    return data.size() >= 12 && CodeIs(data.data(), "RIFF") && CodeIs(data.data() + 8, "ACON");
}

Result<AniCursor> ReadAni(ByteSpan data, const AniLimits& limits) {
    if (data.size() < 12 || !CodeIs(data.data(), "RIFF")) return MakeError("RIFF header", "missing; not an animated cursor");
    if (!CodeIs(data.data() + 8, "ACON")) {
        return MakeError("RIFF form type", "\"" + CodeText(data.data() + 8) + "\", expected \"ACON\"");
    }
    const std::uint64_t riffSize = LoadU32(data.data() + 4);
    // riffSize counts from offset 8 and must cover the ACON code. Bytes past 8 + riffSize are
    // ignored; e.g. a 100-byte file allows a size of up to 92.
    if (riffSize < 4 || !HasBytes(data, 8, riffSize)) {
        return MakeError("RIFF size", std::to_string(riffSize) + " does not fit the file of " + std::to_string(data.size()) + " bytes");
    }

    ChunkReader reader(data, limits);
    if (Status s = WalkChunks(data, 12, 8 + riffSize, "RIFF", [&](const Chunk& c) { return reader.top(c); }); !s) {
        return s.error();
    }
    Chunks& found = reader.found();
    // Presence is checked only after the walk, as chunks may come in any order.
    if (!found.header) return MakeError("anih chunk", "missing");
    if (!found.framSeen) return MakeError("fram list", "missing");

    AniCursor ani;
    ani.header = *found.header;
    const AniHeader& h = ani.header;
    // The header's own size field must also say 36, beside the chunk size.
    if (h.headerSize != kAniHeaderSize) {
        return MakeError("anih header size", std::to_string(h.headerSize) + ", expected " + std::to_string(kAniHeaderSize));
    }
    // Raw-bitmap frames are refused; only frames that are icon or cursor files are decoded.
    if ((h.flags & kAniFlagIcon) == 0) {
        return MakeError("anih flags", "frames stored as raw bitmaps (flag 1 not set) are not read");
    }
    if (h.frameCount == 0) return MakeError("anih frame count", "0; an animated cursor needs at least one frame");
    if (h.frameCount != found.frames.size()) {
        return MakeError("anih frame count", std::to_string(h.frameCount) + ", but the fram list holds " +
                                                 std::to_string(found.frames.size()) + " icon chunks");
    }
    // Steps are checked before any frame is decoded, so a bad table fails without decode work.
    Result<std::vector<AniStep>> steps = ReadSteps(data, found, limits);
    if (!steps) return steps.error();
    ani.steps = std::move(steps).value();
    ani.hasRateChunk = found.rate.has_value();
    ani.hasSequenceChunk = found.sequence.has_value();
    ani.title = std::move(found.title);
    ani.author = std::move(found.author);

    std::uint64_t pixelsLeft = limits.maxTotalPixels;
    ani.frames.reserve(found.frames.size());
    for (std::size_t i = 0; i < found.frames.size(); ++i) {
        const Chunk& c = found.frames[i];
        const std::string field = "frame " + std::to_string(i);
        if (pixelsLeft == 0) return MakeError(field, "the frames together are larger than this program reads");
        iconfile::DecodeLimits frameLimits = limits.frame;
        // Each frame is limited to the smaller of the per-frame limit and what the earlier frames
        // left.
        frameLimits.maxPixels = std::min(frameLimits.maxPixels, pixelsLeft);
        // The subspan lies within data, since WalkChunks checked every chunk size.
        Result<iconfile::Picture> picture = iconfile::DecodeIcon(data.subspan(c.offset, c.size), frameLimits);
        if (!picture) return MakeError(field, picture.error().message());
        pixelsLeft -= static_cast<std::uint64_t>(picture->width()) * static_cast<std::uint64_t>(picture->height());
        AniFrame frame;
        // The hot spot is taken before the picture is moved into the frame.
        frame.hotSpot = PointerHotSpot(picture.value());
        frame.picture = std::move(picture).value();
        // offset and length place the frame's bytes within the whole file.
        frame.offset = c.offset;
        frame.length = c.size;
        if (Status s = ReadOtherImages(data.subspan(c.offset, c.size), limits, pixelsLeft, frame); !s) {
            return MakeError(field, s.error().message());
        }
        ani.frames.push_back(std::move(frame));
    }
    return ani;
}

// Compares every frame's size and hot spot with the first's; with no frames, all_of returns true
// without touching front().
bool FramesAlign(const AniCursor& ani) {
    return std::all_of(ani.frames.begin(), ani.frames.end(), [&](const AniFrame& frame) {
        const AniFrame& first = ani.frames.front();
        return frame.picture.width() == first.picture.width() && frame.picture.height() == first.picture.height() &&
               frame.hotSpot == first.hotSpot;
    });
}

}  // namespace gw::anicursor
