/*
 * Parses the argument list of gwtool xcursor and runs the conversion. ParseXcursorArgs comes first
 * and yields the INPUT and OUTPUT paths. RunXcursor then reads the whole input, turns it into
 * Xcursor images, encodes them and writes the result atomically. Any failure is reported through
 * ReportBadInput, naming the file at fault.
 */
#include "gwtool/xcursor_command.h"

#include "anicursor/xcursor_convert.h"
#include "gwtool/commands.h"
#include "iconfile/atomic_write.h"
#include "iconfile/read_file.h"

namespace gw::gwtool {

std::optional<XcursorOptions> ParseXcursorArgs(const std::vector<std::string>& args, std::string& error) {
    std::vector<std::string> files;
    // The loop starts at 1 because args[0] is the command name. Any argument longer than two
    // characters that starts with "--" is refused, while "-" or "--" alone counts as a file name.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i].size() > 2 && args[i].compare(0, 2, "--") == 0) {
            error = "unknown option '" + args[i] + "'";
            return std::nullopt;
        }
        files.push_back(args[i]);
    }
    // Exactly two file names are needed: input then output.
    if (files.size() != 2) {
        error = "xcursor takes INPUT (.cur or .ani) and OUTPUT";
        return std::nullopt;
    }
    return XcursorOptions{files[0], files[1]};
}

int RunXcursor(const XcursorOptions& o) {
    using namespace iconfile;
    Result<Bytes> input = ReadWholeFile(o.input);
    if (!input) return ReportBadInput(o.input, input.error().message());
    Result<std::vector<anicursor::XcursorImage>> images = anicursor::XcursorImagesFromFile(input.value());
    if (!images) return ReportBadInput(o.input, images.error().message());
    Result<Bytes> file = anicursor::EncodeXcursor(images.value());
    if (!file) return ReportBadInput(o.input, file.error().message());
    // A failed write is labelled with the output path rather than the input.
    if (Status s = WriteFileAtomically(o.output, file.value()); !s) return ReportBadInput(o.output, s.error().message());
    return kExitOk;
}

}  // namespace gw::gwtool
