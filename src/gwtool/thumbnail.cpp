// gwtool thumbnail -s SIZE INPUT OUTPUT: the preview a file manager shows for
// an icon, cursor, animated cursor, Xcursor file or program.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "anicursor/ani_reader.h"
#include "anicursor/xcursor_reader.h"
#include "iconfile/area_resize.h"
#include "gwtool/command.h"
#include "gwtool/streams.h"
#include "iconfile/decode.h"
#include "iconfile/probe.h"
#include "iconfile/write_png.h"
#include "peicon/best_fit.h"
#include "peicon/pe_file.h"

namespace gw::gwtool {
namespace {

using namespace iconfile;

// The sizes file managers ask for (normal, large, x-large, xx-large).
constexpr std::array<int, 4> kThumbnailSizes{128, 256, 512, 1024};
// Small pictures are enlarged at most this many times, so a 16-pixel icon
// stays recognisably small instead of turning into blocks.
constexpr int kMaxEnlargement = 2;

struct Candidate {
    int width = 0;
    int height = 0;
    int bitCount = 0;
};

// The candidate that shows best at `side`: the smallest one whose larger
// side reaches `side`, else the largest; more bits per pixel on a tie, the
// first of equals.
std::size_t ClosestImage(const std::vector<Candidate>& candidates, int side) {
    auto longer = [](const Candidate& c) { return std::max(c.width, c.height); };
    auto better = [&](const Candidate& a, const Candidate& b) {
        const bool aReaches = longer(a) >= side, bReaches = longer(b) >= side;
        if (aReaches != bReaches) return aReaches;
        if (longer(a) != longer(b)) return aReaches ? longer(a) < longer(b) : longer(a) > longer(b);
        return a.bitCount > b.bitCount;
    };
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        if (better(candidates[i], candidates[best])) best = i;
    }
    return best;
}

// Each pixel repeated `factor` times each way, so pixel art keeps its edges.
RgbaImage Enlarge(const RgbaImage& source, int factor) {
    RgbaImage out(source.width * factor, source.height * factor);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) out.at(x, y) = source.at(x / factor, y / factor);
    }
    return out;
}

// The image fitted to `side`: a larger one reduced by area averaging to
// `side` on its longer side, a smaller one enlarged by a whole factor of at
// most kMaxEnlargement that keeps it within `side`.
RgbaImage FitToSide(RgbaImage image, int side) {
    const int longer = std::max(image.width, image.height);
    if (longer > side) {
        const int width = std::max(1, static_cast<int>(static_cast<long long>(image.width) * side / longer));
        const int height = std::max(1, static_cast<int>(static_cast<long long>(image.height) * side / longer));
        return ResizeByArea(image, width, height);
    }
    const int factor = std::min(kMaxEnlargement, side / longer);
    return factor > 1 ? Enlarge(image, factor) : image;
}

Result<RgbaImage> IconThumbnail(ByteSpan data, int side) {
    Result<std::vector<IconEntryProbe>> entries = ProbeIconEntries(data, kIconImageLimits);
    if (!entries) return entries.error();
    if (entries->empty()) return MakeError("", "the file holds no image");
    std::vector<Candidate> candidates;
    for (const IconEntryProbe& e : entries.value()) candidates.push_back({e.picture.width, e.picture.height, e.picture.bitCount});
    Result<Picture> picture = DecodeIconEntry(data, ClosestImage(candidates, side), kIconImageLimits);
    if (!picture) return picture.error();
    return ToRgba(picture.value());
}

Result<RgbaImage> AnimatedCursorThumbnail(ByteSpan data) {
    Result<anicursor::AniCursor> cursor = anicursor::ReadAni(data);
    if (!cursor) return cursor.error();
    if (cursor->frames.empty()) return MakeError("", "the animated cursor holds no frame");
    // The frame the animation shows first.
    const std::size_t first = cursor->steps.empty() ? 0 : cursor->steps.front().frame;
    return ToRgba(cursor->frames.at(first).picture);
}

Result<RgbaImage> XcursorThumbnail(ByteSpan data, int side) {
    Result<std::vector<anicursor::XcursorEntry>> entries = anicursor::ListXcursorImages(data);
    if (!entries) return entries.error();
    std::vector<Candidate> candidates;
    for (const anicursor::XcursorEntry& e : entries.value()) candidates.push_back({e.width, e.height, 32});
    // Images of one nominal size are an animation's steps: the first of them is its first frame.
    return anicursor::DecodeXcursorImage(data, entries.value()[ClosestImage(candidates, side)]);
}

