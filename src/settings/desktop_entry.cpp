/*
 * Builds the text of this program's desktop entry. The program path becomes one Exec argument and
 * the icon becomes an Icon value. Both are refused unless they are non-empty valid UTF-8 free of
 * control characters, and each is escaped in two layers: quoting for the Exec argument, then the
 * escaping of a string value.
 */
#include "settings/desktop_entry.h"

#include "gw/project_info.h"

namespace gw::settings {
namespace {

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        char32_t cp = 0;
        if (c < 0x80) { ++i; continue; }
        if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1Fu; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0Fu; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07u; }
        else return false;
        // The sequence's last byte is at i + extra and must lie inside the string: for "\xC3\xA9",
        // i=0 and extra=1 give 1 < 2, so it is accepted.
        if (i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr char32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
        // kMinForLength is indexed by the number of continuation bytes: "\xC0\x80" decodes to 0,
        // which is below 0x80, so this overlong form is rejected.
        if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Any of these characters in the path makes ExecArgument put the whole argument in double quotes.
bool IsReserved(char c) {
    constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
    return kReserved.find(c) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> ExecArgument(std::string_view arg) {
    // An empty argument or one that is not UTF-8 cannot be named, so nullopt tells the caller the
    // entry cannot be written.
    if (arg.empty() || !IsValidUtf8(arg)) return std::nullopt;
    bool quote = false;
    for (char c : arg) {
        const auto u = static_cast<unsigned char>(c);
        // Every byte below 0x20, and 0x7F, is rejected outright rather than escaped.
        if (u < 0x20 || u == 0x7F) return std::nullopt;
        if (IsReserved(c)) quote = true;
    }
    // Inside double quotes ", `, $ and \ take a backslash; then the string
    // value's own escaping doubles every backslash, and '%' is doubled so no
    // field code is read into the path.
    std::string quoted;
    if (quote) quoted += '"';
    for (char c : arg) {
        // The path /a$b becomes "/a\$b" here and "/a\\$b" after the next loop.
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) quoted += '\\';
        quoted += c;
    }
    if (quote) quoted += '"';
    std::string out;
    for (char c : quoted) {
        // '%' is not reserved, so /a%b stays unquoted and becomes /a%%b.
        if (c == '\\') out += "\\\\";
        else if (c == '%') out += "%%";
        else out += c;
    }
    return out;
}

// The file name is the application id plus ".desktop", so it matches an installed entry of the
// same name.
std::string DesktopFileName() { return std::string(project::kAppId) + ".desktop"; }

std::optional<std::string> DesktopEntry(std::string_view program, std::string_view icon) {
    auto exec = ExecArgument(program);
    // The program path is checked first; an empty icon or one that is not UTF-8 also makes the
    // whole entry nullopt.
    if (!exec || icon.empty() || !IsValidUtf8(icon)) return std::nullopt;
    for (char c : icon)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
    // Backslashes are the string value's escape character.
    std::string iconValue;
    // The Icon value is not quoted, since it is not an Exec argument; only the backslashes of
    // string-value escaping are doubled.
    for (char c : icon) iconValue += c == '\\' ? std::string("\\\\") : std::string(1, c);
    std::string mimeTypes;
    // Every MIME type is followed by ';', so the list ends with one, as a desktop entry list
    // should.
    for (std::string_view type : kEditorMimeTypes) (mimeTypes += type) += ';';
    // Exec ends in %f, so the launcher passes at most one file to each started program.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.4\n"
           "Name=Glyphwright\n"
           "GenericName=Icon Editor\n"
           "GenericName[de]=Symbol-Editor\n"
           "Comment=Edit Windows icons and cursors\n"
           "Comment[de]=Windows-Symbole und -Mauszeiger bearbeiten\n"
           "Keywords=icon;cursor;ico;cur;ani;pixel;\n"
           "Keywords[de]=Symbol;Icon;Mauszeiger;Cursor;Pixel;\n"
           "Icon=" + iconValue + "\n"
           "Exec=" + *exec + " %f\n"
           "MimeType=" + mimeTypes + "\n"
           "Categories=Graphics;2DGraphics;RasterGraphics;\n"
           "StartupNotify=true\n"
           // Qt names the window's class after the application name.
           "StartupWMClass=Glyphwright\n"
           "Terminal=false\n";
}

}  // namespace gw::settings
