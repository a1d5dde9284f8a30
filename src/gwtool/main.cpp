// gwtool: converts pictures to icons, cursors and bitmaps, and lists what
// icon and picture files hold. Links only the Qt-free libraries.
#include <cstdio>
#include <string>
#include <vector>

#include "gwtool/commands.h"
#include "gwtool/extract.h"
#include "gwtool/options.h"

namespace {

constexpr const char* kHelp =
    "usage: gwtool convert INPUT OUTPUT [--depth 1|4|8|24] [--transparent RRGGBB] [--hotspot X,Y]\n"
    "       gwtool extract FILE OUTPUT.ico [--depth 1|4|8|24] [--group N | --all-groups]\n"
    "       gwtool info FILE\n"
    "       gwtool --help\n"
    "\n"
    "convert  Reads INPUT (ICO, CUR, BMP, PNG, JPEG, GIF or WMF, at most 64x64 pixels) and writes\n"
    "         OUTPUT as an icon (.ico), a cursor (.cur) or a 24-bit bitmap (.bmp).\n"
    "         --depth        bits per pixel of an icon or cursor (icons 8, cursors 1)\n"
    "         --transparent  the colour that becomes transparent (C5C5C5); transparent\n"
    "                        pixels of INPUT take this colour\n"
    "         --hotspot      a cursor's hot spot, pixels from the top-left corner (0,0)\n"
    "         An existing OUTPUT is replaced only by a complete new file; on an error\n"
    "         nothing is written.\n"
    "extract  Takes the icon of a Windows program or library (.exe, .dll, ... of 32 or 64\n"
    "         bits): the 32x32 icon the editor takes (its first icon group, the image\n"
    "         that fits 32x32 best) written at --depth (8). --group N writes the N-th\n"
    "         icon group (from 1, in resource order) as an icon of the program's own\n"
    "         images, unchanged; --all-groups writes every group, OUTPUT-1.ico,\n"
    "         OUTPUT-2.ico, ... when there are several.\n"
    "info     One line per image of FILE: type, width x height, bits per pixel of the\n"
    "         stored image, colour count, planes (or a cursor's hot spot), bytes in\n"
    "         image and its offset in the file. For a program or library: its icon\n"
    "         groups (name or number) and their images as WxH.\n"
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
        case Command::Name::Convert: return RunConvert(command->convert);
        case Command::Name::Info: return RunInfo(command->infoFile);
        case Command::Name::Extract: return RunExtract(command->extract);
    }
    return kExitUsage;
}
