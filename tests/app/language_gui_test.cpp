/*
 * Tests the main window's language choice end to end: what the language list holds, switching from
 * the list or by call, falling back to English when a language file is missing or unreadable, Qt's
 * own button and shortcut texts, and the file dialog filters. Most checks read the expected text
 * straight from the language's ini through LanguageIni, by section and by the control's object
 * name, and compare it with what the control shows. FakePrompts stands in for the dialogs: it
 * records each notice in asked and the last file dialog's filters in lastFilters. Each test builds
 * its own Editor, so every start begins with a fresh notice count.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>

#include "fake_prompts.h"

namespace {

// What a control shows, whatever its kind.
QString Shown(QObject* o) {
    // qobject_cast returns null for any other type, so the first matching kind wins. Radio, check,
    // push and tool buttons all end up in the QAbstractButton branch.
    if (auto* m = qobject_cast<QMenu*>(o)) return m->title();
    // A separator carries no text of its own, so it is reported as "-".
    if (auto* a = qobject_cast<QAction*>(o)) return a->isSeparator() ? QStringLiteral("-") : a->text();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* t = qobject_cast<QLineEdit*>(o)) return t->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(o)) return p->toPlainText();
    // A named object that is not a text control fails the comparison unless the file holds this
    // exact text.
    return QStringLiteral("<not a text control>");
}

// Controls whose text follows the editor's state rather than the language file.
const QStringList kLive = {QStringLiteral("lblPath"), QStringLiteral("txtTitle"), QStringLiteral("lblD")};

}  // namespace

TEST(LanguageGui, ListHoldsEachLanguageWithItsFlag) {
    Editor e;
    auto* list = e->findChild<QComboBox*>(QStringLiteral("LstLang"));
    // At least English and German must be listed.
    ASSERT_GE(list->count(), 2);
    EXPECT_EQ(list->itemText(0), QStringLiteral("English"));
    EXPECT_EQ(list->currentText(), QStringLiteral("English"));
    // Each language names itself; the settings keep the file's name.
    const int german = list->findData(QStringLiteral("German"));
    ASSERT_GE(german, 0);
    EXPECT_EQ(list->itemText(german), QStringLiteral("Deutsch"));
    for (int i = 0; i < list->count(); ++i) EXPECT_FALSE(list->itemIcon(i).isNull()) << i;
}

TEST(LanguageGui, SwitchingChangesEveryListedControl) {
    Editor e;
    const auto german = LanguageIni(QStringLiteral("German"));
    ASSERT_TRUE(german.loaded());
    auto* list = e->findChild<QComboBox*>(QStringLiteral("LstLang"));
    list->setCurrentIndex(list->findData(QStringLiteral("German")));
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
    // emitted here to run the switch the way a pick from the list does.
    emit list->activated(list->currentIndex());

    EXPECT_EQ(e->languageMenu().languageName(), QStringLiteral("German"));
    EXPECT_EQ(AppSettings().language(), QStringLiteral("German"));
    int checked = 0;
    // Every child object is checked that has a Form1 entry, except the live read-outs and the
    // recent-file entries, whose text comes from the file list.
    for (QObject* o : e->findChildren<QObject*>()) {
        const QString name = o->objectName();
        const auto value = german.value("Form1", name.toStdString());
        if (!value || kLive.contains(name) || name.startsWith(QLatin1String("mnuRecentFiles_"))) continue;
        EXPECT_EQ(Shown(o).toStdString(), *value) << name.toStdString();
        ++checked;
    }
    // Requiring more than 80 matches keeps the loop from passing while it checks almost nothing,
    // for example if the object names stopped matching the file's keys.
    EXPECT_GT(checked, 80);
    EXPECT_EQ(e->message(2).toStdString(), german.value("MSGX", "2", ""));
    EXPECT_EQ(e->commandTable().button(QStringLiteral("Pencil"))->toolTip().toStdString(), german.value("ToolTips", "Pencil", ""));
    // The read-outs that follow the editor are written again in the new language.
    // The empty recent-files list's placeholder is in the language too.
    e->recentFiles().clear();
    // With the list cleared, entry 0 shows the placeholder from the Form1 section of the file.
    EXPECT_EQ(e->commandTable().action(QStringLiteral("mnuRecentFiles_0"))->text().toStdString(),
              german.value("Form1", "mnuRecentFiles_0", ""));
    // The size read-out composed for 32 × 32 reads as the file's own start text.
    EXPECT_EQ(e->findChild<QLineEdit*>(QStringLiteral("lblD"))->text().toStdString(), german.value("Form1", "lblD", ""));
    // With no file open, the title is message 10 followed by the application's name.
    EXPECT_EQ(e->windowTitle(), e->message(10) + QStringLiteral(" - Glyphwright"));
}

TEST(LanguageGui, SwitchingKeepsTheCurrentFile) {
    Editor e;
    e->session().setCurrentPath("/tmp/kept.ico");
    e->languageMenu().setLanguage(QStringLiteral("German"));
    EXPECT_EQ(e->fileCommands().currentPath(), QStringLiteral("/tmp/kept.ico"));
    EXPECT_EQ(e->findChild<QLabel*>(QStringLiteral("lblPath"))->text(), QStringLiteral("/tmp/kept.ico"));
    EXPECT_EQ(e->windowTitle(), QStringLiteral("kept.ico - Glyphwright"));
}

TEST(LanguageGui, ALanguageWhoseFileIsGoneFallsBackToEnglishAndSaysSoOnce) {
    Editor e(QString(), QStringLiteral("Klingon"));
    const auto english = LanguageIni(QStringLiteral("English"));
    auto* list = e->findChild<QComboBox*>(QStringLiteral("LstLang"));
    EXPECT_EQ(list->currentText(), QStringLiteral("English"));
    EXPECT_EQ(e->languageMenu().languageName(), QStringLiteral("English"));
    // The fallback changes only what is shown; the saved choice stays the missing language.
    EXPECT_EQ(AppSettings().language(), QStringLiteral("Klingon")) << "the choice stays as saved";
    EXPECT_EQ(e->message(44).toStdString(), english.value("MSGX", "44", ""));
    EXPECT_EQ(e->findChild<QMenu*>(QStringLiteral("mnuFile"))->title().toStdString(), english.value("Form1", "mnuFile", ""));
    // A notice is recorded as title, "|", text, where the text's %1 is filled with the missing
    // language's name.
    ASSERT_EQ(e.prompts.asked.size(), 1);
    EXPECT_EQ(e.prompts.asked[0].toStdString(),
              english.value("Notices", "LanguageMissingTitle", "") + "|" +
                  QString::fromStdString(english.value("Notices", "LanguageMissing", ""))
                      .arg(QStringLiteral("Klingon"))
                      .toStdString());
    // Choosing a usable language afterwards says nothing more.
    e->languageMenu().setLanguage(QStringLiteral("German"));
    EXPECT_EQ(e->languageMenu().languageName(), QStringLiteral("German"));
    // Still one notice: a later switch to a language that exists adds none.
    EXPECT_EQ(e.prompts.asked.size(), 1);
}

TEST(LanguageGui, AnUnreadableLanguageFileFallsBackToEnglish) {
    QTemporaryDir dir;
    const QDir languages(gw::platform::LanguagesDir());
    struct Case { const char* what; std::function<void(const QString&)> make; };
    const Case cases[] = {
        {"empty", [](const QString& p) { QFile f(p); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }},
        {"garbage", [](const QString& p) { QFile f(p); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write("\x01\xff\0\x80 no ini"); }},
        {"folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }},
        {"only other sections", [](const QString& p) { QFile f(p); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write("[MSGX]\nCount=0\n0=x\n"); }},
    };
    for (const Case& c : cases) {
        // The file is made in the temporary folder, outside the languages folder.
        const QString file = dir.filePath(QLatin1String(c.what) + QStringLiteral(".ini"));
        c.make(file);
        // The language name is where the editor looks: the languages folder, the name, ".ini".
        const QString name = languages.relativeFilePath(file).chopped(4);
        Editor e(QString(), name);
        EXPECT_EQ(e->languageMenu().languageName(), QStringLiteral("English")) << c.what;
        // A title that is not empty shows that the English texts were loaded in place of the
        // broken file.
        EXPECT_FALSE(e->findChild<QMenu*>(QStringLiteral("mnuFile"))->title().isEmpty()) << c.what;
        // Each case has its own editor, so each expects exactly one notice.
        EXPECT_EQ(e.prompts.asked.size(), 1) << c.what;
    }
}

TEST(LanguageGui, QtsOwnTextsFollowTheLanguage) {
    // The box is built anew on each call, so the labels reflect the Qt translation installed at
    // that moment.
    const auto yes = [] {
        QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Yes)->text() + QLatin1Char('|') + box.button(QDialogButtonBox::No)->text() +
               QLatin1Char('|') + box.button(QDialogButtonBox::Cancel)->text();
    };
    // NativeText is the form of the key name that a translation changes.
    const auto shortcut = [] { return QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText); };
    {
        Editor e(QString(), QStringLiteral("German"));  // at start
        EXPECT_EQ(yes(), QStringLiteral("&Ja|&Nein|Abbrechen"));
        EXPECT_EQ(shortcut(), QStringLiteral("Strg+S"));
        e->languageMenu().setLanguage(QStringLiteral("English"));  // and at each switch
        EXPECT_EQ(yes(), QStringLiteral("&Yes|&No|Cancel"));
        EXPECT_EQ(shortcut(), QStringLiteral("Ctrl+S"));
        e->languageMenu().setLanguage(QStringLiteral("German"));
        EXPECT_EQ(yes(), QStringLiteral("&Ja|&Nein|Abbrechen"));
        // The block ends in English, so the next editor does not start with the German Qt texts.
        e->languageMenu().setLanguage(QStringLiteral("English"));
    }
    // A language Qt has no translation for keeps Qt's English.
    Editor e(QString(), QStringLiteral("Klingon"));
    EXPECT_EQ(yes(), QStringLiteral("&Yes|&No|Cancel"));
}

TEST(LanguageGui, FileDialogFiltersAreNamedInTheLanguage) {
    Editor e(QString(), QStringLiteral("German"));
    // The fake file dialog records the filters it was given in lastFilters.
    e->fileCommands().open();
    EXPECT_EQ(e.prompts.lastFilters,
              (QStringList{QStringLiteral("Alle unterstützten Dateien (*.ico *.cur *.bmp *.png *.jpg *.jpeg *.gif *.wmf)"),
                           QStringLiteral("Symbole (*.ico *.cur)"),
                           QStringLiteral("Bilder (*.bmp *.png *.jpg *.jpeg *.gif *.wmf)")}));
    // Save As lists only the four formats it writes.
    e->fileCommands().saveAs();
    EXPECT_EQ(e.prompts.lastFilters, (QStringList{QStringLiteral("Symbole (*.ico)"), QStringLiteral("Bitmaps (*.bmp)"),
                                                  QStringLiteral("Cursor (*.cur)"), QStringLiteral("PNG-Bilder (*.png)")}));
    e->languageMenu().setLanguage(QStringLiteral("English"));
    e->fileCommands().open();
    // value(0) yields an empty string rather than failing when no filters were recorded.
    EXPECT_EQ(e.prompts.lastFilters.value(0), QStringLiteral("All supported files (*.ico *.cur *.bmp *.png *.jpg *.jpeg *.gif *.wmf)"));
}
