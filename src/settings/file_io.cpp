/*
 * Reads small files whole and replaces files so that a crash leaves either the old or the new
 * content, working on raw POSIX descriptors. Fd closes its descriptor on every return path,
 * WriteAll loops over partial writes, and ResolveLink makes a replacement land on a link's target.
 * ReplaceFileAtomically needs its steps in this order: stat, create the temporary, copy the mode,
 * write, fsync, close, rename.
 */
#include "settings/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace gw::settings {
namespace {

std::string ErrnoText(int err) { return std::strerror(err); }

// close() may be called early to learn its result; it sets fd_ to -1, so the destructor then does
// nothing.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { close(); }
    int get() const { return fd_; }
    int close() {
        int rc = 0;
        if (fd_ >= 0) rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        // write may take fewer bytes than asked, so the loop resumes after them; EINTR retries the
        // same call.
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::filesystem::path ResolveLink(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) return path;
    auto target = std::filesystem::canonical(path, ec);
    return ec ? path : target;  // a dangling link is replaced like a missing file
}

}  // namespace

ReadResult ReadSmallFile(const std::filesystem::path& path, std::size_t maxBytes) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        // ENOTDIR: a parent is a plain file, so this file cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR) return {ReadResult::Status::Missing, {}, {}};
        return {ReadResult::Status::Failed, {}, ErrnoText(errno)};
    }
    std::string content;
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {ReadResult::Status::Failed, {}, ErrnoText(errno)};
        }
        if (n == 0) break;
        // The check comes before the append, so content never exceeds maxBytes; a file of exactly
        // maxBytes is still read.
        if (content.size() + static_cast<std::size_t>(n) > maxBytes) return {ReadResult::Status::TooLarge, {}, {}};
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return {ReadResult::Status::Ok, std::move(content), {}};
}

std::optional<FileError> MakeDirectories(const std::filesystem::path& dir) {
    std::filesystem::path partial;
    for (const auto& part : dir) {
        partial /= part;
        // EEXIST is accepted at every step; the stat below catches a final component that exists
        // but is not a folder.
        if (::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
        return FileError{partial, ErrnoText(errno)};
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return FileError{dir, ErrnoText(errno)};
    if (!S_ISDIR(st.st_mode)) return FileError{dir, "not a directory"};
    return std::nullopt;
}

std::optional<FileError> ReplaceFileAtomically(const std::filesystem::path& path, const std::string& content) {
    const std::filesystem::path target = ResolveLink(path);
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;

    std::random_device rd;
    std::filesystem::path temp;
    int raw = -1;
    // O_EXCL fails on a name that is already taken, so a collision only leads to a new random
    // suffix, up to 100 tries.
    for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
        temp = target.parent_path() /
               ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        // 0666 lets the umask decide, as for any new file of the user.
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Other errors would recur with any name, so they end the attempt at once.
        if (raw < 0 && errno != EEXIST) return FileError{temp, ErrnoText(errno)};
    }
    if (raw < 0) return FileError{temp, "no free temporary name"};

    Fd fd(raw);
    // Each failure after creation removes the temporary so no dot-file stays beside the target.
    auto fail = [&](int err) {
        fd.close();
        ::unlink(temp.c_str());
        return FileError{target, ErrnoText(err)};
    };
    if (existed && ::fchmod(fd.get(), old.st_mode & 07777) != 0) return fail(errno);
    if (!WriteAll(fd.get(), content)) return fail(errno);
    // fsync comes before rename so the data is on disk before the name points at it.
    if (::fsync(fd.get()) != 0) return fail(errno);
    // close can report a deferred write error, so its result is checked too.
    if (fd.close() != 0) return fail(errno);
    // The temporary sits in the target's folder, so rename swaps the files in one step.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return FileError{target, ErrnoText(err)};
    }
    return std::nullopt;
}

}  // namespace gw::settings
