// BMP decoding, its header probe, and the size probe on the same bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz_limits.h"
#include "iconfile/decode.h"
#include "iconfile/icon_size.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gw::iconfile;
    // The same bytes go through the decoder, the header probe and the size probe.
    const ByteSpan bytes(data, size);
    const Result<Picture> picture = DecodeBmp(bytes, gw::fuzz::FuzzLimits());
    gw::fuzz::RequireProbeAgrees(ProbeBmp(bytes, gw::fuzz::FuzzLimits()), picture);
    // Any BMP that decodes must report no transparency.
    if (picture) gw::fuzz::Require(!picture->hasTransparency());
    // This size probe runs whether or not decoding succeeded, and on success both sides must lie
    // in 1..64.
    const Result<IconSize> size2 = ReadIconFileSize(bytes, "fuzz.bmp");
    if (size2) gw::fuzz::Require(size2->width >= 1 && size2->width <= 64 && size2->height >= 1 && size2->height <= 64);
    return 0;
}
