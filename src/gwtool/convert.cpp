// gwtool convert: one image of a picture, icon or cursor to an icon, a
// cursor, a bitmap or a PNG; with --out-dir, any number of inputs in one run;
// with --fit, a picture of any size fitted into an icon as the editor's
// import window does it.
#include <CLI/CLI.hpp>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "core/atomic_replace.h"
#include "gwtool/batch_temporaries.h"
#include "gwtool/command.h"
#include "gwtool/fit_step.h"
#include "gwtool/option_values.h"
#include "gwtool/picture_source.h"
#include "gwtool/streams.h"
#include "iconfile/cursor.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"
#include "iconfile/write_icon_set.h"
#include "iconfile/write_png.h"

namespace gw::gwtool {
namespace {

using namespace iconfile;

// A progress line is shown on a terminal for batches longer than this.
constexpr std::size_t kProgressFrom = 36;

// Everything run() derives from the command line, shared read-only by every input of a batch.
struct Settings {
    OutputKind kind = OutputKind::Icon;
    int depth = 8;
    core::Color transparent = core::kDefaultTransparent;
    std::optional<HotSpot> hotSpot;  // --hotspot; without it a cursor's own
    EntryChoice choice;
    std::optional<FitOptions> fit;
};

// The fitted icon as a picture: pixels of the transparent colour are the
// transparent ones (black under the mask, as icon files keep them).
Picture FittedPicture(core::Image icon, core::Color transparent) {
    Picture picture;
    // Mask 1 marks a transparent pixel; every pixel starts opaque.
    picture.mask.assign(icon.pixels().size(), 0);
    core::Color* px = icon.data();
    for (std::size_t i = 0; i < picture.mask.size(); ++i) {
        // Only the low 24 bits are compared, so the top byte is ignored: with the transparent
        // colour 0xC5C5C5, a pixel 0xFFC5C5C5 gets mask 1 and its colour is set to 0.
        if ((px[i] & 0x00FFFFFFu) == (transparent & 0x00FFFFFFu)) {
            picture.mask[i] = 1;
            px[i] = 0;
        }
    }
    picture.image = std::move(icon);
    return picture;
}

// PNG output keeps the picture's alpha through RGBA, and depth 32 does too, through the icon-set
// writer with a single image; every other depth loses alpha because the picture is drawn over the
// transparent colour first.
Result<Bytes> Encode(const Settings& s, const Picture& picture, HotSpot hotSpot) {
    if (s.kind == OutputKind::Png) return WritePngFile(ToRgba(picture));
    if (s.depth == 32) {
        const IconSetImage image{ToRgba(picture), 32, s.transparent, hotSpot};
        const IconSetKind kind = s.kind == OutputKind::Cursor ? IconSetKind::Cursor : IconSetKind::Icon;
        return WriteIconSet({&image, 1}, {kind});
    }
    // The picture as the editor shows it: drawn over the transparent colour.
    const core::Image image = ComposeOver(picture, s.transparent);
    switch (s.kind) {
        case OutputKind::Icon: return WriteIconFile(image, s.transparent, s.depth);
        case OutputKind::Cursor: return WriteCursorImage(image, s.transparent, s.depth, hotSpot);
        // Bitmap falls through to the BMP writer below; Png has already returned at the top and is
        // listed so the switch names every kind.
        case OutputKind::Bitmap:
        case OutputKind::Png: break;
    }
    return WriteBmpFile(image);
}

// Reads, checks and encodes one input; reports its own failure. 0 with
// `encoded` set, 1, or 2 (hot spot off the image).
int ConvertToBytes(const Settings& s, const std::string& input, Bytes& encoded) {
    const std::string inputName = InputLabel(input);
    Result<Bytes> data = ReadInput(input);
    if (!data) return ReportFailure(inputName, data.error().message());
    // Standard input passes an empty name, so only a real path reaches ChooseImage and
    // DecodeChosen.
    const std::string fileName = IsStandardStream(input) ? "" : input;
    // Sizes come from the headers: a picture too large is refused before it is
    // decoded. Fitting takes pictures as large as the editor's import does; an
    // icon or cursor is written at most kMaxIconSide a side, bitmaps and PNG
    // files as large as an icon image is read.
    const bool iconOutput = s.kind == OutputKind::Icon || s.kind == OutputKind::Cursor;
    // --fit is tested first, so with --fit even .ico and .cur outputs use the default limits
    // rather than kIconWriteLimits.
    const DecodeLimits limits = s.fit        ? DecodeLimits{}
                                : iconOutput ? kIconWriteLimits
                                             : kIconImageLimits;
    Result<ChosenImage> chosen = ChooseImage(data.value(), fileName, s.choice, limits);
    if (!chosen) return ReportFailure(inputName, chosen.error().message());
    const PictureProbe& probe = chosen->probe;
    // The output size: the fit target with --fit, otherwise the probed size of the chosen image,
    // known before decoding.
    const int outWidth = s.fit ? s.fit->width : probe.width, outHeight = s.fit ? s.fit->height : probe.height;
    // Checked against the probe before decoding: with --hotspot 40,0, a 32x32 image and no --fit,
    // this returns 2, the usage status, not 1.
    if (s.kind == OutputKind::Cursor && s.hotSpot && (s.hotSpot->x >= outWidth || s.hotSpot->y >= outHeight)) {
        return ReportUsage("convert", "--hotspot " + std::to_string(s.hotSpot->x) + "," + std::to_string(s.hotSpot->y) +
                                          " lies outside the " + FormatSize(outWidth, outHeight) + " image of " + inputName);
    }
    Result<Picture> picture = DecodeChosen(data.value(), fileName, chosen.value(), limits);
    if (!picture) {
        std::string reason = picture.error().message();
        // The hint is added only without --fit, for icon or cursor output, and when the picture
        // exceeds kMaxIconSide on a side, the case where fitting would help.
        if (!s.fit && iconOutput && (probe.width > kMaxIconSide || probe.height > kMaxIconSide)) {
            reason += " (--fit fill or --fit ratio fits it into an icon)";
        }
        return ReportFailure(inputName, reason);
    }
    // Without --hotspot a cursor keeps its own, moved with the picture when fitted.
    HotSpot hotSpot = s.hotSpot.value_or(CursorHotSpotOf(picture.value()).value_or(HotSpot{}));
    if (s.fit) {
        const int pictureWidth = picture->width(), pictureHeight = picture->height();
        // Read before the picture is moved into the fit; only a hot spot the picture carried is
        // moved, and a --hotspot is kept as given.
        const bool ownHotSpot = !s.hotSpot && picture->hotSpot;
        std::string error;
        std::optional<core::Image> fitted =
            FitIntoIcon(ComposeOver(std::move(picture).value(), s.transparent), *s.fit, s.transparent, error);
        if (!fitted) return ReportFailure(inputName, error);
        picture = FittedPicture(std::move(*fitted), s.transparent);
        if (ownHotSpot) hotSpot = FittedHotSpot(hotSpot, pictureWidth, pictureHeight, *s.fit);
    }
    Result<Bytes> bytes = Encode(s, picture.value(), hotSpot);
    if (!bytes) return ReportFailure(inputName, bytes.error().message());
    encoded = std::move(bytes).value();
    return kExitOk;
}

int ConvertFile(const Settings& s, const std::string& input, const std::string& output) {
    // The output name is checked before the input is read, so a bad name fails without decoding
    // anything.
    if (Status ok = CheckOutputName(output); !ok) return ReportFailure(OutputLabel(output), ok.error().message());
    Bytes encoded;
    if (const int status = ConvertToBytes(s, input, encoded); status != kExitOk) return status;
    // WriteOutput runs only after a full encode, so a failed conversion never reaches the output.
    if (Status ok = WriteOutput(output, encoded); !ok) return ReportFailure(OutputLabel(output), ok.error().message());
    return kExitOk;
}

// Outputs of a batch are committed together, this many at a time: one flush
// of the disk for all of them rather than one per file.
constexpr std::size_t kFilesPerFlush = 1000;

// Holds the parsed options; run() checks them into Settings and then does one conversion or a
// batch.
class ConvertCommand : public Command {
public:
    const char* name() const override { return "convert"; }
    const char* summary() const override { return "Convert a picture or one image of an icon to an icon, cursor, bitmap or PNG"; }
    const char* details() const override {
        return "Reads INPUT (ICO, CUR, Xcursor, BMP, PNG, JPEG or GIF) and writes OUTPUT as an icon (.ico), a cursor\n"
               "(.cur), a 24-bit bitmap (.bmp) or a PNG with alpha (.png). Of an icon or cursor with several\n"
               "images, --entry N (from 1) or --size WxH picks one; without them the largest is taken.\n"
               "Icons and cursors are written at most 256x256 pixels, bitmaps and PNG files up to 1024x1024,\n"
               "the largest icon image read. Below 32 bits, pixels that are transparent (alpha below\n"
               "128) take the transparent colour, and pixels of that colour become transparent; --depth 32\n"
               "keeps alpha as it is. With --out-dir, every INPUT becomes DIR/NAME.EXT (EXT from --to); a\n"
               "bad input is reported and the others go on (exit status 1 at the end). An existing output\n"
               "is replaced only by a complete new file; on an error nothing is written. In DIR, a link at\n"
               "an output's name is replaced by the new file, never written through.\n"
               "--fit fill|ratio takes a picture of any size, as the editor's picture import does: --area\n"
               "X,Y,W,H (the whole picture without it) is scaled by area averaging to fill the icon, or\n"
               "with its proportions kept from the top-left corner; --size WxH is then the icon's size, 1\n"
               "to 64 each way (32x32). A cursor INPUT keeps its hot spot unless --hotspot is given; fitted,\n"
               "the hot spot moves to the pixel that holds the centre of the original hot-spot pixel.\n"
               "An Xcursor INPUT counts every image (each step of an animation) as gwtool info lists them.";
    }

