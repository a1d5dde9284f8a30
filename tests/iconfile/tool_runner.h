#pragma once
// Running programs from the tests: gwtool (named by the GWTOOL environment
// variable) and the independent tools the interop tests compare against.
#include <string>

namespace gw::iconfile::test {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `command` with /bin/sh in `folder`; stdout and stderr captured.
Outcome RunShell(const std::string& command, const std::string& folder);

// The gwtool program, or empty when GWTOOL does not name it.
std::string GwtoolPath();

// A Python that can import PIL: the system one first (a user's own Python may lack the Debian package).
std::string PythonWithPil();
// Whether a shell command exits 0.
bool Succeeds(const std::string& command);

}  // namespace gw::iconfile::test
