#pragma once
// gwtool info on a Windows program or library: its icon groups and their images.
#include <string>

#include "peicon/program_bytes.h"

namespace gw::gwtool {

// One line for the program, then one per icon group, each line starting
// with `prefix`; `label` names the file in errors. Returns the exit status.
int PrintProgramInfo(const std::string& label, const std::string& prefix, const peicon::ProgramBytes& data);

}  // namespace gw::gwtool
