#include "anicursor/cursor_scheme.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/utf8.h"

namespace gw::anicursor {
namespace {

using iconfile::MakeError;

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view TrimSpace(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// The file as UTF-8 text: UTF-16 little-endian files (byte-order mark FF FE)
// are converted, a UTF-8 byte-order mark dropped, anything else kept as it is.
std::string InfText(iconfile::ByteSpan bytes) {
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        std::string out;
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            std::uint32_t c = bytes[i] | (bytes[i + 1] << 8);
            if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
                const std::uint32_t low = bytes[i + 2] | (bytes[i + 3] << 8);
                if (low >= 0xDC00 && low < 0xE000) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    i += 2;
                }
            }
            if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;  // a surrogate without its other half
            core::AppendUtf8(out, static_cast<char32_t>(c));
        }
        return out;
    }
    std::size_t start = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    return std::string(reinterpret_cast<const char*>(bytes.data()) + start, bytes.size() - start);
}

// The text of a line before a ';' outside quotes.
std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == ';' && !quoted) return line.substr(0, i);
    }
    return line;
}

// The comma-separated fields of a line, quotes removed ("" inside quotes is one quote), each trimmed.
std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    for (std::string& f : fields) f = std::string(TrimSpace(f));
    return fields;
}

struct InfLine {
    std::string section;  // lower case
    std::string text;     // without comment, trimmed
};

// The lines that say something, each with its section; a '\' at a line's end joins the next.
std::vector<InfLine> InfLines(const std::string& text) {
    std::vector<InfLine> lines;
    std::string section, pending;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line = TrimSpace(WithoutComment(std::string_view(text).substr(start, end - start)));
        start = end + 1;
        if (!line.empty() && line.back() == '\\' && start <= text.size()) {
            pending += line.substr(0, line.size() - 1);
            continue;
        }
        std::string whole = pending + std::string(line);
        pending.clear();
        if (whole.empty()) continue;
        if (whole.front() == '[') {
            const std::size_t close = whole.find(']');
            section = Lower(TrimSpace(std::string_view(whole).substr(1, close == std::string::npos ? std::string::npos : close - 1)));
            continue;
        }
        lines.push_back({section, std::move(whole)});
    }
    return lines;
}

using StringTable = std::map<std::string, std::string>;  // lower-case key -> value

StringTable ReadStrings(const std::vector<InfLine>& lines) {
    StringTable strings;
    for (const InfLine& line : lines) {
        if (line.section != "strings") continue;
        const std::size_t eq = line.text.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = Lower(TrimSpace(std::string_view(line.text).substr(0, eq)));
        std::vector<std::string> value = Fields(std::string_view(line.text).substr(eq + 1));
        // A value with commas is one value: join the fields back.
        std::string joined = value.front();
        for (std::size_t i = 1; i < value.size(); ++i) joined += "," + value[i];
        strings.emplace(key, joined);
    }
    return strings;
}

// %KEY% replaced by its [Strings] value (any case of KEY), %% by %; unknown keys (%10%) stay.
std::string Expand(std::string_view text, const StringTable& strings) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '%' ? text.find('%', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += text[i];
            continue;
        }
        const std::string key = Lower(text.substr(i + 1, close - i - 1));
        const auto found = key.empty() ? strings.end() : strings.find(key);
        if (key.empty()) {
            out += '%';
        } else if (found != strings.end()) {
            out += found->second;
        } else {
            out += text.substr(i, close - i + 1);
        }
        i = close;
    }
    return out;
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && Lower(text.substr(text.size() - end.size())) == end;
}

// A file name install.inf may give: a name in its own folder, nothing more,
// and one Windows can have (none of <>:"/\|?* or a control character).
// A name Windows takes for a file and an install.inf can carry as it is: no
// folder part, no character Windows refuses, none of the inf's own syntax
// (a %KEY%, a list's comma, a comment's semicolon, a key's equals sign), and
// no blank at either end, which the inf's reader would drop.
bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.front() == ' ' || name.back() == ' ' || name.back() == '.') return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return std::string_view("<>:\"/\\|?*%,;=").find(c) != std::string_view::npos ||
               static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

iconfile::Error NotPlain(const std::string& entry, const std::string& name) {
    return MakeError(entry, "'" + name + "' is not a plain file name in the scheme's folder");
}

