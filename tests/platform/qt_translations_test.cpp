// Qt's own texts follow the editor's language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPushButton>

#include "platform/qt_translations.h"

using gw::platform::InstallQtTranslations;
using gw::platform::LocaleForLanguage;

// Matching ignores case, as "english" shows. An unknown name gives "en" unless a second argument
// is passed; that argument is trimmed of blanks and used instead.
TEST(QtTranslations, LanguageNamesGiveLocales) {
    EXPECT_EQ(LocaleForLanguage(QStringLiteral("German")), QStringLiteral("de"));
    EXPECT_EQ(LocaleForLanguage(QStringLiteral("english")), QStringLiteral("en"));
    EXPECT_EQ(LocaleForLanguage(QStringLiteral("Klingon")), QStringLiteral("en"));
    EXPECT_EQ(LocaleForLanguage(QStringLiteral("Klingon"), QStringLiteral(" tlh ")), QStringLiteral("tlh"));
}

// The translations are installed for the whole application, so the test switches back to "en"
// before it ends and later tests see Qt's English. Shortcut names in native text are translated
// along with the button texts.
TEST(QtTranslations, ButtonsAndShortcutNamesFollowTheLanguage) {
    ASSERT_TRUE(InstallQtTranslations(QStringLiteral("de")));
    QDialogButtonBox german(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    EXPECT_EQ(german.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(german.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText), QStringLiteral("Strg+S"));
    ASSERT_TRUE(InstallQtTranslations(QStringLiteral("en")));  // back to Qt's own English
    QDialogButtonBox english(QDialogButtonBox::Yes);
    EXPECT_EQ(english.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Yes"));
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText), QStringLiteral("Ctrl+S"));
    EXPECT_FALSE(InstallQtTranslations(QStringLiteral("el")));  // Qt has no Greek: its English stays
}
