/*
 * Finds update-desktop-database on $PATH and runs it on the applications folder as a child process
 * with its standard streams on /dev/null. The child is polled every 5 ms until it ends or the
 * timeout passes, and then it is killed. Only an exit status of 0 counts as Refreshed.
 */
#include "settings/desktop_database.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

extern char** environ;

namespace gw::settings {

std::optional<std::filesystem::path> FindOnPath(std::string_view program, const GetEnv& getenv) {
    const char* value = getenv("PATH");
    std::string_view list = value ? value : "";
    // Entries are split at ':'; for "/usr/bin:/bin" the loop tries "/usr/bin" and then "/bin". An
    // empty entry, as in "a::b", is not absolute and is skipped.
    while (!list.empty()) {
        const auto colon = list.find(':');
        const std::filesystem::path dir(list.substr(0, colon));
        list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
        if (!dir.is_absolute()) continue;  // a relative entry would depend on the working folder
        const std::filesystem::path candidate = dir / std::string(program);
        std::error_code ec;
        // X_OK checks that the process may run the file, so a non-executable file further up $PATH
        // does not hide a usable one.
        if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

DatabaseRefresh RefreshDesktopDatabase(const std::filesystem::path& applicationsDir, const GetEnv& getenv,
                                       std::chrono::milliseconds timeout) {
    const auto tool = FindOnPath("update-desktop-database", getenv);
    if (!tool) return DatabaseRefresh::ToolMissing;

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return DatabaseRefresh::ToolFailed;
    // Input from /dev/null keeps the tool from waiting on the terminal, and its output cannot
    // reach the editor's console.
    for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    std::string toolArg = tool->string(), dirArg = applicationsDir.string();
    // The argv pointers point into toolArg and dirArg, which outlive the posix_spawn call.
    char* argv[] = {toolArg.data(), dirArg.data(), nullptr};
    pid_t pid = -1;
    // posix_spawn, not posix_spawnp, is given the absolute path FindOnPath found, so $PATH is
    // searched only once.
    const int rc = posix_spawn(&pid, toolArg.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return DatabaseRefresh::ToolFailed;

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        // A wait interrupted by a signal is retried; any other error from waitpid ends the refresh
        // as failed.
        if (done < 0 && errno != EINTR) return DatabaseRefresh::ToolFailed;
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            // The killed child is waited for so it does not remain as a zombie; an interrupted
            // wait is repeated.
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
            return DatabaseRefresh::ToolFailed;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by a signal, or one with a non-zero exit code, is ToolFailed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? DatabaseRefresh::Refreshed : DatabaseRefresh::ToolFailed;
}

}  // namespace gw::settings
