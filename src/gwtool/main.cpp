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
    "       gwtool info FILE\n"
    "       gwtool ani OUTPUT.ani --interval MS FRAME.cur...\n"
    "       gwtool xcursor INPUT.cur|INPUT.ani OUTPUT\n"
    "       gwtool xcursor-theme DIR --name NAME ROLE=FILE...\n"
    "       gwtool --help\n"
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
    "         image and its offset in the file. For an animated cursor (.ani): its\n"
    "         header, each frame (where it lies, then as above) and each step with\n"
    "         its frame and rate in sixtieths of a second.\n";

constexpr const char* kAnimatedHelp =
    "ani      Writes an animated cursor of the FRAME files (icons or cursors), in the\n"
    "         order given, each shown MS milliseconds (the number at the start of MS;\n"
    "         stored in sixtieths of a second, rounded, at least 1).\n"
    "xcursor  Writes INPUT (a cursor, icon or animated cursor) as an Xcursor file, the\n"
    "         pointer format of the Linux desktop: hot spot kept, one image per size\n"
    "         of a cursor, one per step of an animated cursor with its delay in ms.\n"
    "xcursor-theme\n"
    "         Writes the cursor theme DIR/NAME (index.theme and cursors/): for each\n"
    "         ROLE=FILE a pointer file named after the role and links for the role's\n"
    "         other names. Copy DIR/NAME to ~/.local/share/icons/ and choose NAME as\n"
    "         the pointer theme. Roles, each with the other names it answers to:\n";

constexpr const char* kExitHelp =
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
        case Command::Name::Help:
            std::fputs(kHelp, stdout);
            std::fputs(kAnimatedHelp, stdout);
            std::fputs(CursorRolesHelp().c_str(), stdout);
            std::fputs(kExitHelp, stdout);
            return kExitOk;
        case Command::Name::Convert: return RunConvert(command->convert);
        case Command::Name::Info: return RunInfo(command->infoFile);
        case Command::Name::Ani: return RunAni(command->ani);
        case Command::Name::Xcursor: return RunXcursor(command->xcursor);
        case Command::Name::XcursorTheme: return RunXcursorTheme(command->xcursorTheme);
    }
    return kExitUsage;
}
