#pragma once
// Command-line parsing of gwtool. Parsing only reads the arguments; files are
// touched later.
#include <optional>
#include <string>
#include <vector>

#include "core/color.h"
#include "iconfile/picture.h"

namespace gw::gwtool {

enum class OutputKind { Icon, Cursor, Bitmap };

struct ConvertOptions {
    std::string input;
    std::string output;
    OutputKind kind = OutputKind::Icon;
    int depth = 8;  // 8 for icons, 1 for cursors unless given; bitmaps are 24-bit
    core::Color transparent = core::kDefaultTransparent;
    iconfile::HotSpot hotSpot;
};

struct Command {
    enum class Name { Help, Version, Convert, Info } name = Name::Help;
    ConvertOptions convert;
    std::string infoFile;
};

struct UsageError {
    std::string message;
};

// The parsed command, or the reason the arguments are wrong.
// args excludes the program name.
std::optional<Command> ParseCommand(const std::vector<std::string>& args, UsageError& error);

// The output kind an output name's extension (any case) asks for.
std::optional<OutputKind> OutputKindOf(const std::string& path);

}  // namespace gw::gwtool
