/*
 * Writes files and links into a folder reached only through descriptors. OpenOwnFolder creates or
 * opens a folder the effective user owns. A FolderStage on that descriptor writes each entry under
 * a free temporary name, and commit renames the entries in the order they were added. Temporaries
 * are listed in staged_ until commit or discard runs. The destructor discards, so a stage dropped
 * without commit removes its temporaries.
 */
#include "anicursor/folder_stage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/atomic_replace.h"
#include "core/system_error.h"

namespace gw::anicursor {
namespace {

using iconfile::ErrorKind;
using iconfile::MakeError;
using iconfile::Result;
using iconfile::Status;
using core::SystemError;

// The number of temporary names, TemporaryNameFor attempts 0 to 99, tried before giving up when
// every one already exists.
constexpr int kTempAttempts = 100;

}  // namespace

Result<OpenedFolder> OpenOwnFolder(int parentFd, const std::string& name, const std::string& shownAs, unsigned newMode) {
    OpenedFolder folder;
    // The folder is made private (0700) until fchmod sets newMode below. EEXIST means an entry is
    // already there, and openat then checks what it is.
    if (::mkdirat(parentFd, name.c_str(), 0700) == 0) {
        folder.created = true;
    } else if (errno != EEXIST) {
        return SystemError("cannot create the folder " + shownAs, errno);
    }
    folder.fd = ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder.fd < 0) {
        const int err = errno;
        // ELOOP comes from O_NOFOLLOW meeting a symbolic link, and ENOTDIR from O_DIRECTORY
        // meeting anything else.
        if (err == ELOOP || err == ENOTDIR)
            return MakeError(ErrorKind::NotAFile, shownAs, "is not a real folder (a link or a file); it is left alone");
        return SystemError("cannot open the folder " + shownAs, err);
    }
    struct stat st {};
    if (::fstat(folder.fd, &st) != 0) {
        const int err = errno;
        ::close(folder.fd);
        return SystemError("cannot look at " + shownAs, err);
    }
    // Ownership is checked on the open descriptor itself, so the folder checked is the same one
    // that will be written.
    if (st.st_uid != ::geteuid()) {
        ::close(folder.fd);
        return MakeError(ErrorKind::NoPermission, shownAs, "belongs to another user; it is left alone");
    }
    // A folder made here gets exactly the mode asked for, whatever the umask;
    // an existing one keeps its own.
    if (folder.created && ::fchmod(folder.fd, static_cast<mode_t>(newMode)) != 0) {
        const int err = errno;
        ::close(folder.fd);
        return SystemError("cannot set the permissions of " + shownAs, err);
    }
    return folder;
}

FolderStage::FolderStage(int folderFd, std::string shownAs) : fd_(folderFd), shownAs_(std::move(shownAs)) {}

FolderStage::~FolderStage() { discard(); }

Status FolderStage::refuseFolder(const std::string& name) const {
    struct stat st {};
    if (::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
        return MakeError(ErrorKind::NotAFile, shownAs_ + "/" + name, "is a folder; it is left alone");
    return {};
}

Status FolderStage::addFile(const std::string& name, iconfile::ByteSpan bytes, unsigned mode) {
    if (Status s = refuseFolder(name); !s) return s;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < kTempAttempts && fd < 0; ++attempt) {
        temp = core::TemporaryNameFor(name, attempt);
        // O_EXCL makes any entry already at a temporary name count as taken. Only EEXIST moves on
        // to the next attempt; any other error stops at once.
        fd = ::openat(fd_, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return SystemError("cannot create a file in " + shownAs_, errno);
    }
    if (fd < 0) return MakeError(ErrorKind::SystemFailure, shownAs_, "cannot create a temporary file");
    Status status = core::WriteAll(fd, bytes);
    if (status && ::fchmod(fd, static_cast<mode_t>(mode)) != 0) status = SystemError("cannot set permissions", errno);
    if (status && ::fsync(fd) != 0) status = SystemError("cannot write", errno);
    // close runs on every path. Its failure counts only when nothing failed earlier, because a
    // delayed write error can surface here.
    if (::close(fd) != 0 && status) status = SystemError("cannot write", errno);
    if (!status) {
        ::unlinkat(fd_, temp.c_str(), 0);
        // The reason is kept, but the message names the final file rather than the temporary.
        return MakeError(status.error().kind, shownAs_ + "/" + name, status.error().reason);
    }
    staged_.push_back({temp, name});
    return {};
}

Status FolderStage::addLink(const std::string& name, const std::string& target) {
    if (Status s = refuseFolder(name); !s) return s;
    for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
        const std::string temp = core::TemporaryNameFor(name, attempt);
        if (::symlinkat(target.c_str(), fd_, temp.c_str()) == 0) {
            staged_.push_back({temp, name});
            return {};
        }
        if (errno != EEXIST) return SystemError("cannot create the link " + shownAs_ + "/" + name, errno);
    }
    return MakeError(ErrorKind::SystemFailure, shownAs_, "cannot create a temporary link");
}

Status FolderStage::commit() {
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        if (::renameat(fd_, staged_[i].temp.c_str(), fd_, staged_[i].name.c_str()) != 0) {
            const int err = errno;
            const std::string name = staged_[i].name;
            // The first i entries already have their final names and stay in place. They are
            // dropped from the list so that discard removes only the temporaries not yet renamed.
            staged_.erase(staged_.begin(), staged_.begin() + static_cast<std::ptrdiff_t>(i));
            discard();
            return SystemError("cannot replace " + shownAs_ + "/" + name, err);
        }
    }
    staged_.clear();
    ::fsync(fd_);
    return {};
}

void FolderStage::discard() {
    for (const Staged& s : staged_) ::unlinkat(fd_, s.temp.c_str(), 0);
    staged_.clear();
}

}  // namespace gw::anicursor
