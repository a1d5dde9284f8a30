#pragma once
// Qt's own texts (message-box buttons, the file, colour and font dialogs,
// shortcut names in menus) in the editor's chosen language. Our language
// files are named after the language ("German"); Qt's translations after the
// locale ("qtbase_de.qm"). A language file may name its locale in
// [Language] Locale=...; the common language names are known without it.
#include <QString>

namespace gw::platform {

// The locale ("de", "pt_BR", ...) for a language file's name and its
// optional Locale value; "en" when neither says.
QString LocaleForLanguage(const QString& languageName, const QString& localeValue = QString());

// Replaces the Qt translations installed by an earlier call with those of
// `locale` (none for English, or when Qt has no translation for it, so
// Qt's English texts stand). False when a translation was wanted but missing.
bool InstallQtTranslations(const QString& locale);

}  // namespace gw::platform
