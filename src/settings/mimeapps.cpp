/*
 * Rewrites a mimeapps.list text line by line: SplitLines cuts it, IsGroupHeader and ParseEntry
 * classify each line, and WithDefaultApplication copies lines to an output list while rewriting
 * the values of the requested types. It remembers where the first [Default Applications] group
 * ends so that types never seen can be added there, and DefaultValue builds each new value from
 * the old one.
 */
#include "settings/mimeapps.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/trim.h"

namespace gw::settings {
namespace {

// A last line without a newline is still returned, and a trailing newline adds no empty last line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        auto nl = text.find('\n');
        if (nl == std::string_view::npos) {
            lines.push_back(text);
            break;
        }
        lines.push_back(text.substr(0, nl));
        text.remove_prefix(nl + 1);
    }
    return lines;
}

bool IsGroupHeader(std::string_view line) {
    line = core::TrimBlanks(line);
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyValue> ParseEntry(std::string_view line) {
    std::string_view t = core::TrimBlanks(line);
    if (t.empty() || t.front() == '#') return std::nullopt;
    auto eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return KeyValue{core::TrimBlanks(t.substr(0, eq)), core::TrimBlanks(t.substr(eq + 1))};
}

// Example: desktopId "gw.desktop", previous "a.desktop; gw.desktop;;b.desktop" gives
// "gw.desktop;a.desktop;b.desktop;".
std::string DefaultValue(std::string_view desktopId, std::string_view previous) {
    std::string value(desktopId);
    value += ';';
    while (!previous.empty()) {
        auto semi = previous.find(';');
        std::string_view item = core::TrimBlanks(previous.substr(0, semi));
        previous.remove_prefix(semi == std::string_view::npos ? previous.size() : semi + 1);
        if (!item.empty() && item != desktopId) (value += item) += ';';
    }
    return value;
}

}  // namespace

std::string WithDefaultApplication(std::string_view text, std::string_view desktopId,
                                   std::span<const std::string_view> mimeTypes) {
    std::vector<std::string> out;
    std::vector<bool> written(mimeTypes.size(), false);
    // The first group is told apart from later ones only so that insertAt follows the first group.
    enum class Group { Other, FirstDefaults, LaterDefaults } group = Group::Other;
    bool seenDefaults = false;
    std::optional<std::size_t> insertAt;  // just after the first defaults group's last line

    for (std::string_view line : SplitLines(text)) {
        if (IsGroupHeader(line)) {
            group = Group::Other;
            if (core::TrimBlanks(line) == kDefaultApplicationsGroup) {
                group = seenDefaults ? Group::LaterDefaults : Group::FirstDefaults;
                seenDefaults = true;
            }
            out.emplace_back(line);
            // insertAt set right after the header puts new keys under the header of an empty
            // group.
            if (group == Group::FirstDefaults) insertAt = out.size();
            continue;
        }
        if (group != Group::Other) {
            auto kv = ParseEntry(line);
            auto it = kv ? std::find(mimeTypes.begin(), mimeTypes.end(), kv->key) : mimeTypes.end();
            if (it != mimeTypes.end()) {
                const auto i = static_cast<std::size_t>(it - mimeTypes.begin());
                // A repeated key of a handled type, in this group or a later one, is dropped so
                // that the type keeps one value.
                if (written[i]) continue;
                written[i] = true;
                out.push_back(std::string(kv->key) + '=' + DefaultValue(desktopId, kv->value));
            } else {
                out.emplace_back(line);
            }
            // Blank lines do not move insertAt, so added keys go before the blank lines that end
            // the group.
            if (group == Group::FirstDefaults && !core::TrimBlanks(line).empty()) insertAt = out.size();
            continue;
        }
        out.emplace_back(line);
    }

    std::vector<std::string> missing;
    for (std::size_t i = 0; i < mimeTypes.size(); ++i)
        if (!written[i]) missing.push_back(std::string(mimeTypes[i]) + '=' + std::string(desktopId) + ';');
    if (insertAt) {
        // out has only grown at its end since insertAt was taken, so the index still points after
        // the group's last line.
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(*insertAt), missing.begin(), missing.end());
    } else {
        // A blank line separates the new group from non-blank text before it.
        if (!out.empty() && !core::TrimBlanks(out.back()).empty()) out.emplace_back();
        out.emplace_back(kDefaultApplicationsGroup);
        out.insert(out.end(), missing.begin(), missing.end());
    }

    std::string result;
    // Every line, the last one included, ends with a newline whether or not the input had one.
    for (const std::string& line : out) (result += line) += '\n';
    return result;
}

}  // namespace gw::settings
