#pragma once
// The texts of the current language: its file (window and control texts by
// objectName, tooltips by button name), its message table, and the named
// texts the program composes itself (sections such as [Texts] and
// [FileErrors]). The language menu loads it; the other parts only read it.
#include <QString>

#include "language/ini_file.h"
#include "language/language_pack.h"

class QWidget;

class LanguageTexts {
public:
    // Reads `name`.ini from the languages folder; a missing file leaves every
    // text empty and every message "Defalut", as the language files define.
    void load(const QString& name);

    const QString& name() const { return name_; }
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
    // Gives `window` the texts of its section (see ApplyLanguage).
    void applyTo(QWidget* window) const;
    // The tooltip of named button `name`, or the name itself.
    QString toolTip(const QString& name) const;

private:
    QString name_;
    gw::language::IniFile file_;
    gw::language::IniFile words_;
    gw::language::Messages messages_;
};
