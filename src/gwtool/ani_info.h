#pragma once
// gwtool info on an animated cursor: its header, one line per frame and one per step.
#include <string>

#include "iconfile/byte_io.h"

namespace gw::gwtool {

// Each line starts with `prefix`; `label` names the file in errors. Returns the exit status.
int PrintAniInfo(const std::string& label, const std::string& prefix, iconfile::ByteSpan data);

}  // namespace gw::gwtool
