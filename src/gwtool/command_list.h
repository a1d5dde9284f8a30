// The subcommands of gwtool, one line each, in the order `gwtool --help`
// lists them. Adding a subcommand NAME:
//   1. write NAME.cpp in this folder with a class derived from Command
//      (command.h) and the factory
//        std::unique_ptr<Command> MakeNameCommand() { return std::make_unique<NameCommand>(); }
//      (CMake builds every .cpp of this folder);
//   2. add GW_COMMAND(Name) below.
// Options, help text and `gwtool help NAME` come from the class's declare().
GW_COMMAND(Convert)
GW_COMMAND(Info)
GW_COMMAND(Pack)
GW_COMMAND(Unpack)
GW_COMMAND(Extract)
GW_COMMAND(Ani)
GW_COMMAND(Xcursor)
GW_COMMAND(XcursorTheme)
GW_COMMAND(WindowsScheme)
GW_COMMAND(Thumbnail)
