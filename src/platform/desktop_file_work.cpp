#include "platform/desktop_file_work.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace gw::platform {
namespace {

// One thread, owned by the application, so it is waited for when the application ends.
QThreadPool* DesktopFileThread() {
    static QPointer<QThreadPool> pool;
    if (pool.isNull()) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    return pool;
}

}  // namespace

void RunDesktopFileWork(std::function<void()> work) { DesktopFileThread()->start(std::move(work)); }

void FinishDesktopFileWork() { DesktopFileThread()->waitForDone(); }

}  // namespace gw::platform
