#include "core/atomic_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/system_error.h"

namespace gw::core {
namespace {

namespace fs = std::filesystem;

// As many links as the kernel itself follows in one path (MAXSYMLINKS).
constexpr int kMaxLinkHops = 40;

std::atomic<TempWrittenHook> tempWrittenHook{nullptr};

// The process's umask, for the mode a new file gets in the end. Read from
// /proc where the kernel reports it; elsewhere set and restored, under a lock
// so that two saves of this program do not interleave the two calls.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) != 0) continue;
        const std::size_t digits = line.find_first_not_of(" \t", 6);
        unsigned mask = 0;
        if (digits == std::string::npos) break;
        const char* end = line.data() + line.size();
        if (std::from_chars(line.data() + digits, end, mask, 8).ec != std::errc{}) break;
        return static_cast<mode_t>(mask & 0777);
    }
    static std::mutex lock;
    const std::lock_guard<std::mutex> guard(lock);
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return mask;
}

Result<fs::path> ReadLink(const fs::path& link) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (n < 0) return SystemError("cannot read the link " + link.string(), errno);
        if (static_cast<std::size_t>(n) < buffer.size()) return fs::path(std::string(buffer.data(), static_cast<std::size_t>(n)));
        if (buffer.size() >= 65536) return MakeError(ErrorKind::SystemFailure, "", "the link " + link.string() + " is too long");
        buffer.resize(buffer.size() * 2);
    }
}


// Gives the new file the replaced file's owner, group and mode. Ownership is
// kept where permitted; a set-id bit survives only with the owner (or group)
// it was granted by.
Status TakeOverIdentity(int fd, const struct stat& old) {
    mode_t mode = old.st_mode & 07777;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    struct stat now {};
    if (::fstat(fd, &now) != 0) return SystemError("cannot write", errno);
    if (now.st_uid != old.st_uid) mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
    if (now.st_gid != old.st_gid) mode &= ~static_cast<mode_t>(S_ISGID);
    if (::fchmod(fd, mode) != 0) return SystemError("cannot set permissions", errno);
    return {};
}

// Writes the private temporary file, gives it its final mode (the replaced
// file's, or a new file's usual one), flushes it (when asked) and closes it;
// it is closed whatever happens.
Status FillTemp(int fd, const fs::path& temp, ByteSpan bytes, const struct stat* replaced, bool flush) {
    Status status = WriteAll(fd, bytes);
    if (status) {
        if (const TempWrittenHook hook = tempWrittenHook.load()) hook(temp);
    }
    if (status && replaced != nullptr) status = TakeOverIdentity(fd, *replaced);
    // A new file opens up to what the umask allows. Where the file system
    // keeps modes of its own (FAT) this may be refused: the file then stays
    // private, which loses nothing.
    if (status && replaced == nullptr) (void)::fchmod(fd, 0666 & ~CurrentUmask());
    if (status && flush && ::fsync(fd) != 0) status = SystemError("cannot write", errno);
    if (::close(fd) != 0 && status) status = SystemError("cannot write", errno);
    return status;
}

Error CannotCreateIn(const fs::path& folder, int err) {
    if (err == EACCES || err == EPERM || err == EROFS)
        return MakeError(ErrorKindOf(err), "", "cannot save in " + folder.string() + ": the folder must be writable (" +
                                 std::strerror(err) + ")");
    return SystemError("cannot create a file in " + folder.string(), err);
}

void FlushFolder(const fs::path& folder) {
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

struct Prepared {
    fs::path target;
    fs::path temp;
    fs::path folder;
};

// The complete new content in a temporary file beside the target.
Result<Prepared> PrepareReplacement(const fs::path& path, ByteSpan bytes, bool flush, OutputLinks links) {
    auto resolved = links == OutputLinks::Follow ? ResolveLinkChain(path) : Result<fs::path>(path);
    if (!resolved) return resolved.error();
    const fs::path target = std::move(resolved).value();
    if (target.filename().empty()) return MakeError(ErrorKind::NotAFile, "", "names a folder, not a file");
    struct stat existing {};
    bool exists = false;
    const bool found = ::lstat(target.c_str(), &existing) == 0;
    const int lookError = errno;
    // A link that is replaced is not taken over: the new file is a file of the writer's own.
    if (found && !(links == OutputLinks::Replace && S_ISLNK(existing.st_mode))) {
        exists = true;
        if (S_ISDIR(existing.st_mode)) return MakeError(ErrorKind::NotAFile, "", "is a folder, not a file");
        if (!S_ISREG(existing.st_mode))
            return MakeError(ErrorKind::NotAFile, "", target.string() + " is not a regular file (a device, pipe or socket); it is left alone");
    } else if (!found && lookError != ENOENT) {
        return SystemError("cannot look at " + target.string(), lookError);
    }

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder / TemporaryNameFor(target.filename().string(), attempt);
        // 0600: nobody else reads the new content before it has its final mode.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return CannotCreateIn(folder, errno);
    }
    if (fd < 0) return MakeError(ErrorKind::SystemFailure, "", "cannot create a temporary file in " + folder.string());

    if (Status status = FillTemp(fd, temp, bytes, exists ? &existing : nullptr, flush); !status) {
        ::unlink(temp.c_str());
        return status.error();
    }
    return Prepared{target, temp, folder};
}

