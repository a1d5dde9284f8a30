// gwtool info FILE...: one line per image, from the headers alone.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "anicursor/ani_reader.h"
#include "anicursor/xcursor_reader.h"
#include "gwtool/ani_info.h"
#include "gwtool/command.h"
#include "gwtool/program_info.h"
#include "gwtool/streams.h"
#include "gwtool/xcursor_source.h"
#include "iconfile/file_info.h"
#include "peicon/pe_file.h"

namespace gw::gwtool {
namespace {

// Listing text is gathered up to 64 KiB (1 << 16 bytes) before each write to standard output.
constexpr std::size_t kBlockBytes = 1 << 16;

// The info subcommand: declare registers FILE with its CLI11 subcommand, parsing fills files_, and
// main calls run once that subcommand was parsed.
class InfoCommand : public Command {
public:
    const char* name() const override { return "info"; }
    const char* summary() const override { return "List every image of icon, cursor, animated cursor, Xcursor and picture files"; }

    // main joins this text with the common footer to form the footer of the subcommand's help.
    const char* details() const override {
        return
            "Prints one line per image of FILE: type (with PNG for a PNG-compressed icon image), WxH,\n"
            "bits per pixel of the stored image, colour count, planes (or a cursor's hot spot), bytes\n"
            "in image, its offset in the file, and alpha: no, mask (transparency from the AND mask or\n"
            "GIF's transparent index) or alpha (an alpha channel). Only headers are read: no picture\n"
            "is decoded. For an animated cursor (.ani): its header, each frame (where it lies, then as\n"
            "above) and each step with its frame and rate in sixtieths of a second. For a Windows\n"
            "program or library: its icon groups (name or number, counted from 1 in resource order) and\n"
            "their images. For an Xcursor file: its image count and nominal sizes, then each image with\n"
            "its size, nominal size, hot spot, delay in milliseconds and offset. With several FILEs\n"
            "each line starts with the file name.";
    }

    void declare(CLI::App& sub) override {
        // As a vector option FILE takes every remaining argument; required turns an empty list
        // into a parse error, which main reports as wrong usage.
        sub.add_option("FILE", files_, "Icon, cursor or picture file ('-': standard input)")->required();
    }

    int run() override {
        // status only ever changes to failure, so one bad file fails the whole run while the
        // remaining files are still listed.
        int status = kExitOk;
        for (const std::string& file : files_) {
            // The label prefix is added only when several files are given, so a single file's
            // lines are bare image lines.
            const std::string prefix = files_.size() > 1 ? InputLabel(file) + ": " : "";
            // Kinds are tried in a fixed order: a program opened by name, then the whole input as
            // program, animated cursor and Xcursor, and only then as an icon or picture.
            if (PrintedAsProgram(file, prefix, status)) continue;
            iconfile::Result<iconfile::Bytes> data = ReadInput(file);
            if (!data) {
                status = ReportFailure(InputLabel(file), data.error().message());
                continue;
            }
            // Reached for standard input, which PrintedAsProgram skips, and for files it did not
            // take as programs; the program is then parsed from the bytes already in memory.
            if (peicon::LooksLikePe(data.value())) {
                if (PrintProgramInfo(InputLabel(file), prefix, peicon::ProgramBytes::InMemory(data.value())) != kExitOk)
                    status = kExitFailure;
                continue;
            }
            if (anicursor::LooksLikeAni(data.value())) {
                if (PrintAniInfo(InputLabel(file), prefix, data.value()) != kExitOk) status = kExitFailure;
                continue;
            }
            if (anicursor::LooksLikeXcursor(data.value())) {
                if (PrintXcursorInfo(InputLabel(file), prefix, data.value()) != kExitOk) status = kExitFailure;
                continue;
            }
            // Data from standard input has no file name, so an empty one is passed.
            const auto infos = iconfile::DescribePictureFile(data.value(), IsStandardStream(file) ? "" : file);
            if (!infos) {
                status = ReportFailure(InputLabel(file), infos.error().message());
                continue;
            }
            // Written in blocks: a listing of tens of thousands of lines is neither
            // kept whole in memory nor sent line by line.
            std::string block;
            for (const iconfile::ImageInfo& info : infos.value()) {
                block += prefix;
                block += iconfile::FormatImageInfo(info);
                block += '\n';
                // Flushing at the threshold keeps memory near one block plus one line; the last
                // partial block is written after the loop.
                if (block.size() >= kBlockBytes) {
                    std::fwrite(block.data(), 1, block.size(), stdout);
                    block.clear();
                }
            }
            std::fwrite(block.data(), 1, block.size(), stdout);
        }
        return status;
    }

private:
    // A program file is read in parts (its headers, resource directory and
    // icons), not whole: true when `file` is one and has been listed.
    static bool PrintedAsProgram(const std::string& file, const std::string& prefix, int& status) {
        if (IsStandardStream(file)) return false;
        const iconfile::Result<peicon::ProgramBytes> program = peicon::ProgramBytes::OpenFile(file);
        // A file that cannot be opened this way or is not a program gives false with status
        // untouched, so run reads it whole and reports any error itself.
        if (!program || !peicon::LooksLikePe(program.value())) return false;
        if (PrintProgramInfo(file, prefix, program.value()) != kExitOk) status = kExitFailure;
        return true;
    }

    std::vector<std::string> files_;
};

}  // namespace

// Called through the GW_COMMAND list when main builds its commands.
std::unique_ptr<Command> MakeInfoCommand() { return std::make_unique<InfoCommand>(); }

}  // namespace gw::gwtool
