// Icon and cursor decoding. A decoded picture must also survive the trip back:
// encoded at 8 bits and decoded again, it keeps its size and transparency.
#include <cstddef>
#include <cstdint>

#include "fuzz_limits.h"
#include "iconfile/decode.h"
#include "iconfile/file_info.h"
#include "iconfile/write_icon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gw::iconfile;
    const ByteSpan bytes(data, size);
    const Result<Picture> picture = DecodeIcon(bytes, gw::fuzz::FuzzLimits());
    (void)DescribePictureFile(bytes, "fuzz.ico", gw::fuzz::FuzzLimits());
    if (!picture) return 0;
    gw::fuzz::Require(picture->mask.size() == picture->image.pixels().size());
    if (picture->width() > kMaxIconSide || picture->height() > kMaxIconSide) return 0;
    const gw::core::Color transparent = gw::core::kDefaultTransparent;
    const gw::core::Image shown = ComposeOver(picture.value(), transparent);
    const Result<Bytes> again = WriteIconFile(shown, transparent, 8);
    gw::fuzz::Require(again.ok());
    const Result<Picture> reread = DecodeIcon(again.value());
    gw::fuzz::Require(reread.ok() && reread->width() == shown.width() && reread->height() == shown.height());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            gw::fuzz::Require(reread->transparentAt(x, y) == (shown.pixel(x, y) == transparent));
        }
    }
    return 0;
}
