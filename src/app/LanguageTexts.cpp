#include "app/LanguageTexts.h"

#include "app/ApplyLanguage.h"
#include "platform/data_paths.h"

void LanguageTexts::load(const QString& name) {
    name_ = name;
    file_ = gw::language::IniFile::Load(gw::platform::LanguageFilePath(name).toStdString());
    messages_ = gw::language::LoadMessages(file_);
    words_ = file_;
    const QString english = QStringLiteral("English");
    if (name != english)
        words_.addMissing(gw::language::IniFile::Load(gw::platform::LanguageFilePath(english).toStdString()));
}

QString LanguageTexts::text(const char* section, const char* key) const {
    return QString::fromStdString(words_.value(section, key, ""));
}

QString LanguageTexts::message(int index) const { return QString::fromStdString(messages_[index]); }

void LanguageTexts::applyTo(QWidget* window) const { ApplyLanguage(window, file_); }

QString LanguageTexts::toolTip(const QString& name) const {
    return QString::fromStdString(gw::language::GetToolTip(file_, name.toStdString()));
}
