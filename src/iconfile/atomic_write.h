#pragma once
// Replacing a file only once its new content is complete: the bytes go to a
// temporary file in the target's folder, are flushed to disk, and the
// temporary file is then renamed over the target. On any failure the target
// is left as it was and the temporary file is removed.
#include <cstddef>
#include <filesystem>
#include <vector>

#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::iconfile {

// A new file gets the usual permissions (0666 less the umask); a replaced one
// keeps its permissions. A symbolic link is followed: the file it names is
// replaced, the link stays.
Status WriteFileAtomically(const std::filesystem::path& path, ByteSpan bytes);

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

    AtomicWriteBatch();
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
    std::vector<Pending> pending_;
};

}  // namespace gw::iconfile
