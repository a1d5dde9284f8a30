#pragma once
// The editor's per-user settings: the settings table over the QSettings store
// (INI format, organisation and application "Glyphwright").
#include <QString>

#include "platform/qsettings_store.h"
#include "settings/app_settings.h"
#include "settings/recent_files.h"

class AppSettings {
public:
    AppSettings() : table_(store_) {}
    QString language() const { return QString::fromStdString(table_.language()); }
    void setLanguage(const QString& name) { table_.setLanguage(name.toStdString()); }
    gw::settings::Settings& table() { return table_; }
    gw::settings::SettingsStore& store() { return store_; }

private:
    gw::platform::QSettingsStore store_;
    gw::settings::Settings table_;
};
