/*
 * Finds or makes a per-user folder for run-time files that only this user can reach.
 * CheckedRuntimeDir takes $XDG_RUNTIME_DIR when it passes ownership and mode checks. Otherwise it
 * falls back to a folder under the cache location, which MakePrivateDir creates and checks. Both
 * paths are examined with lstat, so a symbolic link is never accepted as the folder.
 */
#include "platform/runtime_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

#include "platform/native_path.h"

namespace gw::platform {
namespace {

QString SystemReason(const QString& what, int err) {
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(err));
}

}  // namespace

bool MakePrivateDir(const QString& dir, QString* why) {
    const std::string bytes = BytesFromPath(dir);
    // EEXIST is not a failure: an existing entry is then judged by the checks below, so a folder
    // from an earlier run is reused.
    if (::mkdir(bytes.c_str(), 0700) != 0 && errno != EEXIST) {
        if (why) *why = SystemReason(QStringLiteral("cannot create %1").arg(dir), errno);
        return false;
    }
    struct stat st {};
    // lstat rather than stat: a symbolic link shows a non-folder mode and is refused below.
    if (::lstat(bytes.c_str(), &st) != 0) {
        if (why) *why = SystemReason(QStringLiteral("cannot look at %1").arg(dir), errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        if (why) *why = QStringLiteral("%1 is not a folder").arg(dir);
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        if (why) *why = QStringLiteral("%1 belongs to another user").arg(dir);
        return false;
    }
    // A folder of ours with group or other bits, such as mode 0755, is narrowed to 0700 rather
    // than refused.
    if ((st.st_mode & 0077) != 0 && ::chmod(bytes.c_str(), 0700) != 0) {
        if (why) *why = SystemReason(QStringLiteral("cannot close %1 to other users").arg(dir), errno);
        return false;
    }
    return true;
}

QString CheckedRuntimeDir(QString* why) {
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty()) {
        const QString dir = PathFromBytes(xdg.toStdString());
        struct stat st {};
        // The session's folder is accepted only as it stands; its mode is never changed here.
        if (::lstat(xdg.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
            (st.st_mode & 0077) == 0)
            return dir;
    }
    // No usable run-time folder from the session: one of our own below the
    // user's cache folder, which only the user can create things in.
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) cache = QDir::homePath() + QStringLiteral("/.cache");
    // A failing mkpath is not checked here; MakePrivateDir's mkdir then fails and reports the
    // reason.
    QDir().mkpath(cache);
    const QString dir = cache + QStringLiteral("/glyphwright-runtime");
    if (!MakePrivateDir(dir, why)) return QString();
    return dir;
}

}  // namespace gw::platform
