#pragma once
// The main window's side of a dialog, for dialog tests: a language file from
// the data folder, a skin text, and message boxes of the test's own kind.
#include <QString>

#include "app/ApplyLanguage.h"
#include "app/LocalizedDialog.h"
#include "language/ini_file.h"
#include "language/language_pack.h"
#include "platform/data_paths.h"

template <class Prompts>
struct MainWindowSideOf {
    gw::language::IniFile ini;
    gw::language::Messages messages;
    QString skin;
    Prompts prompts;

    explicit MainWindowSideOf(const QString& language = QStringLiteral("English")) { setLanguage(language); }

    void setLanguage(const QString& language) {
        ini = gw::language::IniFile::Load(gw::platform::LanguageFilePath(language).toStdString());
        messages = gw::language::LoadMessages(ini);
    }
    QString message(int index) const { return QString::fromStdString(messages[index]); }
    QString text(const char* section, const char* key) const {
        return QString::fromStdString(ini.value(section, key, ""));
    }

    DialogContext context() {
        DialogContext c;
        c.applyLanguage = [this](QWidget* window) { ApplyLanguage(window, ini); };
        c.styleSheet = [this] { return skin; };
        c.message = [this](int index) { return message(index); };
        c.prompts = &prompts;
        c.words = [this]() -> const gw::language::IniFile& { return ini; };
        return c;
    }
};
