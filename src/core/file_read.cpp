#include "core/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "core/system_error.h"

namespace gw::core {
namespace {

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

Result<Bytes> ReadWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes, PastLimit pastLimit) {
    // Non-blocking, so that opening a FIFO returns at once instead of waiting
    // for a writer; the type check below then refuses it. For a regular file
    // the flag changes nothing.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) return SystemError("cannot open", errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return SystemError("cannot read", errno);
    if (S_ISDIR(st.st_mode)) return MakeError(ErrorKind::NotAFile, "", "is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return MakeError(ErrorKind::NotAFile, "", "is not a regular file (a pipe, device or socket)");
    std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
    if (size > maxBytes && pastLimit == PastLimit::ReadFirstPart) size = maxBytes;
    if (size > maxBytes) {
        return MakeError(ErrorKind::TooLarge, "", "file of " + std::to_string(st.st_size) + " bytes is larger than this program reads (" +
                                 std::to_string(maxBytes) + " bytes)");
    }
    // Read in chunks appended to reserved room: the buffer is written once,
    // by the copy, instead of being cleared first (for a file of hundreds of
    // megabytes that clearing pass was most of the time).
    const auto wanted = static_cast<std::size_t>(size);
    Bytes data;
    data.reserve(wanted);
    std::vector<std::uint8_t> chunk(std::min<std::size_t>(wanted + 1, std::size_t{1} << 20));
    while (data.size() < wanted) {
        const ssize_t n = ::read(fd.get(), chunk.data(), std::min(chunk.size(), wanted - data.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            return SystemError("cannot read", errno);
        }
        if (n == 0) break;  // the file shrank while being read
        data.insert(data.end(), chunk.data(), chunk.data() + n);
    }
    return data;
}

}  // namespace gw::core
