// The start-up check of the display: the screen holds the window at any
// scaling, and the message says what is needed in the user's language.
#include <gtest/gtest.h>

#include "language/ini_file.h"
#include "platform/data_paths.h"
#include "platform/display_check.h"

using gw::platform::CheckDisplay;
using gw::platform::DisplayInfo;
using gw::platform::DisplayProblem;

namespace {

// Loads a language file of the data folder by name, such as "German".
gw::language::IniFile Language(const char* name) {
    return gw::language::IniFile::Load(gw::platform::LanguageFilePath(QLatin1String(name)).toStdString());
}

}  // namespace

TEST(DisplayCheck, TheScreenMustHoldTheWindowAtItsScaling) {
    // The window's size in logical pixels, the same units as each DisplayInfo's screen size.
    const QSize window(642, 530);
    struct Case {
        const char* name;
        DisplayInfo display;
        QSize window;
        std::optional<DisplayProblem::Kind> problem;
        // No value means the display passes.
        QSize needed;  // device pixels, for TooSmall
    };
    // Needed sizes are the window times the scaling: 642 x 2 = 1284, 530 x 2 = 1060. At 1.5x the
    // screen of 853 x 682 holds 642 x 530. The small-window cases show a lower bound: 630 x 500
    // fails with 640 x 480 needed though 300 x 200 fits, while 330 x 250 at 2x, 660 x 500 device
    // pixels, passes. The last case fails both size and colours and reports TooSmall.
    const Case cases[] = {
        {"1024 x 768", {QSize(1024, 768), 24, 1.0}, window, std::nullopt, {}},
        {"just the window", {QSize(642, 530), 24, 1.0}, window, std::nullopt, {}},
        {"one row short", {QSize(642, 529), 24, 1.0}, window, DisplayProblem::Kind::TooSmall, QSize(642, 530)},
        {"1024 x 768 at 2x", {QSize(512, 384), 24, 2.0}, window, DisplayProblem::Kind::TooSmall, QSize(1284, 1060)},
        {"2048 x 1536 at 2x", {QSize(1024, 768), 24, 2.0}, window, std::nullopt, {}},
        {"1920 x 1080 at 2x, a panel", {QSize(960, 508), 24, 2.0}, window, DisplayProblem::Kind::TooSmall,
         QSize(1284, 1060)},
        {"1280 x 1024 at 1.5x", {QSize(853, 682), 24, 1.5}, window, std::nullopt, {}},
        {"small window, small screen", {QSize(630, 500), 24, 1.0}, QSize(300, 200), DisplayProblem::Kind::TooSmall,
         QSize(640, 480)},
        {"small window at 2x", {QSize(330, 250), 24, 2.0}, QSize(300, 200), std::nullopt, {}},
        {"256 colours", {QSize(1024, 768), 8, 1.0}, window, DisplayProblem::Kind::TooFewColors, {}},
        {"size is checked first", {QSize(512, 384), 8, 2.0}, window, DisplayProblem::Kind::TooSmall, QSize(1284, 1060)},
    };
    for (const Case& c : cases) {
        // Names the failing case in each message, since one loop covers them all.
        SCOPED_TRACE(c.name);
        const auto problem = CheckDisplay(c.display, c.window);
        // An assertion, so a missing problem is never dereferenced; it also ends the loop at the
        // first such case.
        ASSERT_EQ(problem.has_value(), c.problem.has_value());
        if (!problem) continue;
        EXPECT_EQ(problem->kind, *c.problem);
        // neededPixels is compared only for TooSmall; other kinds leave it empty.
        if (problem->kind == DisplayProblem::Kind::TooSmall) {
            EXPECT_EQ(problem->neededPixels, c.needed);
        }
    }
}

TEST(DisplayCheck, TheMessageComesFromTheLanguageFile) {
    // The message is expected to carry the needed size from the problem, here 1284 x 1060.
    const DisplayProblem small{DisplayProblem::Kind::TooSmall, QSize(1284, 1060)};
    EXPECT_EQ(gw::platform::DisplayProblemText(small, Language("English")),
              QStringLiteral("Glyphwright requires a screen resolution of at least 1284 x 1060 pixels.\n\n"
                             "Please adjust your screen resolution and try again."));
    EXPECT_EQ(gw::platform::DisplayErrorTitle(Language("English")), QStringLiteral("Glyphwright - Error"));
    const auto german = Language("German");
    EXPECT_EQ(gw::platform::DisplayProblemText(small, german),
              QStringLiteral("Glyphwright benötigt eine Bildschirmauflösung von mindestens 1284 x 1060 Pixeln.\n\n"
                             "Bitte ändern Sie die Bildschirmauflösung und versuchen Sie es erneut."));
    // TooFewColors carries an empty size, and its text has no numbers.
    EXPECT_EQ(gw::platform::DisplayProblemText({DisplayProblem::Kind::TooFewColors, {}}, german),
              QStringLiteral("Glyphwright benötigt mindestens den High-Color-Modus.\n\n"
                             "Bitte ändern Sie die Farbtiefe und versuchen Sie es erneut."));
    EXPECT_EQ(gw::platform::DisplayErrorTitle(german), QStringLiteral("Glyphwright - Fehler"));
}
