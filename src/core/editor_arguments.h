#pragma once
// The editor's own options, read before the window exists: --help and
// --version answer and end the program; everything else is the file to open
// (see command_line.h for its forms). Qt's options (-platform, -style, ...)
// are taken out by Qt before ParseEditorArguments sees the arguments.
#include <string>
#include <string_view>
#include <vector>

namespace gw::core {

struct EditorArguments {
    enum class Action { Run, ShowHelp, ShowVersion, Fail };
    Action action = Action::Run;
    std::string commandLine;  // Run: the command line the window processes
    std::string error;        // Fail: what was wrong, for stderr
};

// Only --help and --version (and their short forms) before a "--": what can be
// answered before Qt has removed its own options. Run otherwise.
EditorArguments::Action EarlyAction(const std::vector<std::string>& arguments);

// The arguments after the program name, Qt's options already removed. An
// argument that starts with "-" before "--" is an option; an unknown one
// fails. The rest, joined by blanks, is the command line.
EditorArguments ParseEditorArguments(const std::vector<std::string>& arguments);

std::string EditorUsage(std::string_view programName);
std::string EditorVersionLine(std::string_view version);

}  // namespace gw::core
