#pragma once
// Files named on the command line. "-" stands for standard input when read
// and standard output when written; every other output is replaced only by
// a complete new file (WriteFileAtomically).
#include <string>

#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::gwtool {

bool IsStandardStream(const std::string& name);

// "standard input" / "standard output" for "-", else the name itself.
std::string InputLabel(const std::string& name);
std::string OutputLabel(const std::string& name);

// The whole file or standard input, at most core::kMaxFileBytes.
iconfile::Result<iconfile::Bytes> ReadInput(const std::string& name);

// Checks, before any work, that `name` can be written: not a folder, and its
// folder exists. Standard output always can.
iconfile::Status CheckOutputName(const std::string& name);

// Standard output (flushed, errors such as a full disk reported) or a complete new file.
iconfile::Status WriteOutput(const std::string& name, iconfile::ByteSpan bytes);

// Flushes standard output; an error if anything written to it was lost.
iconfile::Status FinishStandardOutput();

}  // namespace gw::gwtool
