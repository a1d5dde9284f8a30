#pragma once
// gwtool extract: the icon of a Windows program or library.
#include "gwtool/extract_options.h"
#include "iconfile/byte_io.h"

namespace gw::gwtool {

// Writes the 32 x 32 icon the editor takes from FILE (its first icon group,
// best image for 32 x 32) at the chosen depth, or with --group/--all-groups
// the group's own images unchanged as a multi-image icon. Files that are not
// Windows programs or libraries are refused. Returns the exit status; a
// refusal writes nothing.
int RunExtract(const ExtractOptions& options);

// gwtool info on a program file: its icon groups and their images.
int RunProgramInfo(const std::string& file, iconfile::ByteSpan data);

}  // namespace gw::gwtool
