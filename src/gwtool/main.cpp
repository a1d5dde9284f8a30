// gwtool: converts pictures to icons, cursors and bitmaps, and lists what
// icon and picture files hold. Links only the Qt-free libraries.
#include <cstdio>
#include <string>
#include <vector>

#include "gwtool/commands.h"
#include "gwtool/options.h"

namespace {

constexpr const char* kHelp =
    "usage: gwtool convert INPUT OUTPUT [--depth 1|4|8|24] [--transparent RRGGBB] [--hotspot X,Y]\n"
    "                      [--fit fill|ratio [--area X,Y,W,H] [--size WxH]]\n"
    "       gwtool info FILE\n"
    "       gwtool --help\n"
    "\n"
    "convert  Reads INPUT (ICO, CUR, BMP, PNG, JPEG or GIF; over 64x64 pixels only with\n"
    "         --fit) and writes OUTPUT as an icon (.ico), a cursor (.cur) or a 24-bit\n"
    "         bitmap (.bmp).\n"
    "         --depth        bits per pixel of an icon or cursor (icons 8, cursors 1)\n"
    "         --transparent  the colour that becomes transparent (C5C5C5); transparent\n"
    "                        pixels of INPUT take this colour\n"
    "         --hotspot      a cursor's hot spot, pixels from the top-left corner (0,0)\n"
    "         --fit          fits a picture of any size into an icon of --size as the\n"
    "                        editor's import does: fill stretches the area to the\n"
    "                        icon, ratio keeps its aspect ratio; the fitted area sits at\n"
    "                        the top-left, the rest is the transparent colour\n"
    "         --area         the part of INPUT to fit, left,top,width,height (all of it)\n"
    "         --size         the icon's width x height, each 1 to 64 (32x32)\n"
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
        case Command::Name::Convert: return RunConvert(command->convert);
        case Command::Name::Info: return RunInfo(command->infoFile);
    }
    return kExitUsage;
}
