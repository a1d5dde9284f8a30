// Any picture: content sniffing, then the ICO, BMP, PNG, JPEG or GIF decoder.
#include <cstddef>
#include <cstdint>

#include "fuzz_limits.h"
#include "iconfile/decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gw::iconfile;
    const Result<Picture> picture = DecodePicture(ByteSpan(data, size), "", gw::fuzz::FuzzLimits());
    if (picture) {
        gw::fuzz::Require(picture->mask.size() == picture->image.pixels().size());
        for (const gw::core::Color c : picture->image.pixels()) gw::fuzz::Require((c >> 24) == 0);
    }
    return 0;
}
