#pragma once
// One editor per user: the first start holds an advisory lock (flock) on a
// file in the user's run-time folder and listens on a local socket beside it.
// A later start finds the lock held and hands its working folder and
// arguments to the running editor, then ends. Only a peer running as the same
// user is listened to.
//
// The kernel drops the lock with its holder, so a crashed editor leaves
// nothing to take over, and taking the lock writes nothing (no flush to disk
// on the way to the first window); what the lock file holds does not matter.
// The lock file is never followed through a symbolic link. A folder in its
// place is removed once it is older than kUnreadableLockAge, when empty.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <chrono>

class QSocketNotifier;

namespace gw::platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // A younger folder at the lock path may be another start's doing, so it is waited for.
    static constexpr std::chrono::milliseconds kUnreadableLockAge{3000};
    // How long a later start waits for the running editor to take its request.
    static constexpr std::chrono::milliseconds kHandOverWait{5000};

    // The lock and the socket live in `runtimeDir`; an empty folder name
    // means there is nowhere private to put them (start() then says so).
    explicit SingleInstance(const QString& runtimeDir, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Outcome {
        First,       // this process is the editor; requestReceived brings later starts
        HandedOver,  // the running editor took the request; this process should end
        Failed,      // a running editor could not be reached, or something at the lock
                     // path is left alone: message() says why
        Unguarded,   // no lock to be had (no private folder, no lock file, no locking):
                     // message() says why; run anyway
    };
    // `arguments` are the command-line arguments as the system gave them (bytes).
    Outcome start(const QList<QByteArray>& arguments);
    // Why start() did not give First, in words for standard error.
    QString message() const { return message_; }

    // Takes the lock alone (no socket); false when another process holds it
    // or when it cannot be taken (message() then says why).
    bool acquire();
    QString lockPath() const;
    QString socketPath() const;

signals:
    // A later start: its working folder and its arguments (possibly none).
    void requestReceived(const QByteArray& workingDir, const QList<QByteArray>& arguments);
    // A young folder at the lock path is being waited out (once a look).
    void waitingForLockFolder();

private:
    class RequestReader;
    enum class LockState {
        Taken,
        Held,         // by another editor
        FolderYoung,  // a folder at the lock path, too young to remove yet
        Refused,      // something at the lock path is left alone: message() says why
        Unavailable,  // no lock to be had here (cannot create it, no locking): message() says why
    };
    LockState lock();
    LockState tryLock();
    LockState removeFolder();
    bool listen();
    bool handOver(const QList<QByteArray>& arguments);
    void acceptConnections();

    QString runtimeDir_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    QSocketNotifier* listener_ = nullptr;
    QString message_;
};

}  // namespace gw::platform
