/*
 * Wraps the POSIX calls for a local stream socket. The listening side calls ListenAt, then
 * AcceptFrom for each connection, and may check the peer with PeerUser. The connecting side calls
 * ConnectTo, then SendAll and ReceiveByte; each of these runs one deadline across all its retries
 * through WaitFor. Every socket is close-on-exec. The listening and accepted ones are
 * non-blocking, while the connected one blocks but is only sent to or read after a poll and with
 * MSG_DONTWAIT. The caller closes each returned descriptor.
 */
#include "platform/local_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <cerrno>
#include <cstring>

namespace gw::platform {
namespace {

// The socket address of `path`; nothing when the path does not fit.
std::optional<sockaddr_un> AddressOf(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating zero that the zeroed address supplies, so a path of
    // exactly sizeof sun_path bytes is refused.
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

// Waits until `fd` is ready for `events`; false once `timeout` has passed on `clock`.
bool WaitFor(int fd, short events, const QElapsedTimer& clock, std::chrono::milliseconds timeout) {
    for (;;) {
        // The time left is recomputed on each pass, so retries after EINTR do not stretch the
        // total wait past `timeout`.
        const qint64 left = timeout.count() - clock.elapsed();
        if (left <= 0) return false;
        pollfd wait{fd, events, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left));
        if (ready > 0) return true;
        // A zero result (poll's own timeout) loops round and ends at the check above; EINTR tries
        // again.
        if (ready < 0 && errno != EINTR) return false;
    }
}

}  // namespace

int ListenAt(const QByteArray& path, QString& error) {
    const auto address = AddressOf(path);
    if (!address) {
        error = QStringLiteral("the socket path is too long");
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    // bind fails when something already exists at the path; on either failure the descriptor is
    // closed so none is leaked.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 || ::listen(fd, 8) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return -1;
    }
    return fd;
}

int AcceptFrom(int listening) {
    for (;;) {
        const int fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        // The socket is non-blocking, so an empty queue returns -1 with EAGAIN at once; only EINTR
        // retries.
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

std::optional<uid_t> PeerUser(int fd) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    // SO_PEERCRED gives the credentials the kernel recorded for the peer process.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return std::nullopt;
    return credentials.uid;
}

int ConnectTo(const QByteArray& path) {
    const auto address = AddressOf(path);
    if (!address) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int rc;
    do {
        rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool SendAll(int fd, const QByteArray& data, std::chrono::milliseconds timeout) {
    QElapsedTimer clock;
    clock.start();
    qsizetype sent = 0;
    while (sent < data.size()) {
        if (!WaitFor(fd, POLLOUT, clock, timeout)) return false;
        const ssize_t n = ::send(fd, data.constData() + sent, static_cast<std::size_t>(data.size() - sent),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            return false;
        }
    }
    return true;
}

std::optional<char> ReceiveByte(int fd, std::chrono::milliseconds timeout) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (!WaitFor(fd, POLLIN, clock, timeout)) return std::nullopt;
        char byte = 0;
        const ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT);
        if (n == 1) return byte;
        // A zero result is end of stream, meaning the peer closed without sending a byte.
        if (n == 0 || (errno != EINTR && errno != EAGAIN)) return std::nullopt;
    }
}

}  // namespace gw::platform
