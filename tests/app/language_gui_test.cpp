#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include "fake_prompts.h"

namespace {

// What a control shows, whatever its kind.
QString Shown(QObject* o) {
    if (auto* m = qobject_cast<QMenu*>(o)) return m->title();
    if (auto* a = qobject_cast<QAction*>(o)) return a->isSeparator() ? QStringLiteral("-") : a->text();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* t = qobject_cast<QLineEdit*>(o)) return t->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(o)) return p->toPlainText();
    return QStringLiteral("<not a text control>");
}

// Controls whose text follows the editor's state rather than the language file.
const QStringList kLive = {QStringLiteral("lblPath"), QStringLiteral("txtTitle"), QStringLiteral("lblD")};

}  // namespace

TEST(LanguageGui, ListHoldsEachLanguageWithItsFlag) {
    Editor e;
    auto* list = e->findChild<QComboBox*>(QStringLiteral("LstLang"));
    ASSERT_GE(list->count(), 2);
    EXPECT_EQ(list->itemText(0), QStringLiteral("English"));
    EXPECT_EQ(list->currentText(), QStringLiteral("English"));
    for (int i = 0; i < list->count(); ++i) EXPECT_FALSE(list->itemIcon(i).isNull()) << i;
}

TEST(LanguageGui, SwitchingChangesEveryListedControl) {
    Editor e;
    const auto german = LanguageIni(QStringLiteral("German"));
    ASSERT_TRUE(german.loaded());
    auto* list = e->findChild<QComboBox*>(QStringLiteral("LstLang"));
    list->setCurrentIndex(list->findText(QStringLiteral("German")));
    emit list->activated(list->currentIndex());

    EXPECT_EQ(e->languageMenu().languageName(), QStringLiteral("German"));
    EXPECT_EQ(AppSettings().language(), QStringLiteral("German"));
    int checked = 0;
    for (QObject* o : e->findChildren<QObject*>()) {
        const QString name = o->objectName();
        const auto value = german.value("Form1", name.toStdString());
        if (!value || kLive.contains(name) || name.startsWith(QLatin1String("mnuRecentFiles_"))) continue;
        EXPECT_EQ(Shown(o).toStdString(), *value) << name.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 80);
    EXPECT_EQ(e->message(2).toStdString(), german.value("MSGX", "2", ""));
    EXPECT_EQ(e->commandTable().button(QStringLiteral("Pencil"))->toolTip().toStdString(), german.value("ToolTips", "Pencil", ""));
    // The read-outs that follow the editor are written again in the new language.
    EXPECT_TRUE(e->findChild<QLineEdit*>(QStringLiteral("lblD"))->text().contains(e->message(2)));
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

TEST(LanguageGui, SavedLanguageWhoseFileIsGone) {
    Editor e(QString(), QStringLiteral("Klingon"));
    auto* list = e->findChild<QComboBox*>(QStringLiteral("LstLang"));
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(e->languageMenu().languageName(), QStringLiteral("Klingon"));
    // Every key missing: messages default, window still works.
    EXPECT_EQ(e->message(0), QStringLiteral("Defalut"));
    EXPECT_EQ(e->message(44), QString());
}

TEST(LanguageGui, QtsOwnTextsFollowTheLanguage) {
    const auto yes = [] {
        QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Yes)->text() + QLatin1Char('|') + box.button(QDialogButtonBox::No)->text() +
               QLatin1Char('|') + box.button(QDialogButtonBox::Cancel)->text();
    };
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
        e->languageMenu().setLanguage(QStringLiteral("English"));
    }
    // A language Qt has no translation for keeps Qt's English.
    Editor e(QString(), QStringLiteral("Klingon"));
    EXPECT_EQ(yes(), QStringLiteral("&Yes|&No|Cancel"));
}

TEST(LanguageGui, FileDialogFiltersAreNamedInTheLanguage) {
    Editor e(QString(), QStringLiteral("German"));
    e->fileCommands().open();
    EXPECT_EQ(e.prompts.lastFilters, (QStringList{QStringLiteral("Symbole (*.ico *.cur)"),
                                                  QStringLiteral("Bilder (*.bmp *.png *.jpg *.jpeg *.gif)")}));
    e->fileCommands().saveAs();
    EXPECT_EQ(e.prompts.lastFilters, (QStringList{QStringLiteral("Symbole (*.ico)"), QStringLiteral("Bitmaps (*.bmp)"),
                                                  QStringLiteral("Cursor (*.cur)")}));
    e->languageMenu().setLanguage(QStringLiteral("English"));
    e->fileCommands().open();
    EXPECT_EQ(e.prompts.lastFilters.value(0), QStringLiteral("Icons (*.ico *.cur)"));
}
