// gwtool xcursor-theme --from-inf and windows-scheme refusing what they must:
// names from install.inf that leave its folder, files it names that are
// missing, files without a scheme, themes whose links leave them. Nothing is
// written then. (The round trip through libXcursor is in
// xcursor_interop_test.cpp.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "anicursor/ani_fixture.h"
#include "gwtool_runner.h"

namespace gw::anicursor::test {
namespace {

namespace fs = std::filesystem;

// An install.inf whose Schemes line gives `arrow` and `busy` as the first and
// fourth pointers.
std::string SchemeInfNaming(const std::string& arrow, const std::string& busy) {
    // The three commas after the Arrow path leave entries 2 and 3 of the Schemes value empty, so
    // Busy is entry 4, which the refusals name Wait. Each argument lands verbatim in the Strings
    // section, so a case controls exactly one file name.
    return "[Scheme.Reg]\r\nHKCU,\"Control Panel\\Cursors\\Schemes\",\"%SCHEME_NAME%\",,\"%10%\\%CUR_DIR%\\%Arrow%,,,"
           "%10%\\%CUR_DIR%\\%Busy%\"\r\n[Strings]\r\nSCHEME_NAME = \"Refused\"\r\nArrow = \"" + arrow +
           "\"\r\nBusy = \"" + busy + "\"\r\n";
}

// Each test starts with a scheme folder holding a real arrow.cur, a pointer one level above that
// folder, and a link inside the folder that points to the outer file.
class PointerScheme : public GwtoolRun {
protected:
    void SetUp() override {
        GwtoolRun::SetUp();
        fs::create_directories(dir_.path("scheme"));
        put("scheme/arrow.cur", Arrow());
        put("outside.cur", Bar());
        // The target is resolved from the link's own folder, so it reaches dir/outside.cur,
        // outside the scheme; the link.cur case relies on that.
        fs::create_symlink("../outside.cur", dir_.path("scheme/link.cur"));
    }
    // Overwrites install.inf, so each loop case reads only its own text.
    void putInf(const std::string& text) { put("scheme/install.inf", iconfile::Bytes(text.begin(), text.end())); }
};

TEST_F(PointerScheme, FromInfRefusesBadNamesMissingFilesAndFilesWithoutAScheme) {
    // Each case holds the inf text, extra arguments appended with their own leading space, the
    // expected exit code and a piece of stderr. 2u << 20 is 2,097,152 semicolons, and
    // default=arrow.cur beside --from-inf is a usage error with exit 2.
    const struct {
        std::string inf;
        std::string args;
        int exitCode;
        const char* message;
    } cases[] = {
        {SchemeInfNaming("arrow.cur", "../outside.cur"), "", 1, "'../outside.cur' is not a plain file name"},
        {SchemeInfNaming("arrow.cur", "..\\outside.cur"), "", 1, "entry 4 (Wait"},
        {SchemeInfNaming("/tmp/x.cur", "arrow.cur"), "", 1, "'/tmp/x.cur'"},
        {SchemeInfNaming("arrow.cur", "busy.ani"), "", 1, "Wait: busy.ani is not in the scheme's folder"},
        {SchemeInfNaming("arrow.cur", "install.inf"), "", 1, "scheme/install.inf"},
        {SchemeInfNaming("arrow.cur", "link.cur"), "", 1, "scheme/link.cur is not a file of the scheme's folder"},
        {"[Version]\r\nsignature=\"$CHICAGO$\"\r\n", "", 1, "holds no pointer scheme"},
        {std::string(2u << 20, ';'), "", 1, "larger than this program reads"},
        {SchemeInfNaming("arrow.cur", "arrow.cur"), " default=arrow.cur", 2, "no ROLE=FILE with it"},
    };
    // Every case fails, so the themes folder must never appear; a case that wrongly wrote it would
    // also make every later case fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        putInf(c.inf);
        const Outcome o = run("xcursor-theme themes --from-inf scheme/install.inf" + c.args);
        EXPECT_EQ(o.exitCode, c.exitCode) << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        EXPECT_FALSE(fs::exists(dir_.path("themes")));
    }
}

TEST_F(PointerScheme, WindowsSchemeRefusesThemesItCannotReadWhole) {
    // A theme gwtool wrote itself, used as the valid target of the Linked case and for the final
    // success.
    ASSERT_EQ(run("xcursor-theme themes --name Good default=scheme/arrow.cur").exitCode, 0);
    fs::create_directories(dir_.path("themes/Escape/cursors"));
    // Three levels up from cursors is the test folder, so the link resolves to outside.cur, beyond
    // the theme.
    fs::create_symlink("../../../outside.cur", dir_.path("themes/Escape/cursors/default"));
    fs::create_directories(dir_.path("themes/Empty/cursors"));
    fs::create_directories(dir_.path("themes/Linked"));
    // Linked's cursors folder is a link to Good's valid one: its files read, but the folder is not
    // the theme's own.
    fs::create_directory_symlink("../Good/cursors", dir_.path("themes/Linked/cursors"));
    fs::create_directories(dir_.path("themes/Damaged/cursors"));
    put("themes/Damaged/cursors/wait", iconfile::Bytes{'X', 'c', 'u', 'r', 1, 2});
    const struct {
        const char* theme;
        const char* message;
    } cases[] = {
        {"themes/Escape", "outside the theme's cursors folder"},
        {"themes/Empty", "a pointer for no Windows role"},
        {"themes/Linked", "is not a folder of the theme's own"},
        {"themes/Missing", "has no cursors folder"},
        {"themes/Damaged", "themes/Damaged/cursors/wait"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        const Outcome o = run(std::string("windows-scheme out ") + c.theme);
        EXPECT_EQ(o.exitCode, 1) << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        // themes/Missing is never created, and no case may make out.
        EXPECT_FALSE(fs::exists(dir_.path("out")));
    }
    // The scheme is named after the theme's folder when its index.theme has no name.
    fs::remove(dir_.path("themes/Good/index.theme"));
    // The trailing slash must not leave the name empty: the scheme is still named Good.
    const Outcome good = run("windows-scheme out themes/Good/");
    ASSERT_EQ(good.exitCode, 0) << good.err;
    EXPECT_TRUE(fs::exists(dir_.path("out/pointer.cur")));
    const iconfile::Bytes inf = get("out/install.inf");
    EXPECT_NE(std::string(inf.begin(), inf.end()).find("SCHEME_NAME = \"Good\""), std::string::npos);
}

}  // namespace
}  // namespace gw::anicursor::test
