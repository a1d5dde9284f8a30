#pragma once
// Options of `gwtool extract FILE OUTPUT.ico [--depth 1|4|8|24] [--group N | --all-groups]`.
#include <optional>
#include <string>
#include <vector>

namespace gw::gwtool {

struct ExtractOptions {
    std::string input;
    std::string output;
    int depth = 8;             // the 32 x 32 icon's bits per pixel
    std::optional<int> group;  // --group N, counted from 1 in resource order
    bool allGroups = false;
};

// Parses the arguments after "extract". False with `error` set when they are
// wrong; `help` is set for --help.
bool ParseExtractArguments(const std::vector<std::string>& args, ExtractOptions& out, bool& help, std::string& error);

// OUTPUT-1.ico, OUTPUT-2.ico, ...: the name of group `number` when several are written.
std::string NumberedOutput(const std::string& output, int number);

}  // namespace gw::gwtool
