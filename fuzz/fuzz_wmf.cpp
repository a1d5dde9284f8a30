// Windows metafiles: the header, the size rules and every record the player
// draws. Whatever it returns must be a well-formed picture within the limits.
#include <cstddef>
#include <cstdint>

#include "fuzz_limits.h"
#include "iconfile/decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gw::iconfile;
    // Pictures of at most 256 x 256: the size rule scales every file down to
    // them, so each input is drawn in a millisecond and every record is reached.
    DecodeLimits limits = gw::fuzz::FuzzLimits();
    limits.maxWidth = limits.maxHeight = 256;
    limits.maxPixels = std::uint64_t{1} << 16;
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
