#include <cstdio>
#include <string>

#include "gwtool/commands.h"
#include "iconfile/atomic_write.h"
#include "iconfile/cursor.h"
#include "iconfile/decode.h"
#include "iconfile/read_file.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"

namespace gw::gwtool {

namespace {
// The editor opens pictures up to this size directly; larger ones need fitting.
constexpr int kMaxSide = 64;
}  // namespace

int ReportBadInput(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "gwtool: %s: %s\n", file.c_str(), reason.c_str());
    return kExitBadInput;
}

int RunConvert(const ConvertOptions& o) {
    using namespace iconfile;
    Result<Bytes> input = ReadWholeFile(o.input);
    if (!input) return ReportBadInput(o.input, input.error().message());
    Result<Picture> picture = DecodePicture(input.value(), o.input);
    if (!picture) return ReportBadInput(o.input, picture.error().message());
    if (!o.fit && (picture->width() > kMaxSide || picture->height() > kMaxSide)) {
        return ReportBadInput(o.input, "picture is " + std::to_string(picture->width()) + "x" +
                                           std::to_string(picture->height()) +
                                           " pixels; icons are at most 64x64 (use --fit fill or --fit ratio)");
    }
    // The picture as the editor shows it: drawn over the transparent colour.
    core::Image image = ComposeOver(std::move(picture.value()), o.transparent);
    if (o.fit) {
        std::string error;
        std::optional<core::Image> fitted = FitIntoIcon(image, *o.fit, o.transparent, error);
        if (!fitted) return ReportBadInput(o.input, error);
        image = std::move(*fitted);
    }

    Result<Bytes> encoded = Bytes{};
    switch (o.kind) {
        case OutputKind::Icon: encoded = WriteIconFile(image, o.transparent, o.depth); break;
        case OutputKind::Cursor: encoded = WriteCursorImage(image, o.transparent, o.depth, o.hotSpot); break;
        case OutputKind::Bitmap: encoded = WriteBmpFile(image); break;
    }
    if (!encoded) return ReportBadInput(o.input, encoded.error().message());
    if (Status s = WriteFileAtomically(o.output, encoded.value()); !s) return ReportBadInput(o.output, s.error().message());
    return kExitOk;
}

}  // namespace gw::gwtool
