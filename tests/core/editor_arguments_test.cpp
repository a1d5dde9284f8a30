/*
 * Tests that read the editor's arguments. EarlyAction looks only for help and version, before Qt
 * has removed its own options. ParseEditorArguments gives the final action, the command line made
 * from the file arguments, or an error naming an unknown option. EditorUsage and EditorVersionLine
 * build the texts printed for those answers.
 */
#include <gtest/gtest.h>

#include "core/editor_arguments.h"

using namespace gw::core;
using Action = EditorArguments::Action;

TEST(EditorArguments, HelpAndVersionAnswerInsteadOfOpeningAFile) {
    struct Case {
        std::vector<std::string> args;
        Action early, parsed;
    };
    // Help or version wins even after a file, and "--" ends option reading, so a later "--help" is
    // a file. A Qt option such as "-platform" still present makes the full parse fail, while
    // EarlyAction can still find "--version".
    const Case cases[] = {
        {{"--help"}, Action::ShowHelp, Action::ShowHelp},
        {{"-h"}, Action::ShowHelp, Action::ShowHelp},
        {{"--version"}, Action::ShowVersion, Action::ShowVersion},
        {{"-V"}, Action::ShowVersion, Action::ShowVersion},
        {{"/tmp/a.ico", "--help"}, Action::ShowHelp, Action::ShowHelp},
        // Qt's options are still there before Qt has read them: no verdict yet.
        {{"-platform", "offscreen", "--version"}, Action::ShowVersion, Action::Fail},
        {{"-platform", "offscreen"}, Action::Run, Action::Fail},
        {{"--", "--help"}, Action::Run, Action::Run},
        {{"/tmp/a.ico"}, Action::Run, Action::Run},
        {{}, Action::Run, Action::Run},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(EarlyAction(c.args), c.early);
        EXPECT_EQ(ParseEditorArguments(c.args).action, c.parsed);
    }
}

TEST(EditorArguments, FilesMakeTheCommandLine) {
    struct Case {
        std::vector<std::string> args;
        std::string commandLine;
    };
    // File arguments are joined with single blanks, so the pair "/open" "/tmp/a.ico" becomes the
    // form CommandFileFrom reads. Only the first "--" is dropped, so a second one stays as a file;
    // a lone "-" is a file, and no arguments give an empty line.
    const Case cases[] = {
        {{"/tmp/my icon.ico"}, "/tmp/my icon.ico"},     // one argument from %f, blanks and all
        {{"/open", "/tmp/a.ico"}, "/open /tmp/a.ico"},  // the older association's form
        {{"--", "-odd.ico"}, "-odd.ico"},
        {{"--", "--"}, "--"},
        {{"-"}, "-"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        const EditorArguments parsed = ParseEditorArguments(c.args);
        EXPECT_EQ(parsed.action, Action::Run) << c.commandLine;
        EXPECT_EQ(parsed.commandLine, c.commandLine);
    }
}

TEST(EditorArguments, UnknownOptionNamesItself) {
    // The unknown option fails the parse even after a valid file, and the error quotes it.
    const EditorArguments parsed = ParseEditorArguments({"/tmp/a.ico", "--frobnicate"});
    EXPECT_EQ(parsed.action, Action::Fail);
    EXPECT_EQ(parsed.error, "unknown option '--frobnicate'");
}

TEST(EditorArguments, UsageNamesTheFormsAndOptions) {
    const std::string usage = EditorUsage("glyphwright");
    // "  --  " checks that the usage lists the end-of-options marker with blanks on each side.
    for (const char* part : {"Usage: glyphwright [FILE]", "glyphwright /open FILE", "--help", "--version", "  --  "})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    EXPECT_EQ(EditorVersionLine("1.2.3"), "glyphwright 1.2.3\n");
}
