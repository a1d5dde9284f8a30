/*
 * Finds the Icon value of a desktop entry in one pass over its lines, tracking whether the scan is
 * inside the [Desktop Entry] group and passing the first matching value to Unescape.
 */
#include "settings/desktop_entry_icon.h"

#include "core/trim.h"

namespace gw::settings {
namespace {

std::string Unescape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash that ends the value has nothing after it to escape, so it is copied as it
        // is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        switch (value[++i]) {
            case 's': out += ' '; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            // Any other escaped character stands for itself, so a doubled backslash yields one.
            default: out += value[i];
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> DesktopEntryIcon(std::string_view fileText) {
    bool inEntry = false;
    while (!fileText.empty()) {
        const std::size_t end = fileText.find('\n');
        const std::string_view line = core::TrimBlanks(fileText.substr(0, end));
        // npos means the last line has no line break, so the rest is emptied and the loop stops.
        fileText = end == std::string_view::npos ? std::string_view{} : fileText.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            if (inEntry) break;  // the entry's group has ended
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry) continue;
        const std::size_t eq = line.find('=');
        // Only the trimmed key "Icon" matches; localised keys such as Icon[de] are skipped.
        if (eq == std::string_view::npos || core::TrimBlanks(line.substr(0, eq)) != "Icon") continue;
        const std::string value = Unescape(core::TrimBlanks(line.substr(eq + 1)));
        // An empty value ends the search, so a later Icon key is never used.
        if (value.empty()) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

}  // namespace gw::settings
