/*
 * Maps command-line names onto reads and writes. "-" reads all of standard input in 64 KiB blocks,
 * up to core::kMaxFileBytes, or writes to standard output and then flushes and checks it. Any
 * other name goes to core::ReadWholeFile or core::WriteFileAtomically. CheckOutputName is meant to
 * run before a command does its work, so a folder or a missing parent folder fails early.
 */
#include "gwtool/streams.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "core/atomic_replace.h"
#include "core/file_read.h"
#include "core/system_error.h"

namespace gw::gwtool {
namespace {

using core::MakeError;
using core::SystemError;

// A read interrupted by a signal is retried, not reported as an error.
iconfile::Result<iconfile::Bytes> ReadStandardInput() {
    iconfile::Bytes data;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return SystemError("cannot read", errno);
        }
        if (n == 0) return data;
        // The limit is checked before the block is appended, so data never grows past
        // core::kMaxFileBytes, even for a moment.
        if (data.size() + static_cast<std::size_t>(n) > core::kMaxFileBytes) {
            return MakeError("", "more than " + std::to_string(core::kMaxFileBytes) +
                                     " bytes, larger than this program reads");
        }
        data.insert(data.end(), buffer, buffer + n);
    }
}

}  // namespace

bool IsStandardStream(const std::string& name) { return name == "-"; }

std::string InputLabel(const std::string& name) { return IsStandardStream(name) ? "standard input" : name; }
std::string OutputLabel(const std::string& name) { return IsStandardStream(name) ? "standard output" : name; }

iconfile::Result<iconfile::Bytes> ReadInput(const std::string& name) {
    if (IsStandardStream(name)) return ReadStandardInput();
    return core::ReadWholeFile(name);
}

iconfile::Status CheckOutputName(const std::string& name) {
    if (IsStandardStream(name)) return {};
    namespace fs = std::filesystem;
    const fs::path path(name);
    // "out/" has no file name, and an empty name names nothing, so both are refused as folders.
    if (name.empty() || !path.has_filename()) return MakeError("", "names a folder, not a file");
    struct stat st {};
    // stat follows links, so a link to a folder is refused too.
    if (::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return MakeError("", "is a folder, not a file");
    // A bare name such as "a.ico" checks the current folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (::stat(folder.c_str(), &st) != 0) return SystemError("cannot create a file in " + folder.string(), errno);
    if (!S_ISDIR(st.st_mode)) return MakeError("", "cannot create a file in " + folder.string() + ": not a folder");
    return {};
}

iconfile::Status WriteOutput(const std::string& name, iconfile::ByteSpan bytes) {
    if (!IsStandardStream(name)) return core::WriteFileAtomically(name, bytes);
    // An empty output skips fwrite but still reaches the flush and error check.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
        return SystemError("cannot write", errno);
    }
    return FinishStandardOutput();
}

iconfile::Status FinishStandardOutput() {
    // fflush reports errors in the data still buffered. ferror then catches a failure from an
    // earlier write to the stream.
    if (std::fflush(stdout) != 0) return SystemError("cannot write", errno);
    if (std::ferror(stdout)) return MakeError("", "cannot write");
    return {};
}

}  // namespace gw::gwtool
