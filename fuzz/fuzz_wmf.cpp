// Windows metafiles: the header, the size rules and every record the player
// draws. Whatever it returns must be a well-formed picture within the limits.
#include <cstddef>
#include <cstdint>

#include "fuzz_limits.h"
#include "iconfile/decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gw::iconfile;
    // The program's own limits: pictures up to the metafile side of 1024 and
    // the full work budget, so a record that is costly only at full size is seen.
    const DecodeLimits limits = gw::fuzz::FuzzLimits();
    const Result<Picture> picture = DecodeWmf(ByteSpan(data, size), limits);
    if (!picture) return 0;
    gw::fuzz::Require(picture->width() >= 1 && picture->height() >= 1);
    gw::fuzz::Require(static_cast<std::uint64_t>(picture->width()) * static_cast<std::uint64_t>(picture->height()) <=
                      limits.maxPixels);
    gw::fuzz::Require(picture->mask.size() == picture->image.pixels().size());
    for (std::size_t i = 0; i < picture->mask.size(); ++i) {
        const gw::core::Color c = picture->image.pixels()[i];
        gw::fuzz::Require((c >> 24) == 0 && (picture->mask[i] == 0 || c == 0));
    }
    return 0;
}
