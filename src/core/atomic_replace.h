#pragma once
// The one way a file is replaced: only once its new content is complete. The
// bytes go to a temporary file in the target's folder, private to the writer
// (mode 0600) while they are written; the file then gets its final mode, is
// flushed to disk and renamed over the target. On any failure the target is
// left as it was and the temporary file is removed.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "core/result.h"

namespace gw::core {

// A new file gets the usual permissions (0666 less the umask) once written.
// A replaced file keeps its permissions, and its owner and group where the
// system permits; when the owner (or group) cannot be kept, the set-user-id (and
// set-group-id) bit is dropped rather than handed to the writer's own file.
// Symbolic links are followed to the end of their chain: the file the last
// one names is replaced, every link stays a link. Only a regular file (or a
// name nothing has yet) is replaced: folders, devices, pipes and sockets are
// refused and left alone.
Status WriteFileAtomically(const std::filesystem::path& path, ByteSpan bytes);

// The file a write to `path` would replace: `path` with every symbolic link
// along the chain followed (a name that does not exist yet is returned as it
// is). An error for a loop or a chain longer than the system allows.
Result<std::filesystem::path> ResolveLinkChain(const std::filesystem::path& path);

// What a write does with a symbolic link at the name it writes: follow it to
// the file it names (as WriteFileAtomically does), or replace the link itself
// with the new file, leaving the file it named untouched.
enum class OutputLinks { Follow, Replace };

// Many files replaced alike, with one flush of the disk for all of them
// instead of one per file: add() writes each new content to its temporary
// file, commit() flushes the file systems once and then renames every
// temporary file over its target. Temporary files not committed are removed
// with the batch. Each file is still either its old or its complete new self.
class AtomicWriteBatch {
public:
    struct Failure {
        std::filesystem::path path;
        std::size_t id;  // as given to add()
        Error error;
    };

    explicit AtomicWriteBatch(OutputLinks links = OutputLinks::Follow);
    ~AtomicWriteBatch();
    AtomicWriteBatch(const AtomicWriteBatch&) = delete;
    AtomicWriteBatch& operator=(const AtomicWriteBatch&) = delete;

    // An error (the file cannot be created, the disk is full) leaves nothing behind for this file.
    Status add(const std::filesystem::path& path, ByteSpan bytes, std::size_t id = 0);
    std::size_t size() const;
    // The files that could not be replaced; every other one now holds its new content.
    std::vector<Failure> commit();

private:
    struct Pending;
    OutputLinks links_;
    std::vector<Pending> pending_;
};

// A point for tests to look at a temporary file: called with its path once
// its content is written and before it gets its final mode. nullptr (the
// default) for none.
using TempWrittenHook = void (*)(const std::filesystem::path& temp);
void SetTempWrittenHookForTesting(TempWrittenHook hook);

// Writes every byte to the open file `fd`, going on after short writes and
// interrupted calls; a failure names the system's reason.
Status WriteAll(int fd, ByteSpan bytes);

// The hidden name a replacement of the file `name` is written under first:
// ".NAME.tmpPID-N-ATTEMPT", unique to this process and moment, within the
// 255-byte name limit.
std::string TemporaryNameFor(const std::string& name, int attempt);
// The process id in a name TemporaryNameFor made, or 0 for any other name.
long TemporaryWriterOf(std::string_view name);

}  // namespace gw::core
