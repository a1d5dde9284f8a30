// gwtool extract FILE OUTPUT.ico: the icon of a Windows program or library.
#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/atomic_replace.h"
#include "core/color.h"
#include "gwtool/batch_temporaries.h"
#include "gwtool/command.h"
#include "gwtool/option_values.h"
#include "gwtool/output_batch.h"
#include "iconfile/write_icon.h"
#include "peicon/best_fit.h"
#include "peicon/group_icon_file.h"
#include "peicon/limits.h"
#include "peicon/program_bytes.h"

namespace gw::gwtool {
namespace {

// The size of the icon the editor takes from a file.
constexpr int kExtractedSide = 32;

// OUTPUT-1.ico, OUTPUT-2.ico, ...: the name of group `number` when several are written.
std::string NumberedOutput(const std::string& output, int number) {
    // The name has been checked to end in ".ico" (any case).
    return output.substr(0, output.size() - 4) + "-" + std::to_string(number) + output.substr(output.size() - 4);
}

// Writes through core::WriteFileAtomically, so the file at path is replaced only by a complete
// one; a failure is reported under the output path.
int WriteOne(const std::string& path, iconfile::ByteSpan bytes) {
    if (iconfile::Status s = core::WriteFileAtomically(path, bytes); !s) return ReportFailure(path, s.error().message());
    return kExitOk;
}

// Three modes: by default the best 32x32 image of the first group, encoded again at --depth; with
// --group or --all-groups, whole groups written unchanged.
class ExtractCommand : public Command {
public:
    const char* name() const override { return "extract"; }
    const char* summary() const override { return "Take the icon of a Windows program or library"; }
    const char* details() const override {
        return "Writes OUTPUT.ico with the 32x32 icon the editor takes from FILE: the first icon group in\n"
               "resource order (named groups before numbered ones), and of it the image that best fits\n"
               "32x32 (that size first, then the most bits per pixel, else the nearest larger image scaled\n"
               "down), at --depth bits. --group N writes group N (counted from 1) with the program's own\n"
               "images unchanged; --all-groups writes every group, as OUTPUT-1.ico, OUTPUT-2.ico, ... when\n"
               "there are several, at most 256 MiB together (refused before anything is written). Only\n"
               "Windows programs and libraries (PE32, PE32+) are read.";
    }

    void declare(CLI::App& sub) override {
        sub.add_option("FILE", input_, "A Windows program or library (.exe, .dll, ...)")->required();
        sub.add_option("OUTPUT", output_, "The icon to write (.ico)")->required();
        // The Option pointer is kept because depth_ defaults to 8: its count() tells whether
        // --depth was actually given.
        depthOption_ = sub.add_option("--depth", depth_, "Bits per pixel of the 32x32 icon: 1, 4, 8 or 24 (8)");
        sub.add_option("--group", group_, "Write icon group N, counted from 1, with its own images");
        sub.add_flag("--all-groups", allGroups_, "Write every icon group with its own images");
    }

    int run() override;

private:
    int usage(const std::string& message) const { return ReportUsage(name(), message); }
    int extractGroups(const peicon::PeFile& pe) const;