Result<RgbaImage> ProgramThumbnail(ByteSpan data, int side) {
    Result<peicon::PeFile> pe = peicon::PeFile::Parse(data);
    if (!pe) return pe.error();
    Result<std::optional<peicon::IconGroup>> group = peicon::ReadFirstIconGroup(pe.value());
    if (!group) return group.error();
    if (!group.value() || group.value()->images.empty()) return MakeError("", "the program holds no icon");
    const peicon::IconGroup& icons = *group.value();
    std::vector<Candidate> candidates;
    for (const peicon::IconImage& image : icons.images) candidates.push_back({image.width, image.height, image.bitCount});
    Result<Picture> picture = peicon::DecodeImage(icons.images[ClosestImage(candidates, side)]);
    if (!picture) return picture.error();
    return ToRgba(picture.value());
}

// The unscaled image of whatever kind `data` is; the kind comes from the
// content only, as the file manager's MIME type may be a guess from the name.
Result<RgbaImage> SourceImage(ByteSpan data, int side) {
    if (anicursor::LooksLikeXcursor(data)) return XcursorThumbnail(data, side);
    if (anicursor::LooksLikeAni(data)) return AnimatedCursorThumbnail(data);
    if (data.size() >= 2 && std::memcmp(data.data(), "MZ", 2) == 0) return ProgramThumbnail(data, side);
    const std::optional<PictureFormat> format = DetectFormat(data);
    if (format == PictureFormat::Icon || format == PictureFormat::Cursor) return IconThumbnail(data, side);
    return MakeError(ErrorKind::NotAPicture, "",
                     "not an icon, cursor, animated cursor, Xcursor file, program or library");
}

class ThumbnailCommand : public Command {
public:
    const char* name() const override { return "thumbnail"; }
    const char* summary() const override { return "Write the preview of an icon, cursor or program for a file manager"; }
    const char* details() const override {
        return "Writes OUTPUT, a PNG with alpha of at most SIZE pixels a side, showing INPUT: an icon\n"
               "or cursor (its image closest to SIZE), an animated cursor (its first frame), an\n"
               "Xcursor file (its image closest to SIZE) or a Windows program or library (the image\n"
               "of its first icon closest to SIZE). A larger image is reduced by area averaging; a\n"
               "smaller one is enlarged by repeating pixels, at most twice. SIZE is one of the sizes\n"
               "file managers ask for: 128, 256, 512 or 1024. OUTPUT is written only once it is\n"
               "complete; a file that cannot be read writes nothing. The desktop's thumbnailer\n"
               "entry runs this command.";
    }

    void declare(CLI::App& sub) override {
        sub.add_option("-s,--size", size_, "The largest side of the preview: 128, 256, 512 or 1024")->required();
        sub.add_option("INPUT", input_, "The file to preview ('-': standard input)")->required();
        sub.add_option("OUTPUT", output_, "The PNG file to write ('-': standard output)")->required();
    }

    int run() override;

private:
    int size_ = 0;
    std::string input_, output_;
};

int ThumbnailCommand::run() {
    if (std::find(kThumbnailSizes.begin(), kThumbnailSizes.end(), size_) == kThumbnailSizes.end()) {
        return ReportUsage(name(), "--size must be 128, 256, 512 or 1024, not '" + std::to_string(size_) + "'");
    }
    if (Status ok = CheckOutputName(output_); !ok) return ReportFailure(OutputLabel(output_), ok.error().message());
    const std::string inputName = InputLabel(input_);
    Result<Bytes> data = ReadInput(input_);
    if (!data) return ReportFailure(inputName, data.error().message());
    Result<RgbaImage> image = SourceImage(data.value(), size_);
    if (!image) return ReportFailure(inputName, image.error().message());
    Result<Bytes> png = WritePngFile(FitToSide(std::move(image).value(), size_), PngEffort::Fast);
    if (!png) return ReportFailure(inputName, png.error().message());
    if (Status ok = WriteOutput(output_, png.value()); !ok) return ReportFailure(OutputLabel(output_), ok.error().message());
    return kExitOk;
}

}  // namespace

std::unique_ptr<Command> MakeThumbnailCommand() { return std::make_unique<ThumbnailCommand>(); }

}  // namespace gw::gwtool
