/*
 * Writes a file through a uniquely named temporary in the target's own folder, so that one rename
 * replaces the target. WriteFileAtomically follows one level of symbolic link and creates the
 * temporary with O_EXCL. FillTemp then writes it, gives it the old permissions, flushes and closes
 * it. The temporary is renamed over the target and the folder is flushed. Any failure before the
 * rename removes the temporary.
 */
#include "iconfile/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

namespace gw::iconfile {
namespace {

namespace fs = std::filesystem;

// The error has no field; its message is `what` followed by the system's text for `err`.
Error SystemError(const std::string& what, int err) { return MakeError("", what + ": " + std::strerror(err)); }

// A name no other writer picks: the start of the target's name (short enough
// that the whole stays within the 255-byte name limit), the process id and a
// clock reading.
std::string TempName(const fs::path& target, int attempt) {
    // The attempt number makes each retry's name differ even when the clock reading repeats.
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return "." + target.filename().string().substr(0, 200) + ".tmp" + std::to_string(::getpid()) + "-" +
           std::to_string(ts.tv_nsec % 1000000) + "-" + std::to_string(attempt);
}

// write() may store fewer bytes than asked, so this loops until all are written and retries a call
// cut off by a signal.
Status WriteAll(int fd, ByteSpan bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return SystemError("cannot write", errno);
        }
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// Writes, flushes and closes the temporary file; it is closed whatever happens.
Status FillTemp(int fd, ByteSpan bytes, const struct stat* keepMode) {
    Status status = WriteAll(fd, bytes);
    // 07777 keeps the permission, set-id and sticky bits and drops the file-type bits of st_mode.
    if (status && keepMode != nullptr && ::fchmod(fd, keepMode->st_mode & 07777) != 0) {
        status = SystemError("cannot set permissions", errno);
    }
    if (status && ::fsync(fd) != 0) status = SystemError("cannot write", errno);
    // close() runs even after a failure, but its error is reported only when nothing failed
    // before, so the first error is the one returned.
    if (::close(fd) != 0 && status) status = SystemError("cannot write", errno);
    return status;
}

}  // namespace

Status WriteFileAtomically(const fs::path& path, ByteSpan bytes) {
    std::error_code ec;
    fs::path target = path;
    // A relative link target is taken from the link's own folder. If the link cannot be read, the
    // link path itself is used.
    if (fs::is_symlink(target, ec)) {
        const fs::path link = fs::read_symlink(target, ec);
        if (!ec) target = link.is_absolute() ? link : target.parent_path() / link;
    }
    if (target.filename().empty()) return MakeError("", "names a folder, not a file");
    struct stat existing {};
    // stat follows links; the mode it returns is the one FillTemp gives the new file.
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return MakeError("", "is a folder, not a file");

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::path temp;
    int fd = -1;
    // Up to 100 names are tried. Only a name already taken (EEXIST) moves on to the next attempt;
    // any other error ends at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder / TempName(target, attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return SystemError("cannot create a file in " + folder.string(), errno);
        }
    }
    if (fd < 0) return MakeError("", "cannot create a temporary file in " + folder.string());

    Status status = FillTemp(fd, bytes, exists ? &existing : nullptr);
    // The rename comes only after the data is flushed and stays within one folder, so the target
    // is never seen half written.
    if (status && ::rename(temp.c_str(), target.c_str()) != 0) status = SystemError("cannot replace the file", errno);
    if (!status) {
        ::unlink(temp.c_str());
        return status;
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

}  // namespace gw::iconfile
