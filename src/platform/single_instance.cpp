#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include "platform/instance_message.h"
#include "platform/native_path.h"

namespace gw::platform {
namespace {

constexpr char kAcknowledge = 'K';

// The user id of the process at the other end of a local socket, if the
// system tells it.
std::optional<uid_t> PeerUser(const QLocalSocket* socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
}

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray CurrentDirBytes() {
    char buffer[4096];
    if (::getcwd(buffer, sizeof buffer) != nullptr) return QByteArray(buffer);
    return QByteArray();
}

}  // namespace

SingleInstance::SingleInstance(const QString& runtimeDir, QObject* parent)
    : QObject(parent), runtimeDir_(runtimeDir) {}

SingleInstance::~SingleInstance() {
    // The socket goes while the lock is still held: a later editor may take
    // the lock at once and put its own socket at the same path.
    delete server_;
    server_ = nullptr;
    if (lockFd_ >= 0) ::close(lockFd_);  // releases the lock
}

QString SingleInstance::lockPath() const { return runtimeDir_ + QStringLiteral("/glyphwright.lock"); }
QString SingleInstance::socketPath() const { return runtimeDir_ + QStringLiteral("/glyphwright.socket"); }

bool SingleInstance::acquire() { return lock() == LockState::Taken; }

SingleInstance::LockState SingleInstance::lock() {
    if (lockFd_ >= 0) return LockState::Taken;
    if (runtimeDir_.isEmpty()) {
        message_ = QStringLiteral("no private run-time folder to keep the editor to one instance");
        return LockState::Unavailable;
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const LockState state = tryLock();
        if (state != LockState::FolderYoung) return state;
        if (waited.elapsed() > kUnreadableLockAge.count() + 1000) {
            message_ = QStringLiteral("the lock %1 is a folder").arg(lockPath());
            return LockState::Refused;
        }
        QThread::msleep(100);
    }
}

SingleInstance::LockState SingleInstance::tryLock() {
    const QByteArray path = QFile::encodeName(lockPath());
    int fd;
    do {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        struct stat status {};
        if (::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode)) return removeFolder();
        if (error == ELOOP) {
            message_ = QStringLiteral("the lock %1 is a symbolic link, which is not followed").arg(lockPath());
            return LockState::Refused;
        }
        message_ = QStringLiteral("cannot create the lock %1 (%2)").arg(lockPath(), SystemError(error));
        return LockState::Unavailable;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return LockState::Held;
        message_ = QStringLiteral("cannot lock %1 (%2)").arg(lockPath(), SystemError(error));
        return LockState::Unavailable;
    }
    lockFd_ = fd;
    return LockState::Taken;
}

SingleInstance::LockState SingleInstance::removeFolder() {
    const QByteArray path = QFile::encodeName(lockPath());
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0) return LockState::FolderYoung;  // gone meanwhile: try again
    const double age = std::difftime(std::time(nullptr), status.st_mtime);
    const double limit = static_cast<double>(kUnreadableLockAge.count()) / 1000.0;
    if (age < limit && age > -limit) return LockState::FolderYoung;
    if (::rmdir(path.constData()) != 0 && errno != ENOENT) {
        message_ = QStringLiteral("the lock %1 is a folder that cannot be removed (%2)")
                       .arg(lockPath(), SystemError(errno));
        return LockState::Refused;
    }
    return tryLock();
}

SingleInstance::Outcome SingleInstance::start(const QList<QByteArray>& arguments) {
    message_.clear();
    switch (lock()) {
        case LockState::Taken:
            if (!listen())
                message_ = QStringLiteral("later starts cannot reach this editor (%1)").arg(server_->errorString());
            return Outcome::First;
        case LockState::Held: return handOver(arguments) ? Outcome::HandedOver : Outcome::Failed;
        case LockState::Unavailable: return Outcome::Unguarded;
        case LockState::FolderYoung:  // lock() waits these out
        case LockState::Refused: break;
    }
    return Outcome::Failed;
}

bool SingleInstance::listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Whoever holds the lock owns the socket name: one left by a crash goes.
    QLocalServer::removeServer(socketPath());
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    return server_->listen(socketPath());
}

void SingleInstance::acceptConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto peer = PeerUser(socket);
        if (!peer || *peer != ::geteuid()) {
            socket->abort();
            continue;
        }
        // A peer that never finishes its request is dropped.
        QTimer::singleShot(kHandOverWait, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        if (socket->bytesAvailable() > 0) readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket* socket) {
    QByteArray buffer = socket->property("gwRequest").toByteArray() + socket->readAll();
    QList<QByteArray> fields;
    switch (DecodeInstanceMessage(buffer, fields)) {
        case ParseState::NeedMore: socket->setProperty("gwRequest", buffer); return;
        case ParseState::Invalid: socket->abort(); return;
        case ParseState::Complete: break;
    }
    socket->setProperty("gwRequest", QVariant());
    socket->write(&kAcknowledge, 1);
    socket->flush();
    if (fields.isEmpty()) return;
    const QByteArray workingDir = fields.takeFirst();
    emit requestReceived(workingDir, fields);
}

bool SingleInstance::handOver(const QList<QByteArray>& arguments) {
    QList<QByteArray> fields{CurrentDirBytes()};
    fields += arguments;
    const QByteArray request = EncodeInstanceMessage(fields);
    QElapsedTimer waited;
    waited.start();
    // The running editor may still be starting: it holds the lock before it listens.
    while (waited.elapsed() < kHandOverWait.count()) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (!socket.waitForConnected(1000)) {
            QThread::msleep(100);
            continue;
        }
        socket.write(request);
        if (!socket.waitForBytesWritten(static_cast<int>(kHandOverWait.count()))) break;
        while (socket.bytesAvailable() < 1 && socket.waitForReadyRead(static_cast<int>(kHandOverWait.count()))) {
        }
        if (socket.read(1) == QByteArray(1, kAcknowledge)) {
            message_ = QStringLiteral("Glyphwright is already running; the request went to it");
            return true;
        }
        break;
    }
    message_ = QStringLiteral("Glyphwright is already running but does not answer");
    return false;
}

}  // namespace gw::platform
