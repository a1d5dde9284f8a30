#pragma once
// One editor per user session: the first instance holds an advisory lock
// (flock) on a file in the user's run-time folder; a later start finds it
// held and ends. The kernel drops the lock with its holder, so a crashed
// instance leaves nothing to clean up, and taking the lock writes nothing
// (no flush to disk on the way to the first window).
#include <QString>

namespace gw::platform {

class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    // True when this process is the only instance (and now holds the lock).
    // A lock file that cannot be opened (no run-time folder) does not keep
    // the editor from starting.
    bool acquire();
    static QString DefaultLockPath();

private:
    QString path_;
    int fd_ = -1;
};

}  // namespace gw::platform
