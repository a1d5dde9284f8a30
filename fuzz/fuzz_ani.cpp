// Animated cursor reading, with the limits gwtool and the editor use. A file
// that reads must be whole: every step names a frame and lasts at least
// 1/60 s; it must become an Xcursor file unless that file would pass the
// writer's limit, which is found before any frame is copied (a file of few
// bytes can name one large frame in thousands of steps); and its frames
// written again by our writer must read back as the same frames.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "anicursor/ani_layout.h"
#include "anicursor/ani_reader.h"
#include "anicursor/xcursor_convert.h"
#include "fuzz_limits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gw::anicursor;
    const gw::iconfile::ByteSpan bytes(data, size);
    const AniLimits limits;
    const gw::iconfile::Result<AniCursor> ani = ReadAni(bytes, limits);
    if (!ani) return 0;
    gw::fuzz::Require(!ani->frames.empty() && ani->frames.size() == ani->header.frameCount);
    gw::fuzz::Require(ani->steps.size() == ani->header.stepCount);
    for (const AniStep& step : ani->steps) gw::fuzz::Require(step.frame < ani->frames.size() && step.rate > 0);
    for (const AniFrame& frame : ani->frames) {
        gw::fuzz::Require(frame.picture.image.contains(frame.hotSpot.x, frame.hotSpot.y));
    }

    const gw::iconfile::Result<std::vector<XcursorImage>> images = XcursorImagesFromFile(bytes, limits);
    if (images) {
        // One animation of every step for each size the frames hold.
        gw::fuzz::Require(!images->empty() && images->size() % ani->steps.size() == 0);
        gw::fuzz::Require(EncodeXcursor(images.value()).ok());
    }

    std::vector<gw::iconfile::ByteSpan> frames;
    for (const AniFrame& frame : ani->frames) frames.push_back(bytes.subspan(frame.offset, frame.length));
    const gw::iconfile::Result<gw::iconfile::Bytes> again = BuildAniFile(frames, ani->steps.front().rate);
    gw::fuzz::Require(again.ok());
    const gw::iconfile::Result<AniCursor> reread = ReadAni(again.value(), limits);
    gw::fuzz::Require(reread.ok() && reread->frames.size() == ani->frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        gw::fuzz::Require(reread->frames[i].picture.image == ani->frames[i].picture.image);
        gw::fuzz::Require(reread->frames[i].hotSpot == ani->frames[i].hotSpot);
    }
    return 0;
}
