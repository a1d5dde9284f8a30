#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/data_paths.h"

namespace gw::platform {

SingleInstance::SingleInstance(const QString& lockPath) : path_(lockPath) {}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) ::close(fd_);  // releases the lock
}

bool SingleInstance::acquire() {
    if (fd_ >= 0) return true;
    const QByteArray path = path_.toLocal8Bit();
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return true;  // nowhere to keep a lock: better two editors than none
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool heldByAnother = errno == EWOULDBLOCK;
        ::close(fd);
        return !heldByAnother;  // a file system without locks does not stop the editor either
    }
    fd_ = fd;
    return true;
}

QString SingleInstance::DefaultLockPath() { return RuntimeDir() + QStringLiteral("/glyphwright.lock"); }

}  // namespace gw::platform
