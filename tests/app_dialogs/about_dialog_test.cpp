/*
 * Checks the about dialog in English and German. Its title, labels and OK button take the
 * language's frmAbout texts, and the version passed in stays shown after those texts are applied.
 * OK accepts and hides the modal dialog. The skin's style sheet is applied only once the dialog is
 * shown.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/AboutDialog.h"
#include "dialog_fixture.h"

TEST(AboutDialog, ShowsTheLanguageTextsAndTheVersion) {
    for (const char* language : {"English", "German"}) {
        SCOPED_TRACE(language);
        MainWindowSide side{QLatin1String(language)};
        // The version is handed in at construction and read back unchanged.
        AboutDialog about(QStringLiteral("0.1.0"), side.context());
        about.show();
        EXPECT_EQ(about.windowTitle(), side.text("frmAbout", "frmAbout"));
        for (const char* key : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
            const QString expected = side.text("frmAbout", key);
            EXPECT_FALSE(expected.isEmpty()) << key;
            EXPECT_EQ(about.findChild<QLabel*>(QLatin1String(key))->text(), expected) << key;
        }
        EXPECT_EQ(about.findChild<QPushButton*>(QStringLiteral("cmdOK"))->text(), side.text("frmAbout", "cmdOK"));
        EXPECT_EQ(about.version(), QStringLiteral("0.1.0"));
        // The copyright, the licence and the home page, as a link.
        EXPECT_TRUE(about.legalText().contains(QStringLiteral("Copyright © 2026"))) << about.legalText().toStdString();
        EXPECT_TRUE(about.legalText().contains(QStringLiteral("MIT"))) << about.legalText().toStdString();
        EXPECT_TRUE(about.legalText().contains(QStringLiteral("<a href=\"https://"))) << about.legalText().toStdString();
        // The version survives the language step.
        bool shown = false;
        // Every label is searched, since the test does not fix which label holds the version.
        for (auto* label : about.findChildren<QLabel*>()) shown = shown || label->text() == QStringLiteral("0.1.0");
        EXPECT_TRUE(shown);
    }
}

TEST(AboutDialog, OkCloses) {
    MainWindowSide side;
    AboutDialog about(QStringLiteral("0.1.0"), side.context());
    // The zero-delay timer fires inside exec's loop, so OK is clicked on the running modal dialog.
    QTimer::singleShot(0, &about, [&] { about.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click(); });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    EXPECT_FALSE(about.isVisible());
}

TEST(AboutDialog, TakesTheSkinWhenShown) {
    MainWindowSide side;
    side.skin = QStringLiteral("#frmAbout { background: white; }");
    AboutDialog about(QStringLiteral("0.1.0"), side.context());
    // Before showing, no skin is applied; show sets the style sheet to the side's skin text.
    EXPECT_TRUE(about.styleSheet().isEmpty());
    about.show();
    EXPECT_EQ(about.styleSheet(), side.skin);
}
