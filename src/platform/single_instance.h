#pragma once
// One editor per user: the first start holds a lock file in the user's
// run-time folder and listens on a local socket beside it. A later start
// finds the lock held and hands its working folder and arguments to the
// running editor (which raises its window and opens the file), then ends.
// Only a peer running as the same user is listened to.
//
// A lock left by a crashed editor is taken over at once (it records the
// holder's process id); a lock that cannot be read at all (empty, garbage,
// a folder) is taken over once it is older than kUnreadableLockAge.
#include <QByteArray>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace gw::platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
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
        Failed,      // a running editor could not be reached: message() says why
        Unguarded,   // no private folder for the lock: message() says why; run anyway
    };
    // `arguments` are the command-line arguments as the system gave them (bytes).
    Outcome start(const QList<QByteArray>& arguments);
    // Why start() did not give First, in words for standard error.
    QString message() const { return message_; }

    // Takes the lock alone (no socket); false when another process holds it.
    bool acquire();
    QString lockPath() const;
    QString socketPath() const;

signals:
    // A later start: its working folder and its arguments (possibly none).
    void requestReceived(const QByteArray& workingDir, const QList<QByteArray>& arguments);

private:
    bool listen();
    bool handOver(const QList<QByteArray>& arguments);
    void acceptConnection();
    void readRequest(QLocalSocket* socket);

    QString runtimeDir_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    QString message_;
};

}  // namespace gw::platform
