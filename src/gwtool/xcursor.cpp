// gwtool xcursor INPUT OUTPUT: a Windows pointer as an Xcursor file for the
// Linux desktop.
#include <CLI/CLI.hpp>

#include "anicursor/xcursor_convert.h"
#include "gwtool/command.h"
#include "gwtool/streams.h"

namespace gw::gwtool {
namespace {

// Converts a single .cur, .ico or .ani file into one Xcursor file. There is no folder handling;
// '-' stands for standard input or standard output.
class XcursorCommand : public Command {
public:
    const char* name() const override { return "xcursor"; }
    const char* summary() const override { return "Convert a cursor or animated cursor to an Xcursor file"; }
    const char* details() const override {
        return "Writes INPUT (a cursor, icon or animated cursor) as an Xcursor file, the pointer format\n"
               "of the Linux desktop: hot spot kept, one image per size of a cursor, one per step of an\n"
               "animated cursor with its delay in milliseconds, for every size its frames hold (one\n"
               "animation per size; of images of one size the deepest is taken). A file larger than\n"
               "128 MiB is refused before any image is made.";
    }

    void declare(CLI::App& sub) override {
        sub.add_option("INPUT", input_, "A .cur, .ico or .ani file ('-': standard input)")->required();
        sub.add_option("OUTPUT", output_, "The Xcursor file to write ('-': standard output)")->required();
    }

    int run() override {
        using namespace iconfile;
        // The output name is checked before the input is read, so a bad OUTPUT fails without
        // reading a possibly large INPUT.
        if (Status s = CheckOutputName(output_); !s) return ReportFailure(OutputLabel(output_), s.error().message());
        Result<Bytes> input = ReadInput(input_);
        if (!input) return ReportFailure(InputLabel(input_), input.error().message());
        // Conversion takes two steps: decode the input into Xcursor images, then encode those
        // images as one file. Each step's error is labelled with the input.
        Result<std::vector<anicursor::XcursorImage>> images = anicursor::XcursorImagesFromFile(input.value());
        if (!images) return ReportFailure(InputLabel(input_), images.error().message());
        Result<Bytes> file = anicursor::EncodeXcursor(images.value());
        if (!file) return ReportFailure(InputLabel(input_), file.error().message());
        // Errors from writing name the output, not the input.
        if (Status s = WriteOutput(output_, file.value()); !s) return ReportFailure(OutputLabel(output_), s.error().message());
        return kExitOk;
    }

private:
    std::string input_, output_;
};

}  // namespace

std::unique_ptr<Command> MakeXcursorCommand() { return std::make_unique<XcursorCommand>(); }

}  // namespace gw::gwtool