// Entries from the Schemes value: role i is item i.
iconfile::Result<std::vector<SchemeEntry>> EntriesFromSchemeList(std::string_view list, const StringTable& strings) {
    std::vector<SchemeEntry> entries;
    const std::span<const WindowsCursorRole> roles = WindowsCursorRoles();
    std::size_t index = 0;
    std::size_t start = 0;
    while (start <= list.size() && index < roles.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        const std::string_view item = TrimSpace(list.substr(start, end - start));
        start = end + 1;
        const WindowsCursorRole& role = roles[index++];
        if (item.empty()) continue;
        const std::string entry = "entry " + std::to_string(index) + " (" + std::string(role.registryName) + ", " +
                                  std::string(item) + ")";
        // The folder part is where Windows installs the files; only the last part names the file here.
        const std::size_t slash = item.find_last_of('\\');
        const std::string fileName = Expand(slash == std::string_view::npos ? item : item.substr(slash + 1), strings);
        const std::string whole = Expand(item, strings);
        if (!IsPlainFileName(fileName) || whole.find("\\..\\") != std::string::npos || whole.rfind("..\\", 0) == 0) {
            return NotPlain(entry, fileName);
        }
        entries.push_back({&role, fileName});
    }
    return entries;
}

// Entries from the [Strings] keys alone, for files without a Schemes line;
// a key serves one role only.
iconfile::Result<std::vector<SchemeEntry>> EntriesFromKeys(const StringTable& strings) {
    std::vector<SchemeEntry> entries;
    std::vector<std::string> used;
    for (const WindowsCursorRole& role : WindowsCursorRoles()) {
        std::vector<std::string_view> keys{role.schemeKey};
        keys.insert(keys.end(), role.otherKeys.begin(), role.otherKeys.end());
        for (const std::string_view key : keys) {
            const auto found = strings.find(std::string(key));
            if (found == strings.end() || std::find(used.begin(), used.end(), found->first) != used.end()) continue;
            used.push_back(found->first);
            if (!IsPlainFileName(found->second)) {
                return NotPlain("[Strings] " + found->first + " (" + std::string(role.registryName) + ")", found->second);
            }
            entries.push_back({&role, found->second});
            break;
        }
    }
    return entries;
}

constexpr std::size_t kClassicRoleCount = 15;

// Characters Windows does not take in a folder name, and the ones that
// would end a quoted inf value or start a %KEY%.
std::string WindowsName(std::string_view name) {
    std::string out;
    for (const char c : name) {
        const bool refused = std::string_view("<>:\"/\\|?*%").find(c) != std::string_view::npos ||
                             static_cast<unsigned char>(c) < 0x20;
        out += refused ? '_' : c;
    }
    return out.empty() ? "Pointers" : out;
}

}  // namespace

std::span<const WindowsCursorRole> WindowsCursorRoles() {
    static const std::vector<WindowsCursorRole> kRoles = {
        {"Arrow", "pointer", {"arrow", "normal"}, {"default"}},
        {"Help", "help", {"helpsel"}, {"help"}},
        {"AppStarting", "work", {"appstarting", "working", "background"}, {"progress"}},
        {"Wait", "busy", {"wait"}, {"wait"}},
        {"Crosshair", "cross", {"crosshair", "precision"}, {"crosshair"}},
        {"IBeam", "text", {"ibeam", "beam"}, {"text"}},
        {"NWPen", "handwriting", {"pen", "nwpen", "hand"}, {}},
        {"No", "unavailable", {"no", "unavailiable", "unavail", "notallowed"}, {"not-allowed", "no-drop"}},
        {"SizeNS", "vert", {"ns", "sizens", "vertical"}, {"ns-resize", "n-resize", "s-resize"}},
        {"SizeWE", "horz", {"ew", "sizewe", "horizontal", "horiz"}, {"ew-resize", "e-resize", "w-resize"}},
        {"SizeNWSE", "dgn1", {"nwse", "sizenwse", "diagonal1"}, {"nwse-resize", "nw-resize", "se-resize"}},
        {"SizeNESW", "dgn2", {"nesw", "sizenesw", "diagonal2"}, {"nesw-resize", "ne-resize", "sw-resize"}},
        {"SizeAll", "move", {"sizeall"}, {"move", "all-scroll"}},
        {"UpArrow", "alternate", {"uparrow", "up", "alt"}, {}},
        {"Hand", "link", {"linkselect", "hand"}, {"pointer"}},
        {"Pin", "pin", {}, {}},
        {"Person", "person", {}, {}},
    };
    return kRoles;
}

