/*
 * An in-memory SettingsStore: sections map to key/value maps, both ordered with std::less<>, so
 * lookups by string_view need no temporary strings.
 */
#include "settings/settings_store.h"

namespace gw::settings {

std::optional<std::string> MemorySettingsStore::get(std::string_view section, std::string_view key) const {
    auto s = sections_.find(section);
    if (s == sections_.end()) return std::nullopt;
    auto k = s->second.find(key);
    if (k == s->second.end()) return std::nullopt;
    return k->second;
}

void MemorySettingsStore::set(std::string_view section, std::string_view key, std::string_view value) {
    auto s = sections_.find(section);
    // A section is created on its first write; insert_or_assign then overwrites a key that is
    // already there.
    if (s == sections_.end()) s = sections_.emplace(std::string(section), Section{}).first;
    s->second.insert_or_assign(std::string(key), std::string(value));
}

void MemorySettingsStore::remove(std::string_view section, std::string_view key) {
    auto s = sections_.find(section);
    if (s == sections_.end()) return;
    auto k = s->second.find(key);
    if (k != s->second.end()) s->second.erase(k);
    // A section left with no keys is dropped, so sections_ never holds an empty section and size()
    // counts only live keys.
    if (s->second.empty()) sections_.erase(s);
}

std::size_t MemorySettingsStore::size() const {
    std::size_t n = 0;
    for (const auto& [name, keys] : sections_) n += keys.size();
    return n;
}

}  // namespace gw::settings
