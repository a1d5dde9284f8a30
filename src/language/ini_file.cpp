/*
 * Parses INI text into case-insensitive maps of sections and keys, where try_emplace gives the
 * first-occurrence rule. Load reads and decodes a file before handing it to Parse, value looks
 * keys up, and addMissing merges a fallback file in. loaded_ is set by Parse and carried over by
 * addMissing, so a failed Load stays distinguishable from a parsed file.
 */
#include "language/ini_file.h"

#include <algorithm>
#include <cstdint>

#include "core/file_read.h"
#include "core/trim.h"
#include "language/text_encoding.h"

namespace gw::language {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool IniFile::CaseLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

IniFile IniFile::Parse(std::string_view text) {
    IniFile ini;
    ini.loaded_ = true;
    Section* current = nullptr;
    bool currentIsNew = false;
    std::size_t pos = 0;
    // The <= makes the text after the last newline, or an empty text, still count as a line; pos
    // then ends past size and stops the loop.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = core::TrimBlanks(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // Without a ']', the rest of the line is the name, so "[Main" gives "Main".
            const std::string name(core::TrimBlanks(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1)));
            auto [it, inserted] = ini.sections_.try_emplace(name);
            current = &it->second;
            currentIsNew = inserted;  // a repeated section is shadowed by the first
            continue;
        }
        const std::size_t eq = line.find('=');
        // Keys before any section header, and keys in every repeat of a section, are dropped.
        if (current == nullptr || !currentIsNew || eq == std::string_view::npos) continue;
        const std::string key(core::TrimBlanks(line.substr(0, eq)));
        if (key.empty()) continue;
        // try_emplace keeps the first value of a duplicate key, and the trimmed value is limited
        // by Utf8Prefix to kMaxValueChars.
        current->try_emplace(key, Utf8Prefix(core::TrimBlanks(line.substr(eq + 1)), kMaxValueChars));
    }
    return ini;
}

IniFile IniFile::Load(const std::string& path) {
    // Language files are small; anything past 4 MiB is not one, and only its
    // first 4 MiB are read.
    constexpr std::uint64_t kMaxBytes = 4 << 20;
    // Past the limit, the first part is read instead of failing.
    const core::Result<core::Bytes> bytes = core::ReadWholeFile(path, kMaxBytes, core::PastLimit::ReadFirstPart);
    // A read error gives a default IniFile, whose loaded() is false.
    if (!bytes.ok()) return IniFile{};
    const core::Bytes& data = bytes.value();
    return Parse(DecodeTextFile(std::string_view(reinterpret_cast<const char*>(data.data()), data.size())));
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    const auto s = sections_.find(section);
    if (s == sections_.end()) return std::nullopt;
    const auto k = s->second.find(key);
    if (k == s->second.end()) return std::nullopt;
    return k->second;
}

std::string IniFile::value(std::string_view section, std::string_view key, std::string_view fallback) const {
    auto v = value(section, key);
    return v ? *v : std::string(fallback);
}

void IniFile::addMissing(const IniFile& other) {
    for (const auto& [name, keys] : other.sections_) {
        // operator[] creates a section this file lacks, and try_emplace never overwrites a key it
        // already has.
        Section& mine = sections_[name];
        for (const auto& [key, value] : keys) mine.try_emplace(key, value);
    }
    loaded_ = loaded_ || other.loaded_;
}

}  // namespace gw::language
