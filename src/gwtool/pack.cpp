// gwtool pack OUTPUT INPUT...: a multi-image icon or cursor, one image per
// input, or several sizes made from one large input.
#include <CLI/CLI.hpp>

#include <algorithm>

#include "iconfile/area_resize.h"
#include "gwtool/command.h"
#include "gwtool/option_values.h"
#include "gwtool/picture_source.h"
#include "gwtool/streams.h"
#include "iconfile/write_icon.h"
#include "iconfile/write_icon_set.h"

namespace gw::gwtool {
namespace {

using namespace iconfile;

// A picture that --sizes scales down from may be this large.
constexpr DecodeLimits kResizeSourceLimits{8192, 8192, std::uint64_t{1} << 25};

// Reads every input before it writes anything, and writes one file with one WriteOutput call, so a
// failure at any step leaves OUTPUT as it was.
class PackCommand : public Command {
public:
    const char* name() const override { return "pack"; }
    const char* summary() const override { return "Pack pictures into one icon or cursor of several images"; }
    const char* details() const override {
        return "Writes OUTPUT (.ico or .cur) with one image per INPUT, each at its own size (1 to 256\n"
               "pixels a side; of a multi-image INPUT its largest image). --sizes makes those sizes from one\n"
               "INPUT by area averaging instead. Images are 32-bit with alpha unless --depth says otherwise\n"
               "(1, 4, 8 and 24 bits use the transparent colour). Images with a side of 256 are stored as\n"
               "PNG and come first; the others are bitmaps, in the order given. A cursor's --hotspot is\n"
               "given in the pixels of the first INPUT and moved to the same place of every image; without\n"
               "it, an image made from a cursor keeps that cursor's hot spot, moved likewise with --sizes\n"
               "(to the pixel that holds the centre of the hot-spot pixel: (5,7) of 32x32 is (2,3) at 16).";
    }

    // Options that are not given leave their strings empty; run() treats an empty string as absent
    // and parses only the ones that are set.
    void declare(CLI::App& sub) override {
        sub.add_option("OUTPUT", output_, "The icon or cursor to write ('-': standard output, with --to)")->required();
        sub.add_option("INPUT", inputs_, "Pictures, icons or cursors to read ('-': standard input)")->required();
        sub.add_option("--to", to_, "Output format when OUTPUT is '-': ico or cur");
        sub.add_option("--depth", depth_, "Bits per pixel of every image: 1, 4, 8, 24 or 32 (32)");
        sub.add_option("--transparent", transparent_, "The colour that becomes transparent below 32 bits, RRGGBB (C5C5C5)");
        sub.add_option("--hotspot", hotSpot_, "A cursor's hot spot X,Y in the first image (a cursor INPUT's own, else 0,0)");
        sub.add_option("--sizes", sizes_, "Make these sizes from one INPUT: N,N,... or WxH,... (e.g. 16,24,32,48,64,256)");
        sub.add_flag("--no-png", noPng_, "Store 256-pixel images as bitmaps too");
    }

    int run() override;

private:
    int usage(const std::string& message) const { return ReportUsage(name(), message); }

