// gwtool: converts pictures to icons, cursors and bitmaps, and lists what
// icon and picture files hold. Links only the Qt-free libraries.
#include <cstdio>
#include <string>
#include <vector>

#include "gw/project_info.h"
#include "gwtool/commands.h"
#include "gwtool/options.h"

namespace {

constexpr const char* kHelp =
    "usage: gwtool convert INPUT OUTPUT [--depth 1|4|8|24] [--transparent RRGGBB] [--hotspot X,Y]\n"
    "       gwtool info FILE\n"
    "       gwtool --help | --version\n"
    "\n"
    "convert  Reads INPUT (ICO, CUR, BMP, PNG, JPEG or GIF, at most 64x64 pixels) and writes\n"
    "         OUTPUT as an icon (.ico), a cursor (.cur) or a 24-bit bitmap (.bmp).\n"
    "         --depth        bits per pixel of an icon or cursor (icons 8, cursors 1)\n"
    "         --transparent  the colour that becomes transparent (C5C5C5); transparent\n"
    "                        pixels of INPUT take this colour\n"
    "         --hotspot      a cursor's hot spot, pixels from the top-left corner (0,0)\n"
    "         An existing OUTPUT is replaced only by a complete new file; on an error\n"
    "         nothing is written.\n"
    "info     One line per image of FILE: type, width x height, bits per pixel of the\n"
    "         stored image, colour count, planes (or a cursor's hot spot), bytes in\n"
    "         image and its offset in the file.\n"
    "\n"
    "Exit status: 0 done, 1 bad input or failed write, 2 wrong usage.\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace gw::gwtool;
    const std::vector<std::string> args(argv + 1, argv + argc);
    UsageError error;
    const std::optional<Command> command = ParseCommand(args, error);
    if (!command) {
        std::fprintf(stderr, "gwtool: %s\nTry 'gwtool --help'.\n", error.message.c_str());
        return kExitUsage;
    }
    switch (command->name) {
        case Command::Name::Help: std::fputs(kHelp, stdout); return kExitOk;
        case Command::Name::Version:
            std::printf("gwtool %.*s\n", static_cast<int>(gw::project::kVersion.size()), gw::project::kVersion.data());
            return kExitOk;
        case Command::Name::Convert: return RunConvert(command->convert);
        case Command::Name::Info: return RunInfo(command->infoFile);
    }
    return kExitUsage;
}