    // Fields filled by CLI11 through declare(); run() checks their combinations.
    std::string input_, output_;
    int depth_ = 8;
    std::optional<int> group_;
    bool allGroups_ = false;
    CLI::Option* depthOption_ = nullptr;
};

// Reads every icon group, checks the request, sums the sizes of the files to write, and only then
// writes them as one batch.
int ExtractCommand::extractGroups(const peicon::PeFile& pe) const {
    using namespace peicon;
    Result<std::vector<IconGroup>> groups = ReadIconGroups(pe);
    if (!groups) return ReportFailure(input_, groups.error().message());
    if (groups->empty()) return ReportFailure(input_, "the program holds no icon group");
    const int count = static_cast<int>(groups->size());
    // Group numbers below 1 were refused in run(), so only the upper bound is checked here.
    if (group_ && *group_ > count) {
        return ReportFailure(input_, "--group " + std::to_string(*group_) + " asked of " + std::to_string(count) +
                                         " icon group" + (count == 1 ? "" : "s"));
    }
    // Every group is checked, and the files' total weighed, before anything
    // is written; then each file is built and written to its temporary file
    // in turn, so only one group's file is held in memory at a time, and all
    // of them replace their names together once every one is complete.
    std::vector<std::size_t> chosen;
    std::uint64_t total = 0;
    // With --group only that group is kept; with --all-groups every one, by index.
    for (int i = 0; i < count; ++i) {
        if (group_ && i + 1 != *group_) continue;
        const Result<std::uint64_t> size = IconFileSizeOfGroup(groups.value()[static_cast<std::size_t>(i)]);
        if (!size) return ReportFailure(input_, size.error().message());
        total += size.value();
        chosen.push_back(static_cast<std::size_t>(i));
    }
    // The sum is checked before any file is built; e.g. three groups of 100 MiB each total 300
    // MiB, above 256 MiB, and nothing is written.
    if (total > kMaxAllGroupsBytes) {
        return ReportFailure(input_, "the icon files of " + std::to_string(chosen.size()) + " groups would take " +
                                         std::to_string(total) + " bytes, more than the " +
                                         std::to_string(kMaxAllGroupsBytes) + " this program writes");
    }
    // A single group, or --group, is written to OUTPUT itself; numbering applies only to
    // --all-groups with more than one group.
    const bool numbered = allGroups_ && count > 1;
    const BatchInterrupts interrupts;
    {
        // The inner scope ends the OutputBatch before endAsSignalled, so its lifetime is over
        // before the signal's default action ends the program.
        OutputBatch batch;
        for (const std::size_t i : chosen) {
            // Polled between groups; breaking skips the commit.
            if (interrupts.stopped()) break;
            Result<Bytes> bytes = IconFileOfGroup(groups.value()[i]);
            if (!bytes) return ReportFailure(input_, bytes.error().message());
            // Numbers follow the group's position: group 3 of 5 becomes OUTPUT-3.ico;
            // NumberedOutput relies on the .ico suffix checked in run().
            const std::string path = numbered ? NumberedOutput(output_, static_cast<int>(i) + 1) : output_;
            // A failed add returns at once, before any commit.
            if (const int status = batch.add(path, bytes.value()); status != kExitOk) return status;
        }
        // Reached once the loop has finished or stopped; an interrupted run leaves the scope and
        // goes on to endAsSignalled.
        if (!interrupts.stopped()) return batch.commit();
    }
    interrupts.endAsSignalled();
}

int ExtractCommand::run() {
    using namespace iconfile;
    // All option checks come before FILE is opened, so usage errors never read it.
    if (OutputKindOfPath(output_) != OutputKind::Icon) return usage("OUTPUT must end in .ico: '" + output_ + "'");
    if (depth_ != 1 && depth_ != 4 && depth_ != 8 && depth_ != 24)
        return usage("--depth must be 1, 4, 8 or 24, not '" + std::to_string(depth_) + "'");
    if (group_ && *group_ < 1) return usage("--group must be a number from 1, not '" + std::to_string(*group_) + "'");
    if (group_ && allGroups_) return usage("--group and --all-groups exclude each other");
    // count() is 0 unless --depth appeared, so the default 8 never trips this.
    if ((group_ || allGroups_) && depthOption_->count() > 0)
        return usage("--depth applies to the 32x32 icon; a group is written with its own images");

    // Only the headers, the resource directory and the icons are read.
    Result<peicon::ProgramBytes> input = peicon::ProgramBytes::OpenFile(input_);
    if (!input) return ReportFailure(input_, input.error().message());
    // A check before the full parse, so a picture gets a hint towards convert instead of a parser
    // error.
    if (!peicon::LooksLikePe(input.value())) {
        return ReportFailure(input_,
                             "not a Windows program or library; gwtool extracts icons from those only "
                             "(use convert for pictures)");
    }
    Result<peicon::PeFile> pe = peicon::PeFile::Parse(input.value());
    if (!pe) return ReportFailure(input_, pe.error().message());
    if (group_ || allGroups_) return extractGroups(pe.value());

    // kExtractedSide is passed as the wanted side; the choice of image is left to ProgramIcon.
    Result<Picture> picture = peicon::ProgramIcon(pe.value(), kExtractedSide);
    if (!picture) return ReportFailure(input_, picture.error().message());
    // As the editor takes it: drawn over the transparent colour, then encoded.
    const core::Color transparent = core::kDefaultTransparent;
    // The default transparent colour is fixed here; extract has no --transparent option.
    Result<Bytes> encoded = WriteIconFile(ComposeOver(picture.value(), transparent), transparent, depth_);
    if (!encoded) return ReportFailure(input_, encoded.error().message());
    // Single-icon mode writes directly, without a batch or signal handling.
    return WriteOne(output_, encoded.value());
}

}  // namespace

std::unique_ptr<Command> MakeExtractCommand() { return std::make_unique<ExtractCommand>(); }

}  // namespace gw::gwtool
