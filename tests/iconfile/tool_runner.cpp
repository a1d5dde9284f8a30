/*
 * Runs commands for the tests. RunShell changes into a folder, sends the command's stderr to a
 * file there, reads stdout through popen, then reads that file back and deletes it. GwtoolPath and
 * PythonWithPil find the tools the tests need and give an empty string when they are absent.
 */
#include "tool_runner.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "test_support.h"

namespace gw::iconfile::test {

Outcome RunShell(const std::string& command, const std::string& folder) {
    const std::string errFile = folder + "/.stderr.txt";
    // The braces group the whole command, so the stderr redirect covers every part of a compound
    // command, and the folder is single-quoted.
    const std::string full = "cd '" + folder + "' && { " + command + " ; } 2>'" + errFile + "'";
    Outcome o;
    if (FILE* pipe = ::popen(full.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) o.out.append(buffer, n);
        const int status = ::pclose(pipe);
        // exitCode stays -1 when popen fails or the shell did not exit normally.
        o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const Bytes err = ReadFile(errFile);
    o.err.assign(err.begin(), err.end());
    std::filesystem::remove(errFile);
    return o;
}

std::string GwtoolPath() {
    const char* tool = std::getenv("GWTOOL");
    // An unset GWTOOL, or one naming no existing path, both give an empty string.
    if (tool == nullptr || !std::filesystem::exists(tool)) return {};
    return std::filesystem::absolute(tool).string();
}

bool Succeeds(const std::string& command) {
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string PythonWithPil() {
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        if (Succeeds(std::string(python) + " -c 'import PIL'")) return python;
    }
    return {};
}

}  // namespace gw::iconfile::test
