// gwtool ani, info, xcursor and xcursor-theme end to end: bytes, exit codes
// and messages.
#include <gtest/gtest.h>

#include <filesystem>

#include "anicursor/ani_fixture.h"
#include "anicursor/ani_layout.h"
#include "anicursor/ani_reader.h"
#include "anicursor/xcursor_convert.h"
#include "anicursor/xcursor_theme.h"
#include "gwtool_runner.h"
#include "language/ini_file.h"
#include "language/language_pack.h"

namespace gw::anicursor {
namespace {

namespace fs = std::filesystem;

// Before each test, writes the two cursor fixtures as a.cur and b.cur in the run folder used by
// `run`.
class GwtoolAni : public test::GwtoolRun {
protected:
    void SetUp() override {
        GwtoolRun::SetUp();
        put("a.cur", test::Arrow());
        put("b.cur", test::Bar());
    }
};

// Takes message `index` from the English language file in the source tree. If the variable is
// unset it returns a placeholder, so the failing test shows a readable mismatch.
std::string EnglishMessage(int index) {
    const char* source = std::getenv("GW_SOURCE_DIR");
    if (source == nullptr) return "(GW_SOURCE_DIR not set)";
    const auto ini = language::IniFile::Load(std::string(source) + "/data/Languages/English.ini");
    return language::LoadMessages(ini)[static_cast<std::size_t>(index)];
}

TEST_F(GwtoolAni, WritesTheWritersLayout) {
    const test::Outcome o = run("ani out.ani --interval 100 a.cur b.cur a.cur");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const std::vector<Bytes> frames = {test::Arrow(), test::Bar(), test::Arrow()};
    const std::vector<iconfile::ByteSpan> spans(frames.begin(), frames.end());
    // 100 ms is stored as rate 6, in sixtieths of a second.
    EXPECT_EQ(get("out.ani"), BuildAniFile(spans, 6).value());
}

// Message 30 is for a bad interval and is checked before frames (the third case has none); 31 is
// for no frames. "--interval=12abc" is accepted. Exit 2 with no message covers a missing interval
// or an option given after a frame.
TEST_F(GwtoolAni, IntervalAndFramesAreCheckedWithTheEditorsMessages) {
    const struct {
        const char* args;
        int exitCode;
        int message;  // -1: none
    } cases[] = {
        {"ani out.ani --interval 0 a.cur", 1, 30},   {"ani out.ani --interval abc a.cur", 1, 30},
        {"ani out.ani --interval 0", 1, 30},         {"ani out.ani --interval 10", 1, 31},
        {"ani out.ani --interval=12abc a.cur", 0, -1}, {"ani out.ani a.cur", 2, -1},
        {"ani a.cur --interval 10 b.cur", 2, -1},
    };
    for (const auto& c : cases) {
        // Removed first, so the existence check below reflects only this run.
        fs::remove(dir_.path("out.ani"));
        const test::Outcome o = run(c.args);
        EXPECT_EQ(o.exitCode, c.exitCode) << c.args << ": " << o.err;
        if (c.message >= 0) {
            EXPECT_EQ(o.err, "gwtool: out.ani: " + EnglishMessage(c.message) + "\n") << c.args;
        }
        // The output file exists exactly when the run succeeded.
        EXPECT_EQ(fs::exists(dir_.path("out.ani")), c.exitCode == 0) << c.args;
    }
    ASSERT_EQ(run("ani out.ani --interval=12abc a.cur").exitCode, 0);
    // 12 ms is 0.72 sixtieths and is stored as rate 1.
    EXPECT_EQ(ReadAni(get("out.ani")).value().steps.front().rate, 1u) << "12abc read as 12 ms";
}

TEST_F(GwtoolAni, AMissingFrameIsNamedAndNothingIsWritten) {
    const test::Outcome o = run("ani out.ani --interval 10 a.cur gone.cur");
    // A missing frame exits 1, naming the file, before anything is written.
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_NE(o.err.find("gone.cur: cannot open"), std::string::npos) << o.err;
    EXPECT_FALSE(fs::exists(dir_.path("out.ani")));
}

// 25 ms becomes rate 2, printed back as 33 ms. Frame 1 starts after frame 0's data plus an 8-byte
// chunk header, and each frame's image bytes follow its 22-byte header (6-byte directory plus one
// 16-byte entry).
TEST_F(GwtoolAni, InfoListsFramesStepsAndRates) {
    ASSERT_EQ(run("ani out.ani --interval 25 a.cur b.cur").exitCode, 0);
    const test::Outcome o = run("info out.ani");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const std::size_t arrow = test::Arrow().size();
    const std::string expected =
        "ani frames=2 steps=2 rate=2 flags=1\n"
        "title: " + std::string(kAniName) + "\n"
        "author: " + std::string(kAniArtist) + "\n"
        "frame 0: at=174 length=" + std::to_string(arrow) + " cursor 8x8 bits=1 colours=0 hotspot=0,0 bytes=" +
        std::to_string(arrow - 22) + " offset=22 alpha=mask\n"
        "frame 1: at=" + std::to_string(174 + arrow + 8) + " length=" + std::to_string(test::Bar().size()) +
        " cursor 8x8 bits=24 colours=0 hotspot=2,7 bytes=" + std::to_string(test::Bar().size() - 22) + " offset=22 alpha=mask\n"
        "step 0: frame 0 rate=2 (33 ms)\n"
        "step 1: frame 1 rate=2 (33 ms)\n";
    EXPECT_EQ(o.out, expected);

    // A RIFF size of 4294967295 declared in a 12-byte file must be refused with both numbers
    // named.
    put("bad.ani", Bytes{'R', 'I', 'F', 'F', 0xFF, 0xFF, 0xFF, 0xFF, 'A', 'C', 'O', 'N'});
    const test::Outcome bad = run("info bad.ani");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.err, "gwtool: bad.ani: RIFF size: 4294967295 does not fit the file of 12 bytes\n");
}

TEST_F(GwtoolAni, XcursorWritesWhatTheConverterMakes) {
    ASSERT_EQ(run("ani out.ani --interval 100 a.cur b.cur").exitCode, 0);
    // The single cursor and the animated file must both match what the converter encodes from the
    // same input.
    for (const char* input : {"a.cur", "out.ani"}) {
        const test::Outcome o = run(std::string("xcursor ") + input + " pointer");
        ASSERT_EQ(o.exitCode, 0) << o.err;
        const auto images = XcursorImagesFromFile(get(input));
        EXPECT_EQ(get("pointer"), EncodeXcursor(images.value()).value()) << input;
    }
    EXPECT_EQ(run("xcursor a.png pointer").exitCode, 1);
    // A missing output name is a usage error (exit 2); an unreadable input exits 1.
    EXPECT_EQ(run("xcursor a.cur").exitCode, 2);
}

// Text from the file reaches the terminal escaped: a title that would clear
// the screen and ring the bell is printed as its escapes.
TEST_F(GwtoolAni, InfoPrintsTheTitleAndAuthorEscaped) {
    using test::Riff;
    const Bytes title = {0x1B, '[', '2', 'J', 0x07, 'T', 0};
    const Bytes author = {0x1B, ']', '0', ';', 'x', 0x07, 0};
    put("escapes.ani", Riff::File({Riff::List("INFO", {Riff::Chunk("INAM", title), Riff::Chunk("IART", author)}),
                                   Riff::Anih(1, 1, 6, 1), Riff::List("fram", {Riff::Chunk("icon", test::Arrow())})}));
    const test::Outcome o = run("info escapes.ani");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // Control bytes are printed as \x escapes and the terminating zero is dropped.
    EXPECT_NE(o.out.find("\ntitle: \\x1b[2J\\x07T\nauthor: \\x1b]0;x\\x07\n"), std::string::npos) << o.out;
}

// One 256 x 256 frame shown in 600 steps would make a 157 MB Xcursor file from
// a file of 20 KB: refused before any frame is copied, nothing written.
TEST_F(GwtoolAni, XcursorRefusesAFileLargerThanItsLimit) {
    using test::Riff;
    const Bytes frame =
        iconfile::WriteCursorImage(core::Image(256, 256, 0), core::kDefaultTransparent, 1, {0, 0}).value();
    // All 600 steps show frame 0. The size is 16 + 600 * (12 + 36 + 256 * 256 * 4) = 157315216
    // bytes, against a limit of 134217728 (128 MiB).
    put("steps.ani", Riff::File({Riff::Anih(1, 600, 6, 1), Riff::Table("seq ", std::vector<std::uint32_t>(600, 0)),
                                 Riff::List("fram", {Riff::Chunk("icon", frame)})}));
    const test::Outcome o = run("xcursor steps.ani pointer");
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(o.err, "gwtool: steps.ani: Xcursor: the file would take 157315216 bytes, more than the 134217728 "
                     "this program writes\n");
    EXPECT_FALSE(fs::exists(dir_.path("pointer")));
}

// Every bad role, name or inherits value is a usage error (exit 2), caught before the theme folder
// is made.
TEST_F(GwtoolAni, XcursorThemeRefusesUnknownAndRepeatedRoles) {
    const struct {
        const char* args;
        const char* error;
    } cases[] = {
        {"xcursor-theme t --name T sparkle=a.cur", "unknown role 'sparkle'"},
        {"xcursor-theme t --name T default=a.cur left_ptr=b.cur", "role 'default' is given more than once"},
        {"xcursor-theme t --name a/b default=a.cur", "theme name"},
        {"xcursor-theme t default=a.cur", "needs --name"},
        {"xcursor-theme t --name T default", "is not ROLE=FILE"},
        {"xcursor-theme t --name default default=a.cur", "cannot inherit itself (give --inherits NAME)"},
        {"xcursor-theme t --name T --inherits T default=a.cur", "cannot inherit itself"},
        {"xcursor-theme t --name T --inherits Adwaita,a/b default=a.cur", "--inherits: 'a/b'"},
        {"xcursor-theme t --name T --inherits '' default=a.cur", "--inherits: no theme is named"},
    };
    for (const auto& c : cases) {
        const test::Outcome o = run(c.args);
        EXPECT_EQ(o.exitCode, 2) << c.args;
        EXPECT_NE(o.err.find(c.error), std::string::npos) << c.args << ": " << o.err;
    }
    EXPECT_FALSE(fs::exists(dir_.path("t")));
    // A frame that cannot be read exits 1, and the theme folder is still absent.
    const test::Outcome missing = run("xcursor-theme t --name T default=a.cur text=gone.cur");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(fs::exists(dir_.path("t"))) << "nothing written before every file is read";
}

// Roles a theme does not give fall back to the theme its index names.
TEST_F(GwtoolAni, XcursorThemeNamesTheThemeItInherits) {
    const struct {
        const char* args;
        const char* index;
    } cases[] = {
        {"xcursor-theme t --name A default=a.cur", "t/A/index.theme"},
        {"xcursor-theme t --name B --inherits Adwaita,hicolor default=a.cur", "t/B/index.theme"},
        {"xcursor-theme t --name default --inherits Adwaita default=a.cur", "t/default/index.theme"},
    };
    // Without `--inherits` the index inherits "default"; a theme named "default" is allowed once
    // it names another theme to inherit.
    const std::string expected[] = {ThemeIndexText("A", "default"), ThemeIndexText("B", "Adwaita,hicolor"),
                                    ThemeIndexText("default", "Adwaita")};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const test::Outcome o = run(cases[i].args);
        ASSERT_EQ(o.exitCode, 0) << cases[i].args << ": " << o.err;
        const Bytes index = get(cases[i].index);
        EXPECT_EQ(std::string(index.begin(), index.end()), expected[i]) << cases[i].args;
    }
    // Pins the exact index text, so the comparisons above do not merely agree with themselves.
    EXPECT_EQ(ThemeIndexText("A", "default"),
              "[Icon Theme]\nName=A\nComment=Pointer theme made with Glyphwright\nInherits=default\n");
}

}  // namespace
}  // namespace gw::anicursor