    // Every option binds a field that stays empty or unset when absent; run() treats empty as not
    // given.
    void declare(CLI::App& sub) override {
        sub.add_option("FILES", files_, "INPUT OUTPUT, or with --out-dir INPUT... ('-': standard input or output)")
            ->required();
        sub.add_option("--to", to_, "Output format: ico, cur, bmp or png (needed for '-' and --out-dir)");
        sub.add_option("--out-dir", outDir_, "Convert every INPUT into this folder");
        sub.add_option("--depth", depth_, "Bits per pixel of an icon or cursor: 1, 4, 8, 24 or 32 (icons 8, cursors 1)");
        sub.add_option("--transparent", transparent_, "The colour that becomes transparent, RRGGBB (C5C5C5)");
        sub.add_option("--hotspot", hotSpot_, "A cursor's hot spot X,Y in pixels from the top-left corner (a cursor INPUT's own, else 0,0)");
        sub.add_option("--entry", entry_, "The image of a multi-image INPUT, counted from 1");
        sub.add_option("--size", size_, "The image of that size WxH of a multi-image INPUT; with --fit the icon's size");
        sub.add_option("--fit", fit_, "Fit a picture of any size into the icon: fill or ratio");
        sub.add_option("--area", area_, "With --fit: the area X,Y,W,H of the picture to fit (all of it)");
    }

