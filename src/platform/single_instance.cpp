/*
 * Keeps the editor to one process per user with an flock on a lock file and a local socket beside
 * it. start() tries the lock. The holder listens and turns each same-user connection into a
 * RequestReader, which decodes one message, answers with a single byte and emits requestReceived.
 * A start that finds the lock held connects, sends its working folder and arguments, and waits for
 * that byte. lock() waits out a young folder at the lock path, and removeFolder() removes an old
 * one.
 */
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
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include "platform/instance_message.h"
#include "platform/local_socket.h"

namespace gw::platform {
namespace {

constexpr char kAcknowledge = 'K';

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray CurrentDirBytes() {
    char buffer[4096];
    // A working folder that does not fit the buffer, or cannot be read, becomes an empty field
    // rather than failing the hand-over.
    if (::getcwd(buffer, sizeof buffer) != nullptr) return QByteArray(buffer);
    return QByteArray();
}

}  // namespace

// One later start's connection: reads its request, acknowledges it, passes it
// on and goes. A peer that never finishes its request is dropped.
class SingleInstance::RequestReader : public QObject {
public:
    RequestReader(int fd, SingleInstance* instance) : QObject(instance), fd_(fd), instance_(instance) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &RequestReader::readSome);
        // The timer bounds the whole connection, not just idle time, so a peer that trickles bytes
        // is also dropped after kHandOverWait.
        QTimer::singleShot(kHandOverWait, this, &RequestReader::drop);
        // Reads at once, because data may already be waiting before the notifier first fires.
        readSome();
    }
    ~RequestReader() override { ::close(fd_); }

private:
    void readSome() {
        char chunk[4096];
        for (;;) {
            // Non-blocking: drains everything available, then decodes all that has gathered so
            // far.
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n > 0) {
                request_.append(chunk, n);
                // A request over kMaxInstanceMessage is dropped without being decoded.
                if (request_.size() > kMaxInstanceMessage) return drop();
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) break;
            // n == 0 means the peer closed; any other error also ends the connection.
            return drop();  // the peer left, or the connection failed
        }
        QList<QByteArray> fields;
        switch (DecodeInstanceMessage(request_, fields)) {
            // An incomplete message waits for the notifier to bring more bytes.
            case ParseState::NeedMore: return;
            case ParseState::Invalid: return drop();
            case ParseState::Complete: break;
        }
        (void)::send(fd_, &kAcknowledge, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        // drop() only schedules deletion, so instance_ and fields stay usable below. The notifier
        // is disabled so no further read runs.
        drop();
        // A message with no fields has no working folder and is ignored.
        if (fields.isEmpty()) return;
        const QByteArray workingDir = fields.takeFirst();
        emit instance_->requestReceived(workingDir, fields);
    }
    void drop() {
        notifier_->setEnabled(false);
        deleteLater();
    }

    int fd_;
    SingleInstance* instance_;
    QSocketNotifier* notifier_ = nullptr;
    QByteArray request_;
};

SingleInstance::SingleInstance(const QString& runtimeDir, QObject* parent)
    : QObject(parent), runtimeDir_(runtimeDir) {}

SingleInstance::~SingleInstance() {
    // The socket goes while the lock is still held: a later editor may take
    // the lock at once and put its own socket at the same path.
    if (listenFd_ >= 0) {
        // The notifier is deleted before its descriptor is closed.
        delete listener_;
        ::close(listenFd_);
        ::unlink(QFile::encodeName(socketPath()).constData());
    }
    if (lockFd_ >= 0) ::close(lockFd_);  // releases the lock
}

QString SingleInstance::lockPath() const { return runtimeDir_ + QStringLiteral("/glyphwright.lock"); }
QString SingleInstance::socketPath() const { return runtimeDir_ + QStringLiteral("/glyphwright.socket"); }

bool SingleInstance::acquire() { return lock() == LockState::Taken; }

SingleInstance::LockState SingleInstance::lock() {
    // Calling again after success keeps the lock already held.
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
        // Waits at most the folder age limit plus one second, about 4 s with the 3000 ms limit.
        // After that the folder is left alone.
        if (waited.elapsed() > kUnreadableLockAge.count() + 1000) {
            message_ = QStringLiteral("the lock %1 is a folder").arg(lockPath());
            return LockState::Refused;
        }
        emit waitingForLockFolder();
        // Blocks the calling thread, looking again every 100 ms.
        QThread::msleep(100);
    }
}