    std::string output_, to_, transparent_, hotSpot_, sizes_;
    std::vector<std::string> inputs_;
    // 32 is the default depth and is checked by IsIconSetDepth like any value that is given.
    int depth_ = 32;
    bool noPng_ = false;
};

int PackCommand::run() {
    // --to wins over OUTPUT's extension. The messages below name the likeliest cause: a bad --to
    // first, then standard output without --to, else a wrong extension.
    const std::optional<OutputKind> kind = to_.empty() ? OutputKindOfPath(output_) : OutputKindFromName(to_);
    if (!kind || (*kind != OutputKind::Icon && *kind != OutputKind::Cursor)) {
        if (!to_.empty()) return usage("--to must be ico or cur, not '" + to_ + "'");
        if (IsStandardStream(output_)) return usage("writing to standard output needs --to ico or cur");
        return usage("OUTPUT must end in .ico or .cur (or give --to): '" + output_ + "'");
    }
    if (!IsIconSetDepth(depth_)) return usage("--depth must be 1, 4, 8, 24 or 32, not '" + std::to_string(depth_) + "'");
    core::Color transparent = core::kDefaultTransparent;
    if (!transparent_.empty()) {
        const std::optional<core::Color> colour = ParseColour(transparent_);
        if (!colour) return usage("--transparent must be RRGGBB in hex, not '" + transparent_ + "'");
        transparent = *colour;
    }
    std::optional<HotSpot> hotSpot;
    if (!hotSpot_.empty()) {
        // This is tested before the value is parsed, so a hot spot given for an .ico is refused
        // whatever its form.
        if (*kind != OutputKind::Cursor) return usage("--hotspot applies to .cur output only");
        hotSpot = ParseHotSpot(hotSpot_);
        if (!hotSpot) return usage("--hotspot must be X,Y (0 to 65535), not '" + hotSpot_ + "'");
    }
    std::vector<core::Size> sizes;
    if (!sizes_.empty()) {
        const std::optional<std::vector<core::Size>> list = ParseSizeList(sizes_);
        if (!list) return usage("--sizes must be sizes of 1 to 256 such as 16,32,48x48, not '" + sizes_ + "'");
        sizes = *list;
        // The one-input rule is checked after the list parses, so a malformed list is reported
        // first.
        if (inputs_.size() != 1) return usage("--sizes makes its sizes from one INPUT");
    }
    // Standard input can be read only once, so it may be named at most once.
    if (std::count_if(inputs_.begin(), inputs_.end(), IsStandardStream) > 1) {
        return usage("standard input can be read only once");
    }
    if (inputs_.size() > 0xFFFF) return usage("an icon holds at most 65535 images");
    // The output name is checked before any input is read or decoded, so a bad destination costs
    // no work.
    if (Status ok = CheckOutputName(output_); !ok) return ReportFailure(OutputLabel(output_), ok.error().message());

    // Every input is read and checked before anything is written.
    const DecodeLimits limits = sizes.empty() ? kIconWriteLimits : kResizeSourceLimits;
    // pictures and ownSpots stay parallel: one entry for each input, or for each --sizes size
    // after the resize below.
    std::vector<RgbaImage> pictures;
    std::vector<std::optional<HotSpot>> ownSpots;  // of inputs that are cursors
    for (const std::string& input : inputs_) {
        Result<Bytes> data = ReadInput(input);
        if (!data) return ReportFailure(InputLabel(input), data.error().message());
        const std::string fileName = IsStandardStream(input) ? "" : input;
        Result<ChosenImage> chosen = ChooseImage(data.value(), fileName, {}, limits);
        if (!chosen) return ReportFailure(InputLabel(input), chosen.error().message());
        // Only the first input is checked, by its probed size and before it is decoded. --hotspot
        // 32,0 on a 32x32 image is refused, because x must be below the width.
        if (pictures.empty() && hotSpot && (hotSpot->x >= chosen->probe.width || hotSpot->y >= chosen->probe.height)) {
            return usage("--hotspot " + hotSpot_ + " lies outside the " + FormatSize(chosen->probe.width, chosen->probe.height) +
                         " image of " + InputLabel(input));
        }
        // Without --sizes, kIconWriteLimits refuses an input too large for an icon. With --sizes,
        // kResizeSourceLimits lets a large source through to be scaled down.
        Result<Picture> picture = DecodeChosen(data.value(), fileName, chosen.value(), limits);
        if (!picture) return ReportFailure(InputLabel(input), picture.error().message());
        // The entry is empty for a picture that is not a cursor, and later images then keep the
        // default HotSpot.
        ownSpots.push_back(CursorHotSpotOf(picture.value()));
        pictures.push_back(ToRgba(picture.value()));
    }
    // --hotspot is given in the pixels of the first input (the one --sizes
    // scales); without it, each image made from a cursor keeps that cursor's
    // hot spot, moved to the same place at every size.
    const int spotWidth = pictures.front().width, spotHeight = pictures.front().height;
    if (!sizes.empty()) {
        // Moved out before clear(), which would otherwise destroy the source that every size is
        // made from.
        const RgbaImage source = std::move(pictures.front());
        pictures.clear();
        for (const core::Size& size : sizes) pictures.push_back(ResizeByArea(source, size.width, size.height));
        // Every size made from one input shares that input's own hot spot, which is scaled per
        // size below.
        ownSpots.assign(sizes.size(), ownSpots.front());
    }
    std::vector<IconSetImage> images;
    // Hot-spot order: --hotspot scaled from the first input's size to each image's size; else,
    // with --sizes, the cursor's own hot spot scaled the same way; else the cursor's own hot spot
    // unchanged; else a default HotSpot.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        RgbaImage& p = pictures[i];
        HotSpot spot;
        if (hotSpot) {
            spot = ScaledHotSpot(*hotSpot, spotWidth, spotHeight, p.width, p.height);
        } else if (ownSpots[i] && !sizes.empty()) {
            spot = ScaledHotSpot(*ownSpots[i], spotWidth, spotHeight, p.width, p.height);
        } else if (ownSpots[i]) {
            spot = *ownSpots[i];
        }
        // Each picture is moved into its IconSetImage; pictures is not read after this loop.
        images.push_back({std::move(p), depth_, transparent, spot});
    }
    // !noPng_ lets images with a side of 256 be stored as PNG.
    const IconSetOptions options{*kind == OutputKind::Cursor ? IconSetKind::Cursor : IconSetKind::Icon, !noPng_};
    Result<Bytes> file = WriteIconSet(images, options);
    if (!file) return ReportFailure(OutputLabel(output_), file.error().message());
    // Standard output is flushed and checked; a named file is replaced only once it is complete.
    if (Status ok = WriteOutput(output_, file.value()); !ok) return ReportFailure(OutputLabel(output_), ok.error().message());
    return kExitOk;
}

}  // namespace

// Each call builds a new command with its own option fields.
std::unique_ptr<Command> MakePackCommand() { return std::make_unique<PackCommand>(); }

}  // namespace gw::gwtool
