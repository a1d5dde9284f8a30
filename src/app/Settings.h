#pragma once
// The per-user settings of the editor: QSettings in INI format under the
// organisation and application "Glyphwright".
#include <QSettings>
#include <QString>

class AppSettings {
public:
    AppSettings();
    QString language() const;
    void setLanguage(const QString& name);
    QString value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

private:
    mutable QSettings settings_;
};
