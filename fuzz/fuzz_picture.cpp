// Any picture: content sniffing, then the ICO, BMP, PNG, JPEG or GIF decoder,
// and the header probe that must agree with it.
#include <cstddef>
#include <cstdint>

#include "fuzz_limits.h"
#include "iconfile/decode.h"
#include "iconfile/file_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gw::iconfile;
    const ByteSpan bytes(data, size);
    const Result<Picture> picture = DecodePicture(bytes, "", gw::fuzz::FuzzLimits());
    gw::fuzz::RequireProbeAgrees(ProbePicture(bytes, "", gw::fuzz::FuzzLimits()), picture);
    (void)DescribePictureFile(bytes, "", gw::fuzz::FuzzLimits());
    if (picture) {
        for (const gw::core::Color c : picture->image.pixels()) gw::fuzz::Require((c >> 24) == 0);
    }
    return 0;
}
