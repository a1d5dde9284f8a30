#pragma once
// The one whole-file reader. A size cap, so a wrong path (a huge file) gives
// an error instead of a huge allocation; and only regular files, opened so
// that nothing can block the caller: a FIFO, device or socket put where a
// file was expected (a desktop list, a picture) is refused at once with
// ErrorKind::NotAFile, a folder likewise.
#include <cstdint>
#include <filesystem>

#include "core/bytes.h"
#include "core/result.h"

namespace gw::core {

constexpr std::uint64_t kMaxFileBytes = std::uint64_t{256} << 20;

// What a file larger than the reader's limit gives.
enum class PastLimit {
    Refuse,         // nothing: ErrorKind::TooLarge
    ReadFirstPart,  // its first maxBytes, for files whose useful part is their start (a language file)
};

// A missing file gives ErrorKind::NotFound.
Result<Bytes> ReadWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes = kMaxFileBytes,
                            PastLimit pastLimit = PastLimit::Refuse);

// A regular file opened for reading in parts, with the refusals of
// ReadWholeFile (a missing file, a folder, a FIFO or device, a file larger
// than maxBytes). Closed with the object.
class ReadOnlyFile {
public:
    static Result<ReadOnlyFile> Open(const std::filesystem::path& path, std::uint64_t maxBytes = kMaxFileBytes);
    ReadOnlyFile(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
    ~ReadOnlyFile();

    std::uint64_t size() const { return size_; }
    // Exactly `count` bytes from `offset` into `out`; an error when the file
    // cannot be read or ends before them (it shrank since it was opened).
    Status readAt(std::uint64_t offset, std::size_t count, std::uint8_t* out) const;

private:
    ReadOnlyFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace gw::core
