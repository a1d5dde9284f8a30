#pragma once
// Runs the gwtool program named by $GWTOOL inside a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "iconfile/test_support.h"
#include "iconfile/tool_runner.h"

namespace gw::anicursor::test {

using iconfile::test::Outcome;

class GwtoolRun : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tool = std::getenv("GWTOOL");
        if (tool == nullptr || !std::filesystem::exists(tool)) GTEST_SKIP() << "GWTOOL does not name the gwtool program";
        tool_ = tool;
    }

    // `args` already quoted for the shell.
    Outcome run(const std::string& args) { return iconfile::test::RunShell("'" + tool_ + "' " + args, dir_.dir()); }

    void put(const std::string& name, const iconfile::Bytes& bytes) { iconfile::test::WriteFile(dir_.path(name), bytes); }
    iconfile::Bytes get(const std::string& name) const { return iconfile::test::ReadFile(dir_.path(name)); }

    iconfile::test::TempDir dir_;
    std::string tool_;
};

}  // namespace gw::anicursor::test
