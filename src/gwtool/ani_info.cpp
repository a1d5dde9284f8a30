/*
 * Prints gwtool info for an animated cursor. ReadAni parses the data under default limits. The
 * output is one header line, then the title and author when present, then one line per frame
 * listing the images found in that frame's own bytes, then one line per step. Every line starts
 * with the caller's prefix. A parse error in the file or in any frame ends the listing with a
 * failure report, and lines already printed stay.
 */
#include "gwtool/ani_info.h"

#include <cstdio>

#include "anicursor/ani_reader.h"
#include "anicursor/interval.h"
#include "core/terminal_text.h"
#include "gwtool/command.h"
#include "iconfile/file_info.h"

namespace gw::gwtool {

int PrintAniInfo(const std::string& label, const std::string& prefix, iconfile::ByteSpan data) {
    using namespace anicursor;
    // The same limits bound the whole file and, through limits.frame, each embedded frame.
    const AniLimits limits;
    iconfile::Result<AniCursor> ani = ReadAni(data, limits);
    if (!ani) return ReportFailure(label, ani.error().message());
    const AniHeader& h = ani->header;
    const char* p = prefix.c_str();
    std::printf("%sani frames=%u steps=%u rate=%u flags=%u%s%s\n", p, h.frameCount, h.stepCount, h.displayRate, h.flags,
                ani->hasSequenceChunk ? " seq" : "", ani->hasRateChunk ? " rates" : "");
    // Title and author come from the file, so they are escaped before reaching the terminal.
    if (!ani->title.empty()) std::printf("%stitle: %s\n", p, core::EscapeForTerminal(ani->title).c_str());
    if (!ani->author.empty()) std::printf("%sauthor: %s\n", p, core::EscapeForTerminal(ani->author).c_str());
    for (std::size_t i = 0; i < ani->frames.size(); ++i) {
        const AniFrame& frame = ani->frames[i];
        // Each frame is described from its own slice of data, located by the offset and length
        // that ReadAni gave.
        auto images = iconfile::DescribePictureFile(data.subspan(frame.offset, frame.length), "frame.cur", limits.frame);
        if (!images) return ReportFailure(label, "frame " + std::to_string(i) + ": " + images.error().message());
        // The first image shares the frame's line; further images get their own lines, numbered
        // from 1.
        std::printf("%sframe %zu: at=%llu length=%u %s\n", p, i, static_cast<unsigned long long>(frame.offset),
                    frame.length, iconfile::FormatImageInfo(images->front()).c_str());
        for (std::size_t j = 1; j < images->size(); ++j) {
            std::printf("%sframe %zu image %zu: %s\n", p, i, j, iconfile::FormatImageInfo(images.value()[j]).c_str());
        }
    }
    for (std::size_t i = 0; i < ani->steps.size(); ++i) {
        const AniStep& step = ani->steps[i];
        // Each step shows its rate both raw and converted to milliseconds.
        std::printf("%sstep %zu: frame %u rate=%u (%u ms)\n", p, i, step.frame, step.rate, RateToMilliseconds(step.rate));
    }
    return kExitOk;
}

}  // namespace gw::gwtool
