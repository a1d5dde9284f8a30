// gwtool ani OUTPUT.ani --interval MS FRAME...: an animated cursor made of
// cursor files, as the editor's animated-cursor writer makes it.
#include <CLI/CLI.hpp>

#include <cctype>
#include <filesystem>

#include "anicursor/ani_file_writer.h"
#include "anicursor/interval.h"
#include "gwtool/command.h"

namespace gw::gwtool {
namespace {

// The editor's own words (messages 30 and 31 of the English language file)
// for the same two mistakes.
constexpr const char* kIntervalMessage = "Please enter a time interval of at least 1.";
constexpr const char* kNoFramesMessage = "Add at least one cursor file to the frame list first.";

// The comparison ignores case, so .ANI passes. Only the last extension counts, so x.ani.bak fails.
// The unsigned char cast keeps tolower defined for bytes above 127.
bool EndsWithAni(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ani";
}

// Plugs the ani subcommand into CLI11. declare registers the arguments that fill the fields, then
// run checks them in a fixed order and writes the file.
class AniCommand : public Command {
public:
    const char* name() const override { return "ani"; }
    const char* summary() const override { return "Make an animated cursor (.ani) of cursor files"; }
    const char* details() const override {
        return "Writes OUTPUT.ani showing the FRAME files (icons or cursors) in the order given, each for\n"
               "MS milliseconds: the number at the start of MS counts, stored in sixtieths of a second,\n"
               "rounded, at least 1. An interval below 1 and an empty frame list are bad input, checked\n"
               "before any file is read.";
    }

    void declare(CLI::App& sub) override {
        sub.add_option("OUTPUT", output_, "The animated cursor to write (.ani)")->required();
        // FRAME is not required, so an empty list reaches run and gets message 31 instead of a
        // CLI11 error.
        sub.add_option("FRAME", frames_, "Cursor or icon files, one per frame");
        // The interval is kept as text so that ParseInterval, not CLI11, decides which input
        // counts.
        sub.add_option("--interval", interval_, "Milliseconds each frame shows")->required();
    }

    int run() override {
        // A wrong extension is a usage error, reported before the interval or the frames are
        // looked at.
        if (!EndsWithAni(output_)) return ReportUsage(name(), "OUTPUT must end in .ani: '" + output_ + "'");
        const std::optional<double> interval = anicursor::ParseInterval(interval_);
        if (!interval) return ReportFailure(output_, kIntervalMessage);
        if (frames_.empty()) return ReportFailure(output_, kNoFramesMessage);
        // An interval can parse yet still yield no stored rate; the rate's own reason is then
        // reported.
        const iconfile::Result<std::uint32_t> rate = anicursor::DisplayRateFor(*interval);
        if (!rate) return ReportFailure(output_, rate.error().reason);
        const std::vector<std::filesystem::path> frames(frames_.begin(), frames_.end());
        // Every check above runs before this call, which is the first use of the frame paths.
        if (const iconfile::Status s = anicursor::WriteAniFile(output_, frames, rate.value()); !s) {
            return ReportFailure(s.error().field, s.error().reason);
        }
        return kExitOk;
    }

private:
    std::string output_, interval_;
    std::vector<std::string> frames_;
};

}  // namespace

// Each call returns a fresh command with empty fields.
std::unique_ptr<Command> MakeAniCommand() { return std::make_unique<AniCommand>(); }

}  // namespace gw::gwtool
