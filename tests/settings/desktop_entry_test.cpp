/*
 * Tests ExecArgument, which turns an executable path into one argument of a desktop entry's Exec
 * line, and DesktopEntry, which builds the whole entry. Quoting must appear only when the path
 * needs it, and each accepted path must read back unchanged through ParseExec, a model of a
 * launcher's parser. Paths that cannot be written are refused as the executable and as the icon.
 * The installed entry must equal the program's own output byte for byte.
 */
#include "settings/desktop_entry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "gw/project_info.h"

namespace gw::settings {
namespace {

// How a launcher reads an Exec value back into arguments: string escapes
// first, then double-quoted arguments with their backslash escapes, then
// "%%" as a literal '%'. Field codes other than %% are kept as they stand.
std::vector<std::string> ParseExec(std::string_view value) {
    // First pass: string-level escapes. A backslash takes the next character, mapping s, n, t and
    // r and keeping any other character, so a doubled backslash becomes one. A backslash at the
    // very end stays as it is.
    std::string s;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            char n = value[++i];
            s += n == 's' ? ' ' : n == 'n' ? '\n' : n == 't' ? '\t' : n == 'r' ? '\r' : n;
        } else {
            s += value[i];
        }
    }
    std::vector<std::string> args;
    std::size_t i = 0;
    // Second pass: arguments split on spaces. A quoted argument runs to the next unescaped quote,
    // and a backslash inside it is dropped and the following character kept.
    while (i < s.size()) {
        if (s[i] == ' ') { ++i; continue; }
        std::string arg;
        if (s[i] == '"') {
            for (++i; i < s.size() && s[i] != '"'; ++i) {
                if (s[i] == '\\' && i + 1 < s.size()) ++i;
                arg += s[i];
            }
            // Steps over the closing quote. If there is none, i passes the end and the outer loop
            // stops.
            ++i;
        } else {
            while (i < s.size() && s[i] != ' ') arg += s[i++];
        }
        // Keeps the first '%' of each "%%" and skips the second, so "%%f" gives "%f" while a lone
        // "%f" is kept as it stands.
        std::string unpercent;
        for (std::size_t k = 0; k < arg.size(); ++k) {
            unpercent += arg[k];
            if (arg[k] == '%' && k + 1 < arg.size() && arg[k + 1] == '%') ++k;
        }
        args.push_back(unpercent);
    }
    return args;
}

TEST(DesktopEntry, ExecArgumentQuotesOnlyWhenNeeded) {
    struct Case {
        std::string_view path, written;
    };
    // Worked case: "/opt/a$b/gw" is written as a quoted string holding a\\$b. ParseExec's first
    // pass turns the two backslashes into one, giving a\$b. Its quoted-argument pass then drops
    // that backslash, giving back "/opt/a$b/gw". A '%' needs no quotes, only doubling. Non-ASCII
    // UTF-8 passes through unquoted.
    const Case cases[] = {
        {"/usr/bin/glyphwright", "/usr/bin/glyphwright"},
        {"/opt/My Apps/gw", "\"/opt/My Apps/gw\""},
        {"/opt/50%/gw", "/opt/50%%/gw"},
        {"/opt/a$b/gw", "\"/opt/a\\\\$b/gw\""},
        {"/opt/a\\b/gw", "\"/opt/a\\\\\\\\b/gw\""},
        {"/opt/a\"b/gw", "\"/opt/a\\\\\"b/gw\""},
        {"/opt/it's/gw", "\"/opt/it's/gw\""},
        {"/opt/Glyphwr\xC4\xABght/gw", "/opt/Glyphwr\xC4\xABght/gw"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExecArgument(c.path), c.written) << c.path;
}

TEST(DesktopEntry, ExecArgumentReadsBackAsThePath) {
    const std::string_view paths[] = {
        "/usr/bin/glyphwright", "/home/ann/My Apps/gw", "/opt/100% sure/gw", "/opt/$HOME/gw",
        "/opt/a\\b\\\\c/gw",    "/opt/\"q\"/gw",         "/opt/`cmd`/gw",     "/opt/a;b|c&d/gw",
        "/opt/~(x)*?#<>/gw",    "/opt/it's/gw",          "/opt/%f/gw",
    };
    for (std::string_view path : paths) {
        auto arg = ExecArgument(path);
        ASSERT_TRUE(arg) << path;
        // The appended "%f" must survive as a separate field code, while "/opt/%f/gw" must come
        // back as literal text, which needs its '%' doubled.
        std::vector<std::string> expected{std::string(path), "%f"};
        EXPECT_EQ(ParseExec(*arg + " %f"), expected) << *arg;
    }
}

TEST(DesktopEntry, UnwritablePathsAreRefused) {
    // The refused paths are: empty, those holding control characters or DEL, and byte sequences
    // that are not valid UTF-8.
    const std::string_view bad[] = {
        "", "/opt/a\nb", "/opt/a\tb", "/opt/a\x01" "b", "/opt/a\x7f" "b", "/opt/\xff", "/opt/\xC0\xAF",
        "/opt/\xED\xA0\x80", "/opt/\xE2\x82",
    };
    for (std::string_view path : bad) {
        EXPECT_FALSE(ExecArgument(path)) << testing::PrintToString(std::string(path));
        EXPECT_FALSE(DesktopEntry(path, "glyphwright"));
        // The empty path is skipped as an icon, so only non-empty bad texts are checked there.
        if (!path.empty()) {
            EXPECT_FALSE(DesktopEntry("/usr/bin/glyphwright", path)) << "as the icon";
        }
    }
}

// The entry the association writes is the installed one with another Exec
// (and, for a copy outside the icon theme's folders, another Icon).
TEST(DesktopEntry, InstalledEntryIsTheOneTheProgramWrites) {
    // The installed file's path comes from the environment that ctest sets; run directly, the test
    // fails here.
    const char* path = std::getenv("GW_INSTALLED_DESKTOP_ENTRY");
    ASSERT_NE(path, nullptr) << "run through ctest";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::ostringstream installed;
    installed << in.rdbuf();
    // Whole-text equality: the entry built with the bare name "glyphwright" and the app id as icon
    // must be the installed file exactly.
    EXPECT_EQ(DesktopEntry("glyphwright", project::kAppId), installed.str());
    EXPECT_EQ(DesktopFileName(), std::string(project::kAppId) + ".desktop");
}

TEST(DesktopEntry, ListsEveryTypeTheEditorOpens) {
    // The backslash in the icon path is doubled in the Icon value (checked below). The executable
    // path needs no quotes, so Exec holds it bare before "%f".
    const auto entry = DesktopEntry("/opt/gw/bin/glyphwright", "/opt/gw/share/icons/g\\w.svg");
    ASSERT_TRUE(entry);
    EXPECT_NE(entry->find("\nMimeType=image/vnd.microsoft.icon;image/x-icon;image/x-win-bitmap;"
                          "application/x-navi-animation;\n"),
              std::string::npos);
    EXPECT_NE(entry->find("\nExec=/opt/gw/bin/glyphwright %f\n"), std::string::npos);
    EXPECT_NE(entry->find("\nIcon=/opt/gw/share/icons/g\\\\w.svg\n"), std::string::npos);
}

}  // namespace
}  // namespace gw::settings
