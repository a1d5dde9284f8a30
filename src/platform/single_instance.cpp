#include "platform/single_instance.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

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

QByteArray CurrentDirBytes() {
    char buffer[4096];
    if (::getcwd(buffer, sizeof buffer) != nullptr) return QByteArray(buffer);
    return QByteArray();
}

}  // namespace

SingleInstance::SingleInstance(const QString& runtimeDir, QObject* parent)
    : QObject(parent), runtimeDir_(runtimeDir) {
    if (!runtimeDir_.isEmpty()) {
        lock_ = std::make_unique<QLockFile>(lockPath());
        lock_->setStaleLockTime(0);  // a readable lock is stale only when its process is gone
    }
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPath() const { return runtimeDir_ + QStringLiteral("/glyphwright.lock"); }
QString SingleInstance::socketPath() const { return runtimeDir_ + QStringLiteral("/glyphwright.socket"); }

bool SingleInstance::acquire() {
    if (!lock_) return false;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (lock_->tryLock(0)) return true;
        if (lock_->error() != QLockFile::LockFailedError) {
            message_ = QStringLiteral("cannot create the lock %1").arg(lockPath());
            return false;
        }
        qint64 pid = 0;
        QString host, application;
        if (lock_->getLockInfo(&pid, &host, &application)) return false;  // a live editor holds it
        // Nothing readable in the lock: an editor may be writing it this very
        // moment, so only an old one is taken over.
        const QFileInfo info(lockPath());
        const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
        if (age >= kUnreadableLockAge.count() || age < -kUnreadableLockAge.count()) {
            const bool removed = info.isDir() ? QDir().rmdir(lockPath()) : QFile::remove(lockPath());
            if (!removed) {
                message_ = QStringLiteral("the lock %1 cannot be read and cannot be removed").arg(lockPath());
                return false;
            }
            continue;
        }
        if (waited.elapsed() > kUnreadableLockAge.count() + 1000) {
            message_ = QStringLiteral("the lock %1 cannot be read").arg(lockPath());
            return false;
        }
        QThread::msleep(100);
    }
}

SingleInstance::Outcome SingleInstance::start(const QList<QByteArray>& arguments) {
    message_.clear();
    if (runtimeDir_.isEmpty()) {
        message_ = QStringLiteral("no private run-time folder to keep the editor to one instance");
        return Outcome::Unguarded;
    }
    if (acquire()) {
        if (!listen())
            message_ = QStringLiteral("later starts cannot reach this editor (%1)").arg(server_->errorString());
        return Outcome::First;
    }
    if (!message_.isEmpty()) return Outcome::Failed;
    return handOver(arguments) ? Outcome::HandedOver : Outcome::Failed;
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
