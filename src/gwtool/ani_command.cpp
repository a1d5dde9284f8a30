/*
 * Runs gwtool ani without a parsing library. ParseAniArgs walks the raw arguments into an
 * AniOptions, checking only their shape. RunAni then checks the interval, the frame list and the
 * rate before writing the file. ParseAniArgs leaves the interval as typed and may return an empty
 * frame list, so RunAni must run on its result.
 */
#include "gwtool/ani_command.h"

#include <filesystem>

#include "anicursor/ani_file_writer.h"
#include "anicursor/interval.h"
#include "gwtool/commands.h"

namespace gw::gwtool {
namespace {

bool EndsWithAni(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ani";
}

}  // namespace

std::optional<AniOptions> ParseAniArgs(const std::vector<std::string>& args, std::string& error) {
    AniOptions options;
    std::vector<std::string> files;
    std::optional<std::string> interval;
    // Starting at 1 skips the command name in args[0].
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Both --interval MS and --interval=MS are accepted, and a later one replaces an earlier
        // one.
        if (arg == "--interval" || arg.rfind("--interval=", 0) == 0) {
            if (arg == "--interval") {
                if (i + 1 >= args.size()) {
                    error = "--interval needs a value";
                    return std::nullopt;
                }
                // The next argument is taken as the value whatever it is, even one starting with
                // --.
                interval = args[++i];
            } else {
                interval = arg.substr(std::string("--interval=").size());
            }
        } else if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        } else {
            // Positionals keep their order: the first is the output, the rest are the frames.
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        error = "ani takes OUTPUT.ani, --interval MS and the FRAME.cur files";
        return std::nullopt;
    }
    // The extension is checked before the interval's presence, so a call missing both reports the
    // extension.
    if (!EndsWithAni(files[0])) {
        error = "OUTPUT must end in .ani: '" + files[0] + "'";
        return std::nullopt;
    }
    if (!interval) {
        error = "ani needs --interval MS";
        return std::nullopt;
    }
    options.output = files[0];
    options.interval = *interval;
    // The frame list may be empty here; RunAni reports that with message 31.
    options.frames.assign(files.begin() + 1, files.end());
    return options;
}

int RunAni(const AniOptions& o) {
    const std::optional<double> interval = anicursor::ParseInterval(o.interval);
    if (!interval) return ReportBadInput(o.output, kIntervalMessage);
    if (o.frames.empty()) return ReportBadInput(o.output, kNoFramesMessage);
    const iconfile::Result<std::uint32_t> rate = anicursor::DisplayRateFor(*interval);
    if (!rate) return ReportBadInput(o.output, rate.error().reason);
    const std::vector<std::filesystem::path> frames(o.frames.begin(), o.frames.end());
    if (const iconfile::Status s = anicursor::WriteAniFile(o.output, frames, rate.value()); !s) {
        // The failing field becomes the report's label in place of the output name.
        return ReportBadInput(s.error().field, s.error().reason);
    }
    return kExitOk;
}

}  // namespace gw::gwtool
