#pragma once
// The settings store of the running program: the user's Glyphwright.ini in
// the desktop's configuration folder ($XDG_CONFIG_HOME/Glyphwright/), INI
// format, one INI section per settings section. Every change is written to
// disk before the call returns, so another instance or a crash loses nothing.
#include <QSettings>
#include <QString>
#include <memory>

#include "settings/settings_store.h"

namespace gw::platform {

class QSettingsStore final : public gw::settings::SettingsStore {
public:
    // The per-user file under the organisation and application "Glyphwright".
    QSettingsStore();
    // A given INI file (tests, or a portable set-up).
    explicit QSettingsStore(const QString& iniPath);

    std::optional<std::string> get(std::string_view section, std::string_view key) const override;
    void set(std::string_view section, std::string_view key, std::string_view value) override;
    void remove(std::string_view section, std::string_view key) override;

    QString fileName() const { return settings_->fileName(); }
    // False once writing the file has failed (read-only folder, full disk).
    bool healthy() const { return settings_->status() == QSettings::NoError; }

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace gw::platform
