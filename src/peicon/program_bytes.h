#pragma once
// The bytes of a program file as the PE reader asks for them: either all in
// memory already, or read from the file in parts when first asked for, so
// that a program of a hundred megabytes costs the reader its headers, its
// resource directory and its icons only. Copies share what has been read;
// every span handed out stays valid while any copy lives.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "core/file_read.h"
#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::peicon {

class ProgramBytes {
public:
    // Bytes in memory, which must outlive every copy.
    static ProgramBytes InMemory(iconfile::ByteSpan bytes);
    // The file, read as ReadWholeFile would refuse it (missing, not a regular
    // file, larger than core::kMaxFileBytes) but in parts.
    static iconfile::Result<ProgramBytes> OpenFile(const std::filesystem::path& path);

    std::uint64_t size() const { return size_; }
    bool has(std::uint64_t offset, std::uint64_t count) const { return offset <= size_ && count <= size_ - offset; }
    // The `count` bytes at `offset`, which has() must allow. An error only
    // when the file cannot be read (or shrank since it was opened).
    iconfile::Result<iconfile::ByteSpan> read(std::uint64_t offset, std::uint64_t count) const;

private:
    struct FileParts;
    iconfile::ByteSpan memory_;
    std::shared_ptr<FileParts> file_;
    std::uint64_t size_ = 0;
};

}  // namespace gw::peicon