iconfile::Result<CursorScheme> ParseCursorSchemeInf(iconfile::ByteSpan bytes) {
    if (bytes.size() > kMaxSchemeInfBytes) {
        return MakeError(iconfile::ErrorKind::TooLarge, "", std::to_string(bytes.size()) + " bytes; an install.inf of at most " +
                                                              std::to_string(kMaxSchemeInfBytes) + " is read");
    }
    const std::vector<InfLine> lines = InfLines(InfText(bytes));
    const StringTable strings = ReadStrings(lines);
    CursorScheme scheme;
    for (const InfLine& line : lines) {
        if (line.section == "strings") continue;
        const std::vector<std::string> fields = Fields(line.text);
        if (fields.size() < 5 || !EndsWithNoCase(Expand(fields[1], strings), "cursors\\schemes")) continue;
        scheme.name = Expand(fields[2], strings);
        // A value holding commas is split by Fields: the list is everything from the fifth field on.
        std::string list = fields[4];
        for (std::size_t i = 5; i < fields.size(); ++i) list += "," + fields[i];
        auto entries = EntriesFromSchemeList(list, strings);
        if (!entries) return entries.error();
        scheme.entries = std::move(entries).value();
        break;
    }
    if (scheme.entries.empty()) {
        auto entries = EntriesFromKeys(strings);
        if (!entries) return entries.error();
        scheme.entries = std::move(entries).value();
        if (const auto name = strings.find("scheme_name"); name != strings.end()) scheme.name = name->second;
    }
    if (scheme.entries.empty()) {
        return MakeError("", "holds no pointer scheme (no \"Control Panel\\Cursors\\Schemes\" line and no pointer in [Strings])");
    }
    return scheme;
}

std::string CursorSchemeInfText(const CursorScheme& scheme) {
    const std::string name = WindowsName(scheme.name);
    std::string list;
    std::string files;
    std::string strings;
    const std::span<const WindowsCursorRole> roles = WindowsCursorRoles();
    // Fifteen places, as every Windows version reads them; the newer two only when given.
    std::size_t places = kClassicRoleCount;
    for (const SchemeEntry& e : scheme.entries) places = std::max(places, static_cast<std::size_t>(e.role - roles.data()) + 1);
    for (std::size_t i = 0; i < places; ++i) {
        const auto entry = std::find_if(scheme.entries.begin(), scheme.entries.end(),
                                        [&](const SchemeEntry& e) { return e.role == &roles[i]; });
        if (i > 0) list += ",";
        if (entry == scheme.entries.end()) continue;
        const std::string key(roles[i].schemeKey);
        list += "%10%\\%CUR_DIR%\\%" + key + "%";
        files += entry->fileName + "\r\n";
        strings += key + std::string(key.size() < 12 ? 12 - key.size() : 1, ' ') + "= \"" + entry->fileName + "\"\r\n";
    }
    return "; The pointer scheme " + name + ": right-click this file and choose Install, then pick\r\n"
           "; the scheme in the mouse settings' Pointers tab.\r\n"
           "\r\n[Version]\r\nsignature=\"$CHICAGO$\"\r\n"
           "\r\n[DefaultInstall]\r\nCopyFiles = Scheme.Cur\r\nAddReg    = Scheme.Reg\r\n"
           "\r\n[DestinationDirs]\r\nScheme.Cur = 10,\"%CUR_DIR%\"\r\n"
           "\r\n[Scheme.Reg]\r\nHKCU,\"Control Panel\\Cursors\\Schemes\",\"%SCHEME_NAME%\",,\"" + list + "\"\r\n"
           "\r\n[Scheme.Cur]\r\n" + files +
           "\r\n[Strings]\r\nCUR_DIR     = \"Cursors\\" + name + "\"\r\nSCHEME_NAME = \"" + name + "\"\r\n" + strings;
}

}  // namespace gw::anicursor
