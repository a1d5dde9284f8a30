#pragma once
// The files one command writes together (unpack's images, extract's groups)
// are written as one: each new content goes to its temporary file as it is
// made, and commit() flushes the disk once for all of them and renames them.
// Until every file is complete nothing is renamed, so a failure on the way
// leaves none of the new files and no temporary file; a rename that fails at
// the end takes back the files this batch created before it.
#include <filesystem>
#include <string>
#include <vector>

#include "core/atomic_replace.h"
#include "iconfile/byte_io.h"

namespace gw::gwtool {

class OutputBatch {
public:
    OutputBatch() = default;
    OutputBatch(const OutputBatch&) = delete;
    OutputBatch& operator=(const OutputBatch&) = delete;

    // Writes `bytes` to the temporary file of `path` (links at `path` are
    // followed, as for a single output). Reports a failure on standard error
    // and returns kExitFailure; the batch is then to be dropped.
    int add(const std::string& path, iconfile::ByteSpan bytes);
    // Replaces every file; kExitOk, or kExitFailure with the failures reported.
    int commit();

private:
    core::AtomicWriteBatch batch_;
    // Where each file goes (links followed) and whether a file was there before.
    std::vector<std::filesystem::path> targets_;
    std::vector<bool> existed_;
};

}  // namespace gw::gwtool
