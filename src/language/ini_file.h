#pragma once
// A read-only INI file in the Windows profile-string sense: "[section]" lines
// open sections, "key=value" lines hold keys, section and key names compare
// without regard to ASCII case, a value is the text after the first "=" without
// surrounding blanks, cut to 254 characters. The first occurrence of a section
// or key wins; lines starting with ";" are comments.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw::language {

constexpr std::size_t kMaxValueChars = 254;

class IniFile {
public:
    IniFile() = default;
    // Parses text already decoded to UTF-8.
    static IniFile Parse(std::string_view utf8Text);
    // Reads and decodes a file (UTF-8, else Windows-1252). A missing or
    // unreadable file gives an empty IniFile, which answers every key with its default.
    static IniFile Load(const std::string& path);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::string value(std::string_view section, std::string_view key, std::string_view fallback) const;
    bool loaded() const { return loaded_; }
    // Takes every section and key of `other` that this file lacks; what this
    // file has stays. (A partial translation falls back to a complete one.)
    void addMissing(const IniFile& other);

private:
    struct CaseLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using Section = std::map<std::string, std::string, CaseLess>;
    std::map<std::string, Section, CaseLess> sections_;
    bool loaded_ = false;
};

}  // namespace gw::language