SingleInstance::LockState SingleInstance::tryLock() {
    const QByteArray path = QFile::encodeName(lockPath());
    int fd;
    do {
        // O_NOFOLLOW makes a symbolic link fail with ELOOP. O_CLOEXEC keeps the descriptor out of
        // programs started with exec.
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        struct stat status {};
        // A folder at the lock path makes open fail, so the folder is judged by its age instead.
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
        // LOCK_NB: another holder gives EWOULDBLOCK at once instead of a wait.
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return LockState::Held;
        message_ = QStringLiteral("cannot lock %1 (%2)").arg(lockPath(), SystemError(error));
        return LockState::Unavailable;
    }
    // The descriptor stays open for the whole run, because closing it releases the lock.
    lockFd_ = fd;
    return LockState::Taken;
}

SingleInstance::LockState SingleInstance::removeFolder() {
    const QByteArray path = QFile::encodeName(lockPath());
    struct stat status {};
    // If the folder vanished after the open, FolderYoung makes lock() try again after its pause.
    if (::lstat(path.constData(), &status) != 0) return LockState::FolderYoung;  // gone meanwhile: try again
    const double age = std::difftime(std::time(nullptr), status.st_mtime);
    const double limit = static_cast<double>(kUnreadableLockAge.count()) / 1000.0;
    // Age is in seconds and checked both ways, so a timestamp far in the future also counts as
    // old. Ages 2 and −2 wait; 5 and −5 remove.
    if (age < limit && age > -limit) return LockState::FolderYoung;
    // rmdir removes only an empty folder. ENOENT means another start removed it first, and that is
    // accepted.
    if (::rmdir(path.constData()) != 0 && errno != ENOENT) {
        message_ = QStringLiteral("the lock %1 is a folder that cannot be removed (%2)")
                       .arg(lockPath(), SystemError(errno));
        return LockState::Refused;
    }
    // Goes back to tryLock, which may return here if a new folder has appeared meanwhile.
    return tryLock();
}

SingleInstance::Outcome SingleInstance::start(const QList<QByteArray>& arguments) {
    message_.clear();
    switch (lock()) {
        case LockState::Taken:
            // If listen fails, that is only recorded in message_; the process still counts as the
            // first.
            listen();  // without it the editor still runs; message() says so
            return Outcome::First;
        case LockState::Held: return handOver(arguments) ? Outcome::HandedOver : Outcome::Failed;
        case LockState::Unavailable: return Outcome::Unguarded;
        case LockState::FolderYoung:  // lock() waits these out
        case LockState::Refused: break;
    }
    return Outcome::Failed;
}

bool SingleInstance::listen() {
    // Whoever holds the lock owns the socket name: one left by a crash goes.
    const QByteArray path = QFile::encodeName(socketPath());
    ::unlink(path.constData());
    QString error;
    listenFd_ = ListenAt(path, error);
    if (listenFd_ < 0) {
        message_ = QStringLiteral("later starts cannot reach this editor (%1)").arg(error);
        return false;
    }
    listener_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
    connect(listener_, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections() {
    // Accepts every pending connection on one activation, until AcceptFrom reports none.
    for (int fd = AcceptFrom(listenFd_); fd >= 0; fd = AcceptFrom(listenFd_)) {
        const auto peer = PeerUser(fd);
        // A peer whose user cannot be learned is closed just like one belonging to another user.
        if (!peer || *peer != ::geteuid()) {
            ::close(fd);
            continue;
        }
        // The reader is parented to this object and deletes itself when done.
        new RequestReader(fd, this);
    }
}

bool SingleInstance::handOver(const QList<QByteArray>& arguments) {
    // The working folder comes first; the reader takes it off the front.
    QList<QByteArray> fields{CurrentDirBytes()};
    fields += arguments;
    const QByteArray request = EncodeInstanceMessage(fields);
    const QByteArray path = QFile::encodeName(socketPath());
    QElapsedTimer waited;
    waited.start();
    // The running editor may still be starting: it holds the lock before it listens.
    while (waited.elapsed() < kHandOverWait.count()) {
        const int fd = ConnectTo(path);
        // No listener yet: retries every 100 ms until kHandOverWait runs out.
        if (fd < 0) {
            QThread::msleep(100);
            continue;
        }
        // Sending and receiving each get up to kHandOverWait, so a single attempt can outlast the
        // loop's own limit.
        const bool answered = SendAll(fd, request, kHandOverWait) && ReceiveByte(fd, kHandOverWait) == kAcknowledge;
        ::close(fd);
        if (answered) {
            message_ = QStringLiteral("Glyphwright is already running; the request went to it");
            return true;
        }
        // The first connection made ends the loop, whether or not it was answered.
        break;
    }
    message_ = QStringLiteral("Glyphwright is already running but does not answer");
    return false;
}

}  // namespace gw::platform
