/*
 * SIGINT and SIGTERM become a flag that a batch polls between files: the handler only stores the
 * signal number in a file-scope variable, the destructor puts the saved earlier actions back, and
 * endAsSignalled then raises that signal again with its default action. RemoveStaleTemporaries
 * separately deletes leftover temporary files whose writing process has ended.
 */
#include "gwtool/batch_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "core/atomic_replace.h"

namespace gw::gwtool {
namespace {

volatile std::sig_atomic_t stopSignal = 0;
constexpr int kStopSignals[] = {SIGINT, SIGTERM};
struct sigaction previousActions[2];

extern "C" void MarkStopped(int signal) { stopSignal = signal; }

// Signal 0 only probes: EPERM means the process exists under another user, so only ESRCH counts as
// ended.
bool Running(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH; }

}  // namespace

BatchInterrupts::BatchInterrupts() {
    // Cleared so that a signal caught by an earlier instance does not count.
    stopSignal = 0;
    struct sigaction action {};
    action.sa_handler = &MarkStopped;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 2; ++i) ::sigaction(kStopSignals[i], &action, &previousActions[i]);
}

BatchInterrupts::~BatchInterrupts() {
    for (int i = 0; i < 2; ++i) ::sigaction(kStopSignals[i], &previousActions[i], nullptr);
}

bool BatchInterrupts::stopped() const { return stopSignal != 0; }

void BatchInterrupts::endAsSignalled() const {
    const int signal = stopSignal;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);  // the default action of SIGINT and SIGTERM ends the program before this
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return;
    }
    const uid_t me = ::geteuid();
    while (const dirent* entry = ::readdir(dir)) {
        const long pid = core::TemporaryWriterOf(entry->d_name);
        if (pid <= 0 || pid == ::getpid() || Running(pid)) continue;
        struct stat st {};
        // Links are not followed, so the stat describes a link itself; S_ISREG is then false and a
        // link is never unlinked.
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_uid == me) ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace gw::gwtool
