#include <cstdio>

#include "anicursor/ani_reader.h"
#include "anicursor/interval.h"
#include "gwtool/ani_command.h"
#include "gwtool/commands.h"
#include "iconfile/file_info.h"

namespace gw::gwtool {

int RunAniInfo(const std::string& file, iconfile::ByteSpan data) {
    using namespace anicursor;
    const AniLimits limits;
    iconfile::Result<AniCursor> ani = ReadAni(data, limits);
    if (!ani) return ReportBadInput(file, ani.error().message());
    const AniHeader& h = ani->header;
    std::printf("ani frames=%u steps=%u rate=%u flags=%u%s%s\n", h.frameCount, h.stepCount, h.displayRate, h.flags,
                ani->hasSequenceChunk ? " seq" : "", ani->hasRateChunk ? " rates" : "");
    if (!ani->title.empty()) std::printf("title: %s\n", ani->title.c_str());
    if (!ani->author.empty()) std::printf("author: %s\n", ani->author.c_str());
    for (std::size_t i = 0; i < ani->frames.size(); ++i) {
        const AniFrame& frame = ani->frames[i];
        auto images = iconfile::DescribePictureFile(data.subspan(frame.offset, frame.length), "frame.cur", limits.frame);
        if (!images) return ReportBadInput(file, "frame " + std::to_string(i) + ": " + images.error().message());
        std::printf("frame %zu: at=%llu length=%u %s\n", i, static_cast<unsigned long long>(frame.offset), frame.length,
                    iconfile::FormatImageInfo(images->front()).c_str());
    }
    for (std::size_t i = 0; i < ani->steps.size(); ++i) {
        const AniStep& step = ani->steps[i];
        std::printf("step %zu: frame %u rate=%u (%u ms)\n", i, step.frame, step.rate, RateToMilliseconds(step.rate));
    }
    return kExitOk;
}

}  // namespace gw::gwtool
