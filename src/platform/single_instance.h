#pragma once
// One editor per user session: the first instance holds a lock file in the
// user's run-time folder; a later start finds it held and ends. A lock left
// by a crashed instance is taken over (the lock records the holder's pid).
#include <QLockFile>
#include <QString>
#include <memory>

namespace gw::platform {

class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath);
    // True when this process is the only instance (and now holds the lock).
    bool acquire();
    static QString DefaultLockPath();

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace gw::platform
