/*
 * Loads one language file and keeps three views of it: the file as read, for window texts,
 * tooltips and texts with a caller's fallback; its message table; and a copy topped up from
 * English.ini, for named texts. load() must run before any reader, since every reader works only
 * on the stored file, copy or table.
 */
#include "app/LanguageTexts.h"

#include "app/ApplyLanguage.h"
#include "platform/data_paths.h"
#include "platform/native_path.h"

namespace {

gw::language::IniFile LoadLanguage(const QString& name) {
    return gw::language::IniFile::Load(gw::platform::BytesFromPath(gw::platform::LanguageFilePath(name)));
}

// A file that gives the main window its menus; an empty or garbled one does not.
bool Usable(const gw::language::IniFile& file) { return file.loaded() && file.value("Form1", "mnuFile").has_value(); }

}  // namespace

void LanguageTexts::load(const QString& name) {
    name_ = name;
    unusable_.clear();
    file_ = LoadLanguage(name);
    const QString fallback = QString::fromLatin1(kFallbackLanguage);
    // English is tried only when the asked-for file fails and is not English itself; if English
    // fails too, the failed file is kept as it is and unusable_ stays empty.
    if (!Usable(file_) && name != fallback) {
        gw::language::IniFile english = LoadLanguage(fallback);
        if (Usable(english)) {
            unusable_ = name;
            name_ = fallback;
            file_ = std::move(english);
        }
    }
    messages_ = gw::language::LoadMessages(file_);
    words_ = file_;
    // Compared with the name asked for, not name_, so after a fallback to English the copy is
    // topped up from English once more.
    const QString english = QStringLiteral("English");
    if (name != english)
        words_.addMissing(gw::language::IniFile::Load(gw::platform::LanguageFilePath(english).toStdString()));
}

QString LanguageTexts::text(const char* section, const char* key) const {
    return QString::fromStdString(words_.value(section, key, ""));
}

QString LanguageTexts::message(int index) const { return QString::fromStdString(messages_[index]); }

// Reads file_ rather than words_, so a key only English has still yields `fallback` here.
QString LanguageTexts::text(std::string_view section, std::string_view key, const QString& fallback) const {
    const auto value = file_.value(section, key);
    return value ? QString::fromStdString(*value) : fallback;
}

void LanguageTexts::applyTo(QWidget* window) const { ApplyLanguage(window, file_); }

QString LanguageTexts::toolTip(const QString& name) const {
    return QString::fromStdString(gw::language::GetToolTip(file_, name.toStdString()));
}

QString LanguageTexts::PlainCaption(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    // Tracing "A && B": the first '&' moves i to the second, which is appended as text; "Save &As"
    // appends 'A' the same way; a trailing lone '&' ends the loop and is dropped.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" is a literal ampersand; a single '&' marks the next letter.
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
        plain += caption[i];
    }
    return plain;
}
