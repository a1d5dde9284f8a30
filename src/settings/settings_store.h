#pragma once
// Per-user settings as strings addressed by section and key. The program's
// settings live under the application name kApplicationName; the GUI backs
// this interface with the desktop's settings file, tests with the memory store.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gw::settings {

inline constexpr std::string_view kOrganisationName = "Glyphwright";
inline constexpr std::string_view kApplicationName = "Glyphwright";

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // nullopt when the key is missing; a stored empty string is returned as such.
    virtual std::optional<std::string> get(std::string_view section, std::string_view key) const = 0;
    // Writes through at once; nothing is cached by callers.
    virtual void set(std::string_view section, std::string_view key, std::string_view value) = 0;
    virtual void remove(std::string_view section, std::string_view key) = 0;
};

class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<std::string> get(std::string_view section, std::string_view key) const override;
    void set(std::string_view section, std::string_view key, std::string_view value) override;
    void remove(std::string_view section, std::string_view key) override;

    // Number of keys held in all sections.
    std::size_t size() const;

private:
    using Section = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, Section, std::less<>> sections_;
};

}  // namespace gw::settings
