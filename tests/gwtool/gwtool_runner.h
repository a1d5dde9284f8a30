#pragma once
// Runs the gwtool program named by $GWTOOL inside a temporary folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "iconfile/test_support.h"

namespace gw::anicursor::test {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class GwtoolRun : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tool = std::getenv("GWTOOL");
        if (tool == nullptr || !std::filesystem::exists(tool)) GTEST_SKIP() << "GWTOOL does not name the gwtool program";
        tool_ = tool;
    }

    // `args` already quoted for the shell.
    Outcome run(const std::string& args) {
        const std::string errFile = dir_.path(".stderr");
        const std::string command = "cd '" + dir_.dir() + "' && '" + tool_ + "' " + args + " 2>'" + errFile + "'";
        Outcome o;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[4096];
            std::size_t n = 0;
            while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) o.out.append(buffer, n);
            const int status = ::pclose(pipe);
            o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        const iconfile::Bytes err = iconfile::test::ReadFile(errFile);
        o.err.assign(err.begin(), err.end());
        std::filesystem::remove(errFile);
        return o;
    }

    void put(const std::string& name, const iconfile::Bytes& bytes) { iconfile::test::WriteFile(dir_.path(name), bytes); }
    iconfile::Bytes get(const std::string& name) const { return iconfile::test::ReadFile(dir_.path(name)); }

    iconfile::test::TempDir dir_;
    std::string tool_;
};

}  // namespace gw::anicursor::test
