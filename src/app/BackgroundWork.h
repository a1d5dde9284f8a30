#pragma once
// One piece of blocking work at a time (reading a large program, waiting on a
// desktop tool) on a pool thread, so the window keeps painting and taking
// events: the busy pointer shows while it runs, and its result is handed to
// the GUI thread once it is done. The work must not touch widgets or the
// document; the step after it does that.
#include <QApplication>
#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

class BackgroundWork {
public:
    // `owner` (the part running the work) receives the result; the work runs
    // in `pool`, the application's shared pool when null.
    explicit BackgroundWork(QObject* owner, QThreadPool* pool = nullptr)
        : owner_(owner), pool_(pool != nullptr ? pool : QThreadPool::globalInstance()) {}
    // Waits for a work still running: what it reads stays alive until it ends.
    ~BackgroundWork() {
        if (!running_) return;
        future_.waitForFinished();
        QApplication::restoreOverrideCursor();
    }
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    bool busy() const { return running_; }

    // Runs `work()` on the pool and then `done(result)` on the GUI thread.
    // False, and nothing run, while an earlier work is still running.
    template <class Result, class Work, class Done>
    bool run(Work work, Done done) {
        if (running_) return false;
        running_ = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        auto* watcher = new QFutureWatcher<Result>(owner_);
        QObject::connect(watcher, &QFutureWatcherBase::finished, owner_,
                         [this, watcher, done = std::move(done)]() mutable {
                             running_ = false;
                             QApplication::restoreOverrideCursor();
                             watcher->deleteLater();
                             done(watcher->result());
                         });
        QFuture<Result> future = QtConcurrent::run(pool_, std::move(work));
        future_ = future;
        watcher->setFuture(future);
        return true;
    }

private:
    QObject* owner_;
    QThreadPool* pool_;
    QFuture<void> future_;
    bool running_ = false;
};
