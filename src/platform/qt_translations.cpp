/*
 * Maps a language file's name, or its explicit Locale value, to a locale, and swaps Qt's own
 * qtbase translation for that locale into the application. LocaleForLanguage gives the locale
 * string that InstallQtTranslations takes. Each install call first removes whatever an earlier
 * call installed. The file-local translator list keeps those translators alive while Qt points at
 * them.
 */
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace gw::platform {
namespace {

// Several names may map to one locale: "German" and "Deutsch" both give "de".
struct KnownLanguage {
    const char* name;  // as a language file is named, in English or in itself
    const char* locale;
};
constexpr KnownLanguage kKnownLanguages[] = {
    {"English", "en"},    {"German", "de"},      {"Deutsch", "de"},     {"French", "fr"},    {"Francais", "fr"},
    {"Français", "fr"},   {"Spanish", "es"},     {"Espanol", "es"},     {"Español", "es"},   {"Italian", "it"},
    {"Italiano", "it"},   {"Dutch", "nl"},       {"Nederlands", "nl"},  {"Portuguese", "pt"}, {"Polish", "pl"},
    {"Polski", "pl"},     {"Czech", "cs"},       {"Slovak", "sk"},      {"Hungarian", "hu"}, {"Russian", "ru"},
    {"Ukrainian", "uk"},  {"Swedish", "sv"},     {"Danish", "da"},      {"Finnish", "fi"},   {"Norwegian", "nb"},
    {"Greek", "el"},      {"Turkish", "tr"},     {"Japanese", "ja"},    {"Korean", "ko"},    {"Chinese", "zh_CN"},
    {"Arabic", "ar"},     {"Hebrew", "he"},      {"Catalan", "ca"},     {"Bulgarian", "bg"}, {"Slovenian", "sl"},
};

// Owns the installed translators, because QCoreApplication only keeps pointers to them. Each one
// must live as long as it stays installed.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

}  // namespace

QString LocaleForLanguage(const QString& languageName, const QString& localeValue) {
    // An explicit Locale value wins, trimmed: " pt_BR " gives "pt_BR".
    if (!localeValue.trimmed().isEmpty()) return localeValue.trimmed();
    // Names compare case-insensitively, and the first match in the table is taken. So "GERMAN"
    // gives "de".
    for (const KnownLanguage& known : kKnownLanguages)
        if (languageName.compare(QString::fromUtf8(known.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(known.locale);
    return QStringLiteral("en");
}

bool InstallQtTranslations(const QString& locale) {
    // Removal has to come before clear(), because clearing deletes translators that Qt still
    // refers to.
    for (auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    const QLocale chosen(locale);
    // The default locale is set even for English, so locale-dependent formatting follows the
    // choice.
    QLocale::setDefault(chosen);
    // Qt's texts are already English, so nothing is loaded and the call succeeds. A string QLocale
    // cannot parse yields the C locale and also ends here.
    if (chosen.language() == QLocale::English || chosen.language() == QLocale::C) return true;
    auto translator = std::make_unique<QTranslator>();
    // On failure the unique_ptr frees the translator, so no translator is installed and none is
    // kept.
    if (!translator->load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    Installed().push_back(std::move(translator));
    return true;
}

}  // namespace gw::platform
