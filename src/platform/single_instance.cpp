#include "platform/single_instance.h"

#include "platform/data_paths.h"

namespace gw::platform {

SingleInstance::SingleInstance(const QString& lockPath) : lock_(std::make_unique<QLockFile>(lockPath)) {
    lock_->setStaleLockTime(0);  // stale only when its process is gone
}

bool SingleInstance::acquire() { return lock_->tryLock(0); }

QString SingleInstance::DefaultLockPath() { return RuntimeDir() + QStringLiteral("/glyphwright.lock"); }

}  // namespace gw::platform
