#include "platform/qsettings_store.h"

#include <QByteArray>
#include <QStringList>

#include "platform/native_path.h"

namespace gw::platform {

namespace {

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString KeyPath(std::string_view section, std::string_view key) {
    return Utf8(section) + QLatin1Char('/') + Utf8(key);
}

}  // namespace

QSettingsStore::QSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            Utf8(gw::settings::kOrganisationName),
                                            Utf8(gw::settings::kApplicationName))) {}

QSettingsStore::QSettingsStore(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

std::optional<std::string> QSettingsStore::get(std::string_view section, std::string_view key) const {
    const QString path = KeyPath(section, key);
    if (!settings_->contains(path)) return std::nullopt;
    const QVariant value = settings_->value(path);
    // A hand-edited value with an unquoted comma reads back as a list; it was
    // one string to whoever wrote it.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", ")).toStdString();
    if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().toStdString();
    return value.toString().toStdString();
}

void QSettingsStore::set(std::string_view section, std::string_view key, std::string_view value) {
    // A value that is not UTF-8 (a file name of odd bytes) is kept as bytes,
    // which the settings file stores escaped and gives back unchanged.
    if (IsValidUtf8(value))
        settings_->setValue(KeyPath(section, key), Utf8(value));
    else
        settings_->setValue(KeyPath(section, key), QByteArray(value.data(), static_cast<qsizetype>(value.size())));
    settings_->sync();
}

void QSettingsStore::remove(std::string_view section, std::string_view key) {
    settings_->remove(KeyPath(section, key));
    settings_->sync();
}

}  // namespace gw::platform
