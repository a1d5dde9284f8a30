/*
 * Parses a whole gwtool command line into a Command. ParseCommand chooses help, version, convert
 * or info from the first argument. ParseConvert walks the convert arguments, checking each value
 * when it is read and the option-to-output combinations once the output kind is known. Every
 * failure writes its message into the UsageError and yields no Command.
 */
#include "gwtool/options.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace gw::gwtool {
namespace {

// Whole-text integer read: empty text, trailing characters or an out-of-range value all give
// false.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// out is written only when the text is accepted.
bool ParseColour(std::string text, core::Color& out) {
    if (!text.empty() && text[0] == '#') text.erase(0, 1);
    if (text.size() != 6 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); })) {
        return false;
    }
    unsigned value = 0;
    std::from_chars(text.data(), text.data() + 6, value, 16);
    out = core::Rgb(static_cast<int>(value >> 16), static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
    return true;
}

// x and y are parsed into locals and copied out only after both pass the 0..65535 check.
bool ParseHotSpot(const std::string& text, iconfile::HotSpot& out) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    int x = 0, y = 0;
    if (!ParseInt(text.substr(0, comma), x) || !ParseInt(text.substr(comma + 1), y)) return false;
    if (x < 0 || y < 0 || x > 65535 || y > 65535) return false;
    out = {x, y};
    return true;
}

// Returning the empty optional lets each caller fail with a single return statement.
std::optional<Command> Fail(UsageError& error, std::string message) {
    error.message = std::move(message);
    return std::nullopt;
}

std::optional<Command> ParseConvert(const std::vector<std::string>& args, UsageError& error) {
    Command command;
    command.name = Command::Name::Convert;
    ConvertOptions& c = command.convert;
    std::vector<std::string> files;
    std::optional<int> depth;
    bool hotSpotGiven = false;
    // Starts at 1 because args[0] is the command name 'convert'.
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        const bool isOption = arg.size() > 2 && arg.compare(0, 2, "--") == 0;
        if (!isOption) {
            files.push_back(arg);
            continue;
        }
        // A default Command is named Help, so '--help' anywhere after convert asks for help
        // regardless of the other arguments.
        if (arg == "--help") return Command{};
        if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.resize(eq);
        } else if (arg == "--depth" || arg == "--transparent" || arg == "--hotspot") {
            if (i + 1 >= args.size()) return Fail(error, arg + " needs a value");
            value = args[++i];
        }
        if (arg == "--depth") {
            int d = 0;
            if (!ParseInt(value, d) || (d != 1 && d != 4 && d != 8 && d != 24)) {
                return Fail(error, "--depth must be 1, 4, 8 or 24, not '" + value + "'");
            }
            // Kept as an optional so the checks below can tell a given depth from the kind's
            // default.
            depth = d;
        } else if (arg == "--transparent") {
            if (!ParseColour(value, c.transparent)) return Fail(error, "--transparent must be RRGGBB in hex, not '" + value + "'");
        } else if (arg == "--hotspot") {
            if (!ParseHotSpot(value, c.hotSpot)) return Fail(error, "--hotspot must be X,Y (0 to 65535), not '" + value + "'");
            hotSpotGiven = true;
        } else {
            return Fail(error, "unknown option '" + arg + "'");
        }
    }
    if (files.size() != 2) return Fail(error, "convert takes INPUT and OUTPUT");
    c.input = files[0];
    c.output = files[1];
    const std::optional<OutputKind> kind = OutputKindOf(c.output);
    if (!kind) return Fail(error, "OUTPUT must end in .ico, .cur or .bmp: '" + c.output + "'");
    c.kind = *kind;
    // These checks need the output kind, so they run after the loop even though the options came
    // first.
    if (c.kind == OutputKind::Bitmap && depth) return Fail(error, "--depth applies to .ico and .cur output only");
    if (c.kind != OutputKind::Cursor && hotSpotGiven) return Fail(error, "--hotspot applies to .cur output only");
    // Without --depth the value is 1 for .cur and 8 for .ico; a .bmp reaches this line only
    // without --depth and gets 24.
    c.depth = depth ? *depth : (c.kind == OutputKind::Cursor ? 1 : c.kind == OutputKind::Icon ? 8 : 24);
    return command;
}

}  // namespace

std::optional<OutputKind> OutputKindOf(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    // Only a dot after the last '/' counts, so 'a.b/file' has no extension; the extension is
    // lowered, so 'X.ICO' gives an icon.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (ext == "ico") return OutputKind::Icon;
    if (ext == "cur") return OutputKind::Cursor;
    if (ext == "bmp") return OutputKind::Bitmap;
    return std::nullopt;
}

std::optional<Command> ParseCommand(const std::vector<std::string>& args, UsageError& error) {
    if (args.empty()) return Fail(error, "no command given");
    const std::string& name = args[0];
    // Help and version are recognised here only as the first argument; a later '--version' reaches
    // ParseConvert, which rejects it as an unknown option.
    if (name == "--help" || name == "-h" || name == "help") return Command{};
    if (name == "--version" || name == "-V") {
        Command command;
        command.name = Command::Name::Version;
        return command;
    }
    if (name == "convert") return ParseConvert(args, error);
    if (name == "info") {
        // 'info --help' gives help only with exactly two arguments; any count other than one FILE
        // is an error, so 'info a b' fails.
        if (args.size() == 2 && args[1] == "--help") return Command{};
        if (args.size() != 2) return Fail(error, "info takes one FILE");
        Command command;
        command.name = Command::Name::Info;
        command.infoFile = args[1];
        return command;
    }
    return Fail(error, "unknown command '" + name + "'");
}

}  // namespace gw::gwtool
