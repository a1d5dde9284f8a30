/*
 * Turns the editor's command-line arguments into the path of a file to open, and says what to do
 * with that file. The arguments are joined by blanks, one pair of surrounding quotes is stripped,
 * and an optional "/open " prefix (any letter case) is cut off, the path after it being put in
 * proper case. CommandFileIn then puts a working folder in front of a relative result. The other
 * helpers work on the last "/" and "." of a path: the extension picks the route, and the ".ico"
 * path and file name are cut from the same positions.
 */
#include "core/command_line.h"

#include <algorithm>
#include <cctype>

namespace gw::core {

namespace {

// Only blanks and tabs are trimmed; newlines and other whitespace stay.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Quotes are removed only when present: an unquoted path is taken whole.
std::string_view Unquote(std::string_view s) {
    s = TrimBlanks(s);
    // One pair is removed, and only when both ends carry a quote: "\"a b.ico\"" gives "a b.ico",
    // while a lone opening quote stays part of the path.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

bool StartsWithOpen(std::string_view s) {
    constexpr std::string_view kOpen = "/open ";
    if (s.size() < kOpen.size()) return false;
    // Each letter is lower-cased before comparing, so "/OPEN " matches too; the trailing blank is
    // part of the prefix, so "/open" with nothing after it is taken as a path.
    for (std::size_t i = 0; i < kOpen.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != kOpen[i]) return false;
    return true;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::string JoinArguments(const std::vector<std::string>& arguments) {
    std::string line;
    for (const auto& a : arguments) {
        if (!line.empty()) line += ' ';
        line += a;
    }
    return line;
}

std::string ProperCase(std::string_view text) {
    std::string out(text);
    bool wordStart = true;
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        // Only a blank starts a word, not "/" or ".": "my icon.ico" gives "My Icon.ico", and
        // "/HOME/x" gives "/home/x".
        if (c == ' ') {
            wordStart = true;
            continue;
        }
        c = static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
        wordStart = false;
    }
    return out;
}

std::string CommandFileFrom(std::string_view commandLine) {
    std::string_view line = Unquote(commandLine);
    // 6 is the length of "/open ". The rest is unquoted again, so both /open "x y" and "/open x y"
    // name the same path.
    if (StartsWithOpen(line)) return ProperCase(Unquote(line.substr(6)));
    return std::string(line);
}

std::string CommandFileIn(std::string_view commandLine, std::string_view workingDir) {
    std::string file = CommandFileFrom(commandLine);
    // An empty result, an absolute path or an empty folder comes back unchanged.
    if (file.empty() || file.front() == '/' || workingDir.empty()) return file;
    std::string folder(workingDir);
    if (folder.back() != '/') folder += '/';
    return folder + file;
}

OpenRoute RouteFor(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    // The dot counts only in the last path component: in "a.b/file" it belongs to a folder, so the
    // file has no extension and goes to extraction.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return OpenRoute::ExtractFile;
    const std::string ext = Lower(path.substr(dot + 1));
    for (const char* known : {"ico", "cur", "bmp", "jpg", "jpeg", "gif", "png", "wmf"})
        if (ext == known) return OpenRoute::OpenFile;
    return OpenRoute::ExtractFile;
}

std::string IconPathFor(std::string_view source) {
    const std::size_t slash = source.rfind('/');
    const std::size_t dot = source.rfind('.');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    // A dot at the start of the name is no extension: ".hidden" becomes ".hidden.ico", and "a.b/c"
    // becomes "a.b/c.ico".
    if (dot != std::string_view::npos && dot > nameStart) return std::string(source.substr(0, dot)) + ".ico";
    return std::string(source) + ".ico";
}

std::string FileNameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace gw::core
