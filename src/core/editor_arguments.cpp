/*
 * Reads the editor's own options from the argument list. EarlyAction only looks for help and
 * version before "--", so it can answer before Qt removes its options; ParseEditorArguments runs
 * after that, refuses any other argument that starts with "-", and joins the rest into one command
 * line for command_line.h. The help and version texts are built here too.
 */
#include "core/editor_arguments.h"

#include "core/command_line.h"

namespace gw::core {
namespace {

bool IsHelp(std::string_view a) { return a == "--help" || a == "-h" || a == "-?"; }
bool IsVersion(std::string_view a) { return a == "--version" || a == "-V"; }
// "-" alone is a file name by custom (standard input), never an option.
bool LooksLikeOption(std::string_view a) { return a.size() > 1 && a.front() == '-'; }

}  // namespace

EditorArguments::Action EarlyAction(const std::vector<std::string>& arguments) {
    for (const std::string& a : arguments) {
        // Everything after "--" is a file name, so "-- --help" runs the editor.
        if (a == "--") break;
        // The first of help or version met wins: "-V -h" shows the version.
        if (IsHelp(a)) return EditorArguments::Action::ShowHelp;
        if (IsVersion(a)) return EditorArguments::Action::ShowVersion;
    }
    return EditorArguments::Action::Run;
}

EditorArguments ParseEditorArguments(const std::vector<std::string>& arguments) {
    EditorArguments result;
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (const std::string& a : arguments) {
        // The first "--" is not kept; a later "--" is kept as a file word.
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && IsHelp(a)) {
            return {EditorArguments::Action::ShowHelp, {}, {}};
        } else if (!optionsEnded && IsVersion(a)) {
            return {EditorArguments::Action::ShowVersion, {}, {}};
        } else if (!optionsEnded && LooksLikeOption(a)) {
            // The first unknown option ends parsing, and the file words gathered before it are
            // dropped.
            return {EditorArguments::Action::Fail, {}, "unknown option '" + a + "'"};
        } else {
            files.push_back(a);
        }
    }
    // Blanks join the words, so the arguments "a" and "b" give the same command line as the one
    // argument "a b".
    result.commandLine = JoinArguments(files);
    return result;
}

std::string EditorUsage(std::string_view programName) {
    const std::string p(programName);
    return "Usage: " + p + " [FILE]\n"
           "       " + p + " /open FILE\n"
           "Edit Windows icons (.ico), cursors (.cur) and animated cursors (.ani).\n"
           "\n"
           "FILE is opened at start: icons, cursors, bitmaps, PNG, JPEG and GIF pictures\n"
           "are opened; of any other file the editor takes over its icon. Only one editor\n"
           "runs at a time: a second start hands its FILE to the running editor, which\n"
           "opens it (or, without a FILE, comes to the front), and ends.\n"
           "\n"
           "Options:\n"
           "  -h, --help     print this help and exit\n"
           "  -V, --version  print the version and exit\n"
           "  --             end of options: FILE may then start with '-'\n"
           "Qt's options (-platform, -style, ...) are accepted as well.\n";
}

std::string EditorVersionLine(std::string_view version) { return "glyphwright " + std::string(version) + "\n"; }

}  // namespace gw::core