Status Replace(const Prepared& prepared) {
    if (::rename(prepared.temp.c_str(), prepared.target.c_str()) != 0) {
        const int err = errno;
        ::unlink(prepared.temp.c_str());
        return SystemError("cannot replace the file", err);
    }
    return {};
}

}  // namespace

Result<fs::path> ResolveLinkChain(const fs::path& path) {
    fs::path current = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno == ENOENT) return current;  // a new name, possibly at the end of a dangling link
            return SystemError("cannot look at " + current.string(), errno);
        }
        if (!S_ISLNK(st.st_mode)) return current;
        if (hops >= kMaxLinkHops) return MakeError(ErrorKind::SystemFailure, "", path.string() + ": too many levels of symbolic links");
        auto next = ReadLink(current);
        if (!next) return next.error();
        current = next->is_absolute() ? next.value() : current.parent_path() / next.value();
    }
}

void SetTempWrittenHookForTesting(TempWrittenHook hook) { tempWrittenHook.store(hook); }

Status WriteFileAtomically(const fs::path& path, ByteSpan bytes) {
    Result<Prepared> prepared = PrepareReplacement(path, bytes, true, OutputLinks::Follow);
    if (!prepared) return prepared.error();
    if (Status status = Replace(prepared.value()); !status) return status;
    // Make the rename itself durable; a failure here leaves a complete file either way.
    FlushFolder(prepared->folder);
    return {};
}

struct AtomicWriteBatch::Pending {
    Prepared prepared;
    std::size_t id;
};

AtomicWriteBatch::AtomicWriteBatch(OutputLinks links) : links_(links) {}

AtomicWriteBatch::~AtomicWriteBatch() {
    for (const Pending& p : pending_) ::unlink(p.prepared.temp.c_str());
}

Status AtomicWriteBatch::add(const fs::path& path, ByteSpan bytes, std::size_t id) {
    Result<Prepared> prepared = PrepareReplacement(path, bytes, false, links_);
    if (!prepared) return prepared.error();
    pending_.push_back({std::move(prepared).value(), id});
    return {};
}

std::size_t AtomicWriteBatch::size() const { return pending_.size(); }

std::vector<AtomicWriteBatch::Failure> AtomicWriteBatch::commit() {
    std::vector<Failure> failures;
    // One flush of each file system puts every new content on disk before any rename.
    std::vector<fs::path> folders;
    for (const Pending& p : pending_) {
        if (std::find(folders.begin(), folders.end(), p.prepared.folder) == folders.end()) folders.push_back(p.prepared.folder);
    }
    for (const fs::path& folder : folders) {
        const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool flushed = dirFd >= 0 && ::syncfs(dirFd) == 0;
        const int err = errno;
        if (dirFd >= 0) ::close(dirFd);
        if (flushed) continue;
        // Not flushed: none of that folder's files replaces its old one.
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (it->prepared.folder != folder) {
                ++it;
                continue;
            }
            ::unlink(it->prepared.temp.c_str());
            failures.push_back({it->prepared.target, it->id, SystemError("cannot write", err)});
            it = pending_.erase(it);
        }
    }
    for (const Pending& p : pending_) {
        if (Status status = Replace(p.prepared); !status) failures.push_back({p.prepared.target, p.id, status.error()});
    }
    for (const fs::path& folder : folders) FlushFolder(folder);
    pending_.clear();
    return failures;
}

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

std::string TemporaryNameFor(const std::string& name, int attempt) {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return "." + name.substr(0, 200) + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(ts.tv_nsec % 1000000) +
           "-" + std::to_string(attempt);
}

namespace {

// Digits at the end of `text`, taken off it; false when there are none.
bool TakeNumber(std::string_view& text, long& number) {
    std::size_t start = text.size();
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
    if (start == text.size() || text.size() - start > 18) return false;
    std::from_chars(text.data() + start, text.data() + text.size(), number);
    text.remove_suffix(text.size() - start);
    return true;
}

bool TakeSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(suffix.size());
    return true;
}

}  // namespace

long TemporaryWriterOf(std::string_view name) {
    long pid = 0, ignored = 0;
    if (!name.starts_with('.') || !TakeNumber(name, ignored) || !TakeSuffix(name, "-") || !TakeNumber(name, ignored) ||
        !TakeSuffix(name, "-") || !TakeNumber(name, pid) || !TakeSuffix(name, ".tmp") || name.size() < 2)
        return 0;
    return pid;
}

}  // namespace gw::core
