// gwtool's help and its manual page name the same options: every option a
// command declares is described in docs/gwtool.1.scd, and every option the
// manual describes is one a command declares.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "gwtool_runner.h"

namespace gw::anicursor::test {
namespace {

// The lines of `text` between the line `heading` and the next empty line.
std::vector<std::string> SectionLines(const std::string& text, const std::string& heading) {
    // The heading line itself is not returned. With no such heading the result is empty, and a
    // section with no blank line after it runs to the end of text.
    std::vector<std::string> lines;
    std::istringstream in(text);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (inside && line.empty()) break;
        if (inside) lines.push_back(line);
        if (line == heading) inside = true;
    }
    return lines;
}

class HelpAndManual : public GwtoolRun {};

TEST_F(HelpAndManual, NameTheSameOptions) {
    const char* source = std::getenv("GW_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "run through ctest (sets GW_SOURCE_DIR)";
    std::ifstream file(std::string(source) + "/docs/gwtool.1.scd");
    const std::string manual((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(manual.empty());
    std::set<std::string> described;
    // Only options marked in asterisks count, as *--depth*. A bare --depth in running text is
    // ignored.
    const std::regex markedOption(R"(\*(--[a-z][a-z-]*)\*)");
    for (std::sregex_iterator m(manual.begin(), manual.end(), markedOption), end; m != end; ++m) described.insert((*m)[1]);

    const Outcome overview = run("--help");
    ASSERT_EQ(overview.exitCode, 0);
    // --help and --version are global, so they count as declared without any command listing them.
    std::set<std::string> declared{"--help", "--version"};
    const std::regex optionName(R"(^\s+(?:-[a-z],)?(--[a-z][a-z-]*))");
    for (const std::string& row : SectionLines(overview.out, "Subcommands:")) {
        // Works when each row indents its command by two spaces. For "  convert  …", find(' ', 2)
        // is 9 and the length 9 − 2 = 7 gives "convert".
        const std::string command = row.substr(row.find_first_not_of(' '), row.find(' ', 2) - 2);
        // help declares no options of its own to check.
        if (command == "help") continue;
        EXPECT_NE(manual.find("*gwtool* *" + command + "*"), std::string::npos) << command << " is not in the synopsis";
        const Outcome help = run("help " + command);
        ASSERT_EQ(help.exitCode, 0) << command;
        for (const std::string& line : SectionLines(help.out, "Options:")) {
            std::smatch m;
            // Lines not starting with an indented "-x," or "--name" are descriptions and are
            // skipped.
            if (!std::regex_search(line, m, optionName)) continue;
            declared.insert(m[1]);
            EXPECT_TRUE(described.count(m[1])) << command << " " << m[1] << " is not in the manual";
        }
    }
    for (const std::string& option : described) {
        EXPECT_TRUE(declared.count(option)) << "the manual describes " << option << ", which no command declares";
    }
}

}  // namespace
}  // namespace gw::anicursor::test
