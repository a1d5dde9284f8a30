/*
 * Parses the arguments of the extract command into ExtractOptions. Each option's value is checked
 * as it is read; the file names and the combination of options are checked only after the whole
 * list has been seen. NumberedOutput then derives the per-group output names from the checked
 * OUTPUT name.
 */
#include "gwtool/extract_options.h"

#include <charconv>

#include "gwtool/options.h"

namespace gw::gwtool {
namespace {

// Accepts only text that from_chars reads completely, so '8x' (stopping at 'x'), an out-of-range
// number and empty text all give false.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

bool ParseExtractArguments(const std::vector<std::string>& args, ExtractOptions& out, bool& help, std::string& error) {
    std::vector<std::string> files;
    bool depthGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // An argument not starting with '--' followed by more characters, including '-' for
        // standard input, is kept as a file name in order. Flags are matched before any '=' is
        // split off, so '--all-groups=1' ends up as an unknown option.
        if (arg.size() <= 2 || arg.compare(0, 2, "--") != 0) {
            files.push_back(arg);
            continue;
        }
        if (arg == "--help") {
            help = true;
            return true;
        }
        if (arg == "--all-groups") {
            out.allGroups = true;
            continue;
        }
        std::string value;
        if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.resize(eq);
        } else if (arg == "--depth" || arg == "--group") {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            value = args[++i];
        }
        int number = 0;
        if (arg == "--depth") {
            if (!ParseInt(value, number) || (number != 1 && number != 4 && number != 8 && number != 24)) {
                error = "--depth must be 1, 4, 8 or 24, not '" + value + "'";
                return false;
            }
            out.depth = number;
            depthGiven = true;
        } else if (arg == "--group") {
            if (!ParseInt(value, number) || number < 1) {
                error = "--group must be a number from 1, not '" + value + "'";
                return false;
            }
            out.group = number;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    // These checks wait for the end because files may come before or after the options, and a
    // repeated option replaces its earlier value.
    if (files.size() != 2) {
        error = "extract takes FILE and OUTPUT.ico";
        return false;
    }
    out.input = files[0];
    out.output = files[1];
    if (OutputKindOf(out.output) != OutputKind::Icon) {
        error = "OUTPUT must end in .ico: '" + out.output + "'";
        return false;
    }
    if (out.group && out.allGroups) {
        error = "--group and --all-groups exclude each other";
        return false;
    }
    // depthGiven decides this rather than depth itself, since depth always holds at least its
    // default of 8.
    if (depthGiven && (out.group || out.allGroups)) {
        error = "--depth applies to the 32x32 icon; a group is written with its own images";
        return false;
    }
    return true;
}

// Cuts off the last four characters and appends them again after the number, so ('icons.ICO', 2)
// gives 'icons-2.ICO' and the extension keeps its case.
std::string NumberedOutput(const std::string& output, int number) {
    // OutputKindOf has checked the name ends in ".ico" (any case).
    return output.substr(0, output.size() - 4) + "-" + std::to_string(number) + output.substr(output.size() - 4);
}

}  // namespace gw::gwtool
