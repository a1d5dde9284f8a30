// gwtool convert INPUT OUTPUT: one picture to an icon, cursor or bitmap.
#include <CLI/CLI.hpp>

#include "gwtool/command.h"
#include "gwtool/option_values.h"
#include "gwtool/streams.h"
#include "iconfile/cursor.h"
#include "iconfile/decode.h"
#include "iconfile/probe.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"

namespace gw::gwtool {
namespace {

// The editor opens pictures up to this size directly; larger ones need fitting.
constexpr int kMaxSide = 64;

class ConvertCommand : public Command {
public:
    const char* name() const override { return "convert"; }
    const char* summary() const override { return "Convert a picture to an icon, a cursor or a bitmap"; }

    const char* details() const override {
        return
            "Reads INPUT (ICO, CUR, BMP, PNG, JPEG or GIF, at most 64x64 pixels) and writes OUTPUT as an\n"
            "icon (.ico), a cursor (.cur) or a 24-bit bitmap (.bmp). Transparent pixels of INPUT take\n"
            "the transparent colour. An existing OUTPUT is replaced only by a complete new file; on an\n"
            "error nothing is written.";
    }

    void declare(CLI::App& sub) override {
        sub.add_option("INPUT", input_, "Picture to read ('-': standard input)")->required();
        sub.add_option("OUTPUT", output_, "File to write ('-': standard output, with --to)")->required();
        sub.add_option("--to", to_, "Output format when OUTPUT is '-' or has another extension: ico, cur or bmp");
        sub.add_option("--depth", depth_, "Bits per pixel of an icon or cursor: 1, 4, 8 or 24 (icons 8, cursors 1)");
        sub.add_option("--transparent", transparent_, "The colour that becomes transparent, RRGGBB (C5C5C5)");
        sub.add_option("--hotspot", hotSpot_, "A cursor's hot spot X,Y in pixels from the top-left corner (0,0)");
    }

    int run() override;

private:
    int usage(const std::string& message) const { return ReportUsage(name(), message); }

    std::string input_, output_, to_, transparent_, hotSpot_;
    std::optional<int> depth_;
};

int ConvertCommand::run() {
    using namespace iconfile;
    // Everything the command line alone decides is checked first.
    std::optional<OutputKind> kind = to_.empty() ? OutputKindOfPath(output_) : OutputKindFromName(to_);
    if (!to_.empty() && (!kind || *kind == OutputKind::Png)) return usage("--to must be ico, cur or bmp, not '" + to_ + "'");
    if (!kind || *kind == OutputKind::Png) {
        if (IsStandardStream(output_)) return usage("writing to standard output needs --to ico, cur or bmp");
        return usage("OUTPUT must end in .ico, .cur or .bmp (or give --to): '" + output_ + "'");
    }
    if (depth_ && *depth_ != 1 && *depth_ != 4 && *depth_ != 8 && *depth_ != 24) {
        return usage("--depth must be 1, 4, 8 or 24, not '" + std::to_string(*depth_) + "'");
    }
    if (*kind == OutputKind::Bitmap && depth_) return usage("--depth applies to .ico and .cur output only");
    core::Color transparent = core::kDefaultTransparent;
    if (!transparent_.empty()) {
        const std::optional<core::Color> colour = ParseColour(transparent_);
        if (!colour) return usage("--transparent must be RRGGBB in hex, not '" + transparent_ + "'");
        transparent = *colour;
    }
    HotSpot hotSpot;
    if (!hotSpot_.empty()) {
        if (*kind != OutputKind::Cursor) return usage("--hotspot applies to .cur output only");
        const std::optional<HotSpot> spot = ParseHotSpot(hotSpot_);
        if (!spot) return usage("--hotspot must be X,Y (0 to 65535), not '" + hotSpot_ + "'");
        hotSpot = *spot;
    }
    const int depth = depth_ ? *depth_ : (*kind == OutputKind::Cursor ? 1 : 8);
    if (Status s = CheckOutputName(output_); !s) return ReportFailure(OutputLabel(output_), s.error().message());

    const std::string inputName = InputLabel(input_);
    Result<Bytes> data = ReadInput(input_);
    if (!data) return ReportFailure(inputName, data.error().message());
    const std::string fileName = IsStandardStream(input_) ? "" : input_;
    // The size comes from the headers; a picture too large is refused before it is decoded.
    Result<PictureProbe> probe = ProbePicture(data.value(), fileName);
    if (!probe) return ReportFailure(inputName, probe.error().message());
    if (probe->width > kMaxSide || probe->height > kMaxSide) {
        return ReportFailure(inputName, "picture is " + FormatSize(probe->width, probe->height) +
                                            " pixels; icons are at most 64x64");
    }
    if (*kind == OutputKind::Cursor && (hotSpot.x >= probe->width || hotSpot.y >= probe->height)) {
        return usage("--hotspot " + std::to_string(hotSpot.x) + "," + std::to_string(hotSpot.y) + " lies outside the " +
                     FormatSize(probe->width, probe->height) + " image");
    }
    const DecodeLimits limits{kMaxSide, kMaxSide, kMaxSide * kMaxSide};
    Result<Picture> picture = DecodePicture(data.value(), fileName, limits);
    if (!picture) return ReportFailure(inputName, picture.error().message());
    // The picture as the editor shows it: drawn over the transparent colour.
    const core::Image image = ComposeOver(picture.value(), transparent);

    Result<Bytes> encoded = Bytes{};
    switch (*kind) {
        case OutputKind::Icon: encoded = WriteIconFile(image, transparent, depth); break;
        case OutputKind::Cursor: encoded = WriteCursorImage(image, transparent, depth, hotSpot); break;
        case OutputKind::Bitmap:
        case OutputKind::Png: encoded = WriteBmpFile(image); break;
    }
    if (!encoded) return ReportFailure(inputName, encoded.error().message());
    if (Status s = WriteOutput(output_, encoded.value()); !s) return ReportFailure(OutputLabel(output_), s.error().message());
    return kExitOk;
}

}  // namespace

std::unique_ptr<Command> MakeConvertCommand() { return std::make_unique<ConvertCommand>(); }

}  // namespace gw::gwtool
