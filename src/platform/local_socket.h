#pragma once
// Unix-domain stream sockets for the hand-over between editor starts, on the
// system's own calls: Qt's local sockets come with Qt Network, a library (and
// the dozen it pulls in) the editor would load at every start for this alone.
#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

namespace gw::platform {

// A non-blocking socket listening at `path`, which must not exist yet;
// -1 with `error` set when there is none.
int ListenAt(const QByteArray& path, QString& error);
// The next waiting connection of a listening socket, non-blocking; -1 when none waits.
int AcceptFrom(int listening);
// The user id of the process at the other end, if the system tells it.
std::optional<uid_t> PeerUser(int fd);

// A blocking connection to `path`; -1 when nobody listens there (yet).
int ConnectTo(const QByteArray& path);
// Sends all of `data`, or false once `timeout` has passed or the peer is gone.
bool SendAll(int fd, const QByteArray& data, std::chrono::milliseconds timeout);
// One byte from the peer, or nothing once `timeout` has passed or the peer is gone.
std::optional<char> ReceiveByte(int fd, std::chrono::milliseconds timeout);

}  // namespace gw::platform
