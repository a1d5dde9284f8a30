// Icon and cursor decoding: every entry (up to a few), each checked against
// its header probe, and the listing. A decoded picture must also survive the
// trip back: encoded at 8 bits and decoded again, it keeps its size and
// transparency; written as a 32-bit image with alpha, it reads back to the
// same pixels.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz_limits.h"
#include "iconfile/decode.h"
#include "iconfile/file_info.h"
#include "iconfile/write_icon.h"
#include "iconfile/write_icon_set.h"

namespace {

using namespace gw::iconfile;

void RoundTrip(const Picture& picture) {
    if (picture.width() > kMaxIconSide || picture.height() > kMaxIconSide) return;
    const gw::core::Color transparent = gw::core::kDefaultTransparent;
    const gw::core::Image shown = ComposeOver(picture, transparent);
    const Result<Bytes> again = WriteIconFile(shown, transparent, 8);
    gw::fuzz::Require(again.ok());
    const Result<Picture> reread = DecodeIcon(again.value());
    gw::fuzz::Require(reread.ok() && reread->width() == shown.width() && reread->height() == shown.height());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            gw::fuzz::Require(reread->transparentAt(x, y) == (shown.pixel(x, y) == transparent));
        }
    }
    const IconSetImage straight{ToRgba(picture), 32};
    const Result<Bytes> set = WriteIconSet({&straight, 1});
    gw::fuzz::Require(set.ok());
    const Result<Picture> back = DecodeIcon(set.value());
    gw::fuzz::Require(back.ok() && ToRgba(back.value()) == straight.pixels);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteSpan bytes(data, size);
    const DecodeLimits limits = gw::fuzz::FuzzLimits();
    (void)DescribePictureFile(bytes, "fuzz.ico", limits);
    const Result<IconDirectory> directory = ReadIconDirectory(bytes);
    const std::size_t count = directory ? std::min<std::size_t>(directory->entries.size(), 4) : 1;
    for (std::size_t i = 0; i < count; ++i) {
        const Result<Picture> picture = DecodeIconEntry(bytes, i, limits);
        const Result<IconEntryProbe> probe = ProbeIconEntry(bytes, i, limits);
        gw::fuzz::RequireProbeAgrees(probe ? Result<PictureProbe>(probe->picture) : Result<PictureProbe>(probe.error()),
                                     picture);
        if (picture && i == 0) RoundTrip(picture.value());
    }
    return 0;
}