    int run() override;

private:
    // Usage errors are reported under the command's name and return 2.
    int usage(const std::string& message) const { return ReportUsage(name(), message); }
    int runBatch(const Settings& settings);
    int convertBatch(const Settings& settings, const BatchInterrupts& interrupts);

    // files_ holds INPUT and OUTPUT without --out-dir, and only inputs with it.
    std::vector<std::string> files_;
    std::string to_, outDir_, transparent_, hotSpot_, size_, fit_, area_;
    std::optional<int> depth_, entry_;
};

int ConvertCommand::run() {
    // Everything the command line alone decides is checked before any file is touched.
    Settings s;
    // A non-empty --out-dir selects batch mode; the file count and --to rules differ between the
    // two modes.
    const bool batch = !outDir_.empty();
    if (batch && to_.empty()) return usage("--out-dir needs --to ico, cur, bmp or png");
    if (!batch && files_.size() != 2) return usage("convert takes INPUT and OUTPUT (or --out-dir DIR and INPUTs)");
    const std::string output = batch ? "" : files_[1];
    // --to wins over OUTPUT's extension; in batch mode output is empty, so --to was required
    // above.
    std::optional<OutputKind> kind = to_.empty() ? OutputKindOfPath(output) : OutputKindFromName(to_);
    if (!to_.empty() && !kind) return usage("--to must be ico, cur, bmp or png, not '" + to_ + "'");
    if (!kind) {
        if (IsStandardStream(output)) return usage("writing to standard output needs --to ico, cur, bmp or png");
        return usage("OUTPUT must end in .ico, .cur, .bmp or .png (or give --to): '" + output + "'");
    }
    s.kind = *kind;
    // Only these five depths are taken; 32 keeps alpha, and the others compose over the
    // transparent colour in Encode.
    if (depth_ && *depth_ != 1 && *depth_ != 4 && *depth_ != 8 && *depth_ != 24 && *depth_ != 32) {
        return usage("--depth must be 1, 4, 8, 24 or 32, not '" + std::to_string(*depth_) + "'");
    }
    if (depth_ && (s.kind == OutputKind::Bitmap || s.kind == OutputKind::Png)) {
        return usage("--depth applies to .ico and .cur output only");
    }
    // Default depth is 1 for cursors and 8 for icons; bitmaps and PNG keep 8, which Encode never
    // uses for them.
    s.depth = depth_ ? *depth_ : (s.kind == OutputKind::Cursor ? 1 : 8);
    if (!transparent_.empty()) {
        const std::optional<core::Color> colour = ParseColour(transparent_);
        if (!colour) return usage("--transparent must be RRGGBB in hex, not '" + transparent_ + "'");
        s.transparent = *colour;
    }
    if (!hotSpot_.empty()) {
        if (s.kind != OutputKind::Cursor) return usage("--hotspot applies to .cur output only");
        const std::optional<HotSpot> spot = ParseHotSpot(hotSpot_);
        if (!spot) return usage("--hotspot must be X,Y (0 to 65535), not '" + hotSpot_ + "'");
        s.hotSpot = *spot;
    }
    // Both --entry and --size select from a multi-image input, so only one may be given; with
    // --fit, --size names the icon's size instead.
    if (entry_ && !size_.empty()) return usage("--entry and --size both pick an image: give one of them");
    if (entry_ && *entry_ < 1) return usage("--entry counts from 1, not '" + std::to_string(*entry_) + "'");
    s.choice.entry = entry_;
    if (!fit_.empty()) {
        if (fit_ != "fill" && fit_ != "ratio") return usage("--fit must be fill or ratio, not '" + fit_ + "'");
        FitOptions fit;
        // Any value other than fill or ratio was already refused, so the else branch means fill.
        fit.mode = fit_ == "ratio" ? import::FitMode::Ratio : import::FitMode::Fill;
        if (!area_.empty()) {
            fit.area = ParseArea(area_);
            if (!fit.area) return usage("--area must be X,Y,W,H (W and H at least 1), not '" + area_ + "'");
        }
        if (!size_.empty()) {
            const std::optional<core::Size> size = ParseSize(size_);
            // Fitted icons are 1 to 64 a side; without --size the FitOptions default stays.
            if (!size || size->width > 64 || size->height > 64) {
                return usage("--size must be WxH, each 1 to 64, not '" + size_ + "'");
            }
            fit.width = size->width;
            fit.height = size->height;
        }
        s.fit = fit;
    } else if (!area_.empty()) {
        return usage("--area applies with --fit only");
    } else if (!size_.empty()) {
        // Without --fit, --size picks an existing image, so it may be as large as
        // kIconImageLimits.maxWidth allows.
        s.choice.size = ParseSize(size_, static_cast<int>(kIconImageLimits.maxWidth));
        if (!s.choice.size) return usage("--size must be WxH, each 1 to 1024, not '" + size_ + "'");
    }
    if (batch) return runBatch(s);
    // A single conversion: its status, 0, 1 or 2, is the exit status.
    return ConvertFile(s, files_[0], output);
}

// Refuses standard input among batch inputs, makes sure DIR exists as a folder, clears stale
// temporaries, then runs the batch with SIGINT and SIGTERM deferred.
int ConvertCommand::runBatch(const Settings& s) {
    namespace fs = std::filesystem;
    for (const std::string& input : files_) {
        if (IsStandardStream(input)) return usage("standard input cannot be one of several inputs of --out-dir");
    }
    std::error_code ec;
    // ec swallows filesystem errors: a path that cannot be checked counts as not existing and
    // falls through to create_directories, which then reports it.
    if (fs::exists(outDir_, ec) && !fs::is_directory(outDir_, ec)) return ReportFailure(outDir_, "is not a folder");
    if (!fs::exists(outDir_, ec) && !fs::create_directories(outDir_, ec)) {
        return ReportFailure(outDir_, "cannot create the folder: " + ec.message());
    }
    // Leftovers of killed runs are removed before this run writes any; its own pid is skipped in
    // any case.
    RemoveStaleTemporaries(outDir_);
    const BatchInterrupts interrupts;
    const int status = convertBatch(s, interrupts);
    // The batch and its temporary files are gone by now.
    if (interrupts.stopped()) interrupts.endAsSignalled();
    return status;
}

int ConvertCommand::convertBatch(const Settings& s, const BatchInterrupts& interrupts) {
    namespace fs = std::filesystem;
    // Progress is shown only for more than kProgressFrom inputs and only when stderr is a
    // terminal, as ShowProgress requires.
    const bool progress = files_.size() > kProgressFrom && ::isatty(STDERR_FILENO);
    std::map<std::string, std::string> written;  // output -> the input it comes from
    // A link at an output's name is replaced: two names linked to one file
    // would otherwise give two outputs one file.
    core::AtomicWriteBatch batch(core::OutputLinks::Replace);
    int status = kExitOk;
    // Commits the pending outputs and folds each failure into status; std::max keeps the worst of
    // 0, 1 and 2.
    const auto commit = [&] {
        for (const core::AtomicWriteBatch::Failure& f : batch.commit()) {
            status = std::max(status, ReportFailure(f.path.string(), f.error.message()));
        }
    };
    for (std::size_t i = 0; i < files_.size(); ++i) {
        // Checked before each input, so a signal stops the batch between two files; this return
        // skips commit().
        if (interrupts.stopped()) {
            ClearProgress();
            return status;
        }
        const std::string& input = files_[i];
        if (progress) ShowProgress("gwtool: " + std::to_string(i + 1) + "/" + std::to_string(files_.size()) + " " + input);
        // DIR/STEM.EXT: the input's folder and extension are dropped, e.g. photos/cat.png with
        // --to ico gives DIR/cat.ico.
        const std::string output = (fs::path(outDir_) / fs::path(input).stem()).string() + "." + ExtensionOf(s.kind);
        // Two inputs with one stem, e.g. a/cat.png and b/cat.bmp, map to one output; the second is
        // reported with the first's name and skipped, giving status 1.
        const auto [previous, isNew] = written.emplace(output, input);
        if (!isNew) {
            status = std::max(status, ReportFailure(input, "would be written to " + output + " again (it holds " +
                                                               previous->second + ")"));
            continue;
        }
        Bytes encoded;
        if (const int result = ConvertToBytes(s, input, encoded); result != kExitOk) {
            status = std::max(status, result);
            continue;
        }
        // The index i is passed with the bytes; a refused add is reported but the loop goes on.
        if (Status ok = batch.add(output, encoded, i); !ok) {
            status = std::max(status, ReportFailure(output, ok.error().message()));
        }
        // Every kFilesPerFlush outputs are committed, so at most that many encoded files wait in
        // memory.
        if (batch.size() >= kFilesPerFlush) commit();
    }
    // The last partial group, and the only commit for batches under 1000 files.
    commit();
    ClearProgress();
    return status;
}

}  // namespace

std::unique_ptr<Command> MakeConvertCommand() { return std::make_unique<ConvertCommand>(); }

}  // namespace gw::gwtool
