#pragma once
// gwtool xcursor INPUT.cur|INPUT.ani OUTPUT: a Windows pointer as an Xcursor
// file for the Linux desktop.
#include <optional>
#include <string>
#include <vector>

namespace gw::gwtool {

struct XcursorOptions {
    std::string input;
    std::string output;
};

// args[0] is "xcursor". Nothing, with `error` set, when the arguments are wrong.
std::optional<XcursorOptions> ParseXcursorArgs(const std::vector<std::string>& args, std::string& error);

int RunXcursor(const XcursorOptions& options);

}  // namespace gw::gwtool
