#include "core/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/system_error.h"

namespace gw::core {
namespace {

// Reads go through a chunk small enough to stay in the processor's cache, so
// that copying it on into the file's buffer costs little.
constexpr std::size_t kReadChunkBytes = std::size_t{64} << 10;

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// Only regular files are read; the others are refused by name.
Status CheckRegularFile(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return MakeError(ErrorKind::NotAFile, "", "is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return MakeError(ErrorKind::NotAFile, "", "is not a regular file (a pipe, device or socket)");
    return {};
}

Error TooLarge(std::uint64_t size, std::uint64_t maxBytes) {
    return MakeError(ErrorKind::TooLarge, "", "file of " + std::to_string(size) + " bytes is larger than this program reads (" +
                             std::to_string(maxBytes) + " bytes)");
}

// Non-blocking, so that opening a FIFO returns at once instead of waiting
// for a writer; the type check then refuses it. For a regular file the flag
// changes nothing.
int OpenWithoutBlocking(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
}

}  // namespace

Result<ReadOnlyFile> ReadOnlyFile::Open(const std::filesystem::path& path, std::uint64_t maxBytes) {
    Fd fd(OpenWithoutBlocking(path));
    if (fd.get() < 0) return SystemError("cannot open", errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return SystemError("cannot read", errno);
    if (Status regular = CheckRegularFile(st); !regular) return regular.error();
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (size > maxBytes) return TooLarge(size, maxBytes);
    return ReadOnlyFile(fd.release(), size);
}

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept : fd_(other.fd_), size_(other.size_) { other.fd_ = -1; }

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        size_ = other.size_;
        other.fd_ = -1;
    }
    return *this;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
}

Status ReadOnlyFile::readAt(std::uint64_t offset, std::size_t count, std::uint8_t* out) const {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd_, out + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return SystemError("cannot read", errno);
        }
        if (n == 0) return MakeError(ErrorKind::CutShort, "", "the file ended at " + std::to_string(offset + done) + " bytes while it was read");
        done += static_cast<std::size_t>(n);
    }
    return {};
}

Result<Bytes> ReadWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes, PastLimit pastLimit) {
    Fd fd(OpenWithoutBlocking(path));
    if (fd.get() < 0) return SystemError("cannot open", errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return SystemError("cannot read", errno);
    if (Status regular = CheckRegularFile(st); !regular) return regular.error();
    std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
    if (size > maxBytes && pastLimit == PastLimit::ReadFirstPart) size = maxBytes;
    if (size > maxBytes) return TooLarge(size, maxBytes);
    // Read in chunks appended to reserved room: the buffer is written once,
    // by the copy, instead of being cleared first (for a file of hundreds of
    // megabytes that clearing pass was most of the time).
    const auto wanted = static_cast<std::size_t>(size);
    Bytes data;
    data.reserve(wanted);
    // The chunk is not cleared either: each read fills what is copied from it.
    const std::size_t chunkSize = std::min<std::size_t>(wanted + 1, kReadChunkBytes);
    const std::unique_ptr<std::uint8_t[]> chunk(new std::uint8_t[chunkSize]);
    while (data.size() < wanted) {
        const ssize_t n = ::read(fd.get(), chunk.get(), std::min(chunkSize, wanted - data.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            return SystemError("cannot read", errno);
        }
        if (n == 0) break;  // the file shrank while being read
        data.insert(data.end(), chunk.get(), chunk.get() + n);
    }
    return data;
}

}  // namespace gw::core
