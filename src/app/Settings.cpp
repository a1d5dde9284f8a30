/*
 * Wraps one INI-format QSettings store in user scope and addresses each value as "section/key", so
 * each section is an INI group; the language is stored under ComDiaSettings/Lang and read as
 * English when that key is missing or empty.
 */
#include "app/Settings.h"

AppSettings::AppSettings()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Glyphwright"), QStringLiteral("Glyphwright")) {}

QString AppSettings::value(const QString& section, const QString& key) const {
    // A missing key gives an invalid QVariant, whose toString() is empty.
    return settings_.value(section + QLatin1Char('/') + key).toString();
}

void AppSettings::setValue(const QString& section, const QString& key, const QString& value) {
    settings_.setValue(section + QLatin1Char('/') + key, value);
}

QString AppSettings::language() const {
    const QString name = value(QStringLiteral("ComDiaSettings"), QStringLiteral("Lang"));
    return name.isEmpty() ? QStringLiteral("English") : name;
}

void AppSettings::setLanguage(const QString& name) {
    setValue(QStringLiteral("ComDiaSettings"), QStringLiteral("Lang"), name);
}
