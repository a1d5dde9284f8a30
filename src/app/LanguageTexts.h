#pragma once
// The texts of the current language: its file (window and control texts by
// objectName, tooltips by button name), its message table, and the named
// texts the program composes itself (sections such as [Texts] and
// [FileErrors]). The language menu loads it; the other parts only read it.
#include <QString>
#include <string_view>

#include "language/ini_file.h"
#include "language/language_pack.h"

class QWidget;

class LanguageTexts {
public:
    // The language that stands in for one whose file cannot be used.
    static constexpr const char* kFallbackLanguage = "English";

    // Reads `name`.ini from the languages folder. A file that is missing,
    // unreadable or without the main window's texts would leave every menu
    // empty and the user no way back, so English stands in for it: name()
    // is then "English" and unusable() the language asked for. Only when
    // English cannot be used either is every text empty and every message
    // "Defalut", as the language files define.
    void load(const QString& name);

    // The language whose texts are shown.
    const QString& name() const { return name_; }
    // The language asked for by the last load() when its file could not be used; empty otherwise.
    const QString& unusable() const { return unusable_; }
    const gw::language::IniFile& file() const { return file_; }
    // The file with every key it lacks taken from English.ini: for the named
    // texts, so a partial translation still says something. (Window texts and
    // messages keep the file's own defaults.)
    const gw::language::IniFile& words() const { return words_; }
    // A named text of words(): key `key` of section `section`, "" when no
    // language has it.
    QString text(const char* section, const char* key) const;
    const gw::language::Messages& messages() const { return messages_; }
    // Message `index`; "" past the table.
    QString message(int index) const;
    // The value of `key` in `section`, or `fallback` when the file lacks it.
    QString text(std::string_view section, std::string_view key, const QString& fallback) const;
    // Gives `window` the texts of its section (see ApplyLanguage).
    void applyTo(QWidget* window) const;
    // The tooltip of named button `name`, or the name itself.
    QString toolTip(const QString& name) const;
    // A caption as read, without its mnemonic marks ("Save &As" reads
    // "Save As", "A && B" reads "A & B"): for titles and tooltips.
    static QString PlainCaption(const QString& caption);

private:
    QString name_;
    QString unusable_;
    gw::language::IniFile file_;
    gw::language::IniFile words_;
    gw::language::Messages messages_;
};
