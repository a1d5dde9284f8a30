// gwtool unpack INPUT DIR: every image of an icon or cursor as a PNG.
#include <CLI/CLI.hpp>

#include <filesystem>

#include "anicursor/xcursor_reader.h"
#include "gwtool/batch_temporaries.h"
#include "gwtool/command.h"
#include "gwtool/option_values.h"
#include "gwtool/output_batch.h"
#include "gwtool/picture_source.h"
#include "gwtool/streams.h"
#include "iconfile/decode.h"
#include "iconfile/read_icon_family.h"
#include "iconfile/write_png.h"

namespace gw::gwtool {
namespace {

using namespace iconfile;
namespace fs = std::filesystem;

struct Unpacked {
    std::string path;
    Bytes png;
};

// An image to write: its pixels, and for an icon entry stored as PNG the
// stream itself, which is written as it is (the same pixels, without
// encoding them again).
struct UnpackedImage {
    RgbaImage pixels;
    std::optional<Bytes> storedPng;
};

// Images of icons and cursors are read as the editor reads their family
// (up to 1024 pixels a side, so that what gwtool extract writes unpacks
// whole); any other picture is one image of at most 256.
Result<UnpackedImage> UnpackedPixels(ByteSpan data, const std::string& fileName, const ChosenImage& chosen) {
    const PictureFormat format = chosen.probe.format;
    if ((format != PictureFormat::Icon && format != PictureFormat::Cursor) || anicursor::LooksLikeXcursor(data)) {
        Result<Picture> picture = DecodeChosen(data, fileName, chosen, kIconImageLimits);
        if (!picture) return picture.error();
        return UnpackedImage{ToRgba(picture.value()), std::nullopt};
    }
    if (Status ok = CheckChosenSize(chosen, kIconImageLimits); !ok) return ok.error();
    Result<core::FamilyImage> image = ReadIconFamilyImage(data, chosen.index);
    if (!image) return image.error();
    UnpackedImage out;
    out.pixels.width = image->width;
    out.pixels.height = image->height;
    out.pixels.pixels = std::move(image->pixels);
    // Decoded all the same, so that a damaged stream writes nothing.
    if (image->form == core::StoredForm::Png && image->original) out.storedPng = image->original->bytes;
    return out;
}

class UnpackCommand : public Command {
public:
    const char* name() const override { return "unpack"; }
    const char* summary() const override { return "Write every image of an icon, cursor or Xcursor file as a PNG with alpha"; }
    const char* details() const override {
        return "Writes each image of INPUT (an icon, cursor or Xcursor file; any other picture counts as\n"
               "one image) to DIR as NAME-N-WxH-Dbit.png: N its place in the file from 1, WxH its size,\n"
               "D the bits per pixel it is stored with. --entry N or --size WxH writes only that image.\n"
               "Images of icons and cursors are read as the editor reads them, up to 1024 pixels a side;\n"
               "an Xcursor file gives every image, each step of an animation included. DIR is created\n"
               "when missing. Every image is decoded before anything is written: a damaged one writes\n"
               "nothing.";
    }

    void declare(CLI::App& sub) override {
        sub.add_option("INPUT", input_, "The icon, cursor or Xcursor file to read ('-': standard input)")->required();
        sub.add_option("DIR", dir_, "The folder to write the PNG files into")->required();
        sub.add_option("--entry", entry_, "Only this image, counted from 1");
        sub.add_option("--size", size_, "Only the image of this size WxH");
    }

    int run() override;

private:
    int usage(const std::string& message) const { return ReportUsage(name(), message); }

    std::string input_, dir_, size_;
    std::optional<int> entry_;
};

int UnpackCommand::run() {
    EntryChoice choice;
    if (entry_ && !size_.empty()) return usage("--entry and --size both pick an image: give one of them");
    if (entry_ && *entry_ < 1) return usage("--entry counts from 1, not '" + std::to_string(*entry_) + "'");
    choice.entry = entry_;
    if (!size_.empty()) {
        choice.size = ParseSize(size_, static_cast<int>(iconfile::kIconImageLimits.maxWidth));
        if (!choice.size) return usage("--size must be WxH, each 1 to 1024, not '" + size_ + "'");
    }
    std::error_code ec;
    if (fs::exists(dir_, ec) && !fs::is_directory(dir_, ec)) return ReportFailure(dir_, "is not a folder");

    const std::string inputName = InputLabel(input_);
    Result<Bytes> data = ReadInput(input_);
    if (!data) return ReportFailure(inputName, data.error().message());
    const std::string fileName = IsStandardStream(input_) ? "" : input_;
    const std::string stem = IsStandardStream(input_) ? "image" : fs::path(input_).stem().string();

    // Which images: the one chosen, or all of them (each probed first, so a
    // directory of many entries costs nothing before its first refusal).
    std::vector<ChosenImage> images;
    if (choice.entry || choice.size) {
        Result<ChosenImage> chosen = ChooseImage(data.value(), fileName, choice, kIconImageLimits);
        if (!chosen) return ReportFailure(inputName, chosen.error().message());
        images.push_back(chosen.value());
    } else {
        Result<std::vector<PictureProbe>> all = ListImages(data.value(), fileName);
        if (!all) return ReportFailure(inputName, all.error().message());
        for (std::size_t i = 0; i < all->size(); ++i) images.push_back({i, all.value()[i]});
    }
    std::vector<Unpacked> outputs;
    for (const ChosenImage& chosen : images) {
        Result<UnpackedImage> unpacked = UnpackedPixels(data.value(), fileName, chosen);
        if (!unpacked) return ReportFailure(inputName, unpacked.error().message());
        const RgbaImage& pixels = unpacked->pixels;
        Result<Bytes> png = unpacked->storedPng ? Result<Bytes>(std::move(*unpacked->storedPng))
                                                : WritePngFile(pixels, PngEffort::Quick);
        if (!png) return ReportFailure(inputName, png.error().message());
        const std::string name = stem + "-" + std::to_string(chosen.index + 1) + "-" +
                                 FormatSize(pixels.width, pixels.height) + "-" +
                                 std::to_string(chosen.probe.bitCount) + "bit.png";
        outputs.push_back({(fs::path(dir_) / name).string(), std::move(png).value()});
    }

    if (!fs::exists(dir_, ec) && !fs::create_directories(dir_, ec)) {
        return ReportFailure(dir_, "cannot create the folder: " + ec.message());
    }
    // One flush for all the images; an interruption or a failure leaves none of them.
    const BatchInterrupts interrupts;
    {
        OutputBatch batch;
        for (const Unpacked& out : outputs) {
            if (interrupts.stopped()) break;
            if (const int status = batch.add(out.path, out.png); status != kExitOk) return status;
        }
        if (!interrupts.stopped()) return batch.commit();
    }
    interrupts.endAsSignalled();
}

}  // namespace

std::unique_ptr<Command> MakeUnpackCommand() { return std::make_unique<UnpackCommand>(); }

}  // namespace gw::gwtool
