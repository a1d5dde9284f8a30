#pragma once
// The file named on the editor's command line. Accepted forms (the arguments
// after the program name, joined by blanks into one command line):
//   PATH              a path, in double quotes or not
//   /open PATH        the form the desktop association uses
//   "/open PATH"      a whole command line given as one quoted argument
#include <string>
#include <string_view>
#include <vector>

namespace gw::core {

enum class OpenRoute { OpenFile, ExtractFile };

// The path part of the command line, before long-name resolution; empty when
// the command line names no file. After "/open " the path is put in proper
// case (first letter of each blank-separated word upper case, the rest lower
// case); the long-name step then restores the names the file system stores.
std::string CommandFileFrom(std::string_view commandLine);
// The same file for a command line given in another folder (a later start
// handing its arguments to the running editor): a relative path is taken
// from `workingDir`.
std::string CommandFileIn(std::string_view commandLine, std::string_view workingDir);
std::string JoinArguments(const std::vector<std::string>& arguments);
std::string ProperCase(std::string_view text);

// Icons, cursors and pictures (metafiles included) are opened; every other
// file gives up its icon.
OpenRoute RouteFor(std::string_view path);

// The current path a file opened from `source` gets: its extension replaced by
// ".ico" (or ".ico" added when it has none).
std::string IconPathFor(std::string_view source);
// The file-name part of a path (after the last "/").
std::string FileNameOf(std::string_view path);

}  // namespace gw::core
