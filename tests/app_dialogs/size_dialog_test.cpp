/*
 * Drives the size dialog with clicks and typed keys. It covers the five fixed options and the
 * custom boxes, the wider sizes offered for images with alpha, refusals that keep the dialog open
 * with one message box, and Cancel, Escape and close. A SizeDialogFixture pairs the dialog with a
 * MainWindowSide whose recording prompts collect each box as title|text, while a QSignalSpy counts
 * sizeChosen. The dialog keeps its option between showings but takes its language texts, box
 * contents and skin again at each show.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/SizeDialog.h"
#include "dialog_fixture.h"

namespace {

// Marks a case that must be accepted; it stands apart from the message numbers 35 to 37 used in
// the tables.
constexpr int kAccepted = -1;

// Members are built in order: side first, because the dialog takes its context, and the spy last,
// so it hears every sizeChosen from then on.
struct SizeDialogFixture {
    MainWindowSide side;
    SizeDialog dialog{side.context()};
    QSignalSpy chosen{&dialog, &SizeDialog::sizeChosen};

    // optSize_0 to optSize_4 are the fixed sides 16, 24, 32, 48 and 64; optSize_5 is the custom
    // size.
    QAbstractButton* option(int i) { return dialog.findChild<QAbstractButton*>(QStringLiteral("optSize_%1").arg(i)); }
    QLineEdit* box(const char* name) { return dialog.findChild<QLineEdit*>(QLatin1String(name)); }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(QLatin1String(name)); }
    // Clearing first replaces whatever the language step put in the box; the text is then typed as
    // key clicks.
    void type(const char* name, const QString& text) {
        box(name)->clear();
        QTest::keyClicks(box(name), text);
    }
};

}  // namespace

TEST(SizeDialog, OkWithEachChoice) {
    struct Case {
        int option;
        const char* width;
        const char* height;
        int message;  // kAccepted, or the message shown
        int w, h;
    };
    // Custom cases: 4 by 4 and 60 by 10 pass, and "4.4" is taken as 4. "10.5" and 6 by 6 get
    // message 37, 68 wide gets 36, and 3 wide, empty or "abc" get 35.
    const Case cases[] = {
        {0, "", "", kAccepted, 16, 16},       {1, "", "", kAccepted, 24, 24},
        {2, "", "", kAccepted, 32, 32},       {3, "", "", kAccepted, 48, 48},
        {4, "", "", kAccepted, 64, 64},       {5, "4", "4", kAccepted, 4, 4},
        {5, "60", "10", kAccepted, 60, 10},   {5, "4.4", "32", kAccepted, 4, 32},
        {5, "6", "6", 37, 0, 0},              {5, "10.5", "32", 37, 0, 0},
        {5, "68", "32", 36, 0, 0},            {5, "3", "32", 35, 0, 0},
        {5, "", "32", 35, 0, 0},              {5, "abc", "32", 35, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << " " << c.width << " x " << c.height);
        SizeDialogFixture d;
        d.dialog.show();
        d.option(c.option)->click();
        // Only the custom option reads the boxes, so they are typed just for it.
        if (c.option == 5) {
            d.type("lblW", QLatin1String(c.width));
            d.type("lblH", QLatin1String(c.height));
        }
        d.button("cmdOK")->click();
        // Accepted: one signal carrying width then height, the same size from chosenSize, the
        // dialog hidden with Accepted, and no box shown.
        if (c.message == kAccepted) {
            ASSERT_EQ(d.chosen.count(), 1);
            EXPECT_EQ(d.chosen.at(0).at(0).toInt(), c.w);
            EXPECT_EQ(d.chosen.at(0).at(1).toInt(), c.h);
            EXPECT_EQ(d.dialog.chosenSize(), QSize(c.w, c.h));
            EXPECT_FALSE(d.dialog.isVisible());
            EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
            EXPECT_TRUE(d.side.prompts.asked.isEmpty());
        } else {
            EXPECT_EQ(d.chosen.count(), 0);
            EXPECT_TRUE(d.dialog.isVisible());  // stays open with the values as typed
            EXPECT_EQ(d.box("lblW")->text(), QLatin1String(c.width));
            EXPECT_EQ(d.box("lblH")->text(), QLatin1String(c.height));
            ASSERT_EQ(d.side.prompts.asked.size(), 1);
            EXPECT_EQ(d.side.prompts.asked[0], QStringLiteral("Glyphwright|") + d.side.message(c.message));
        }
    }
}

TEST(SizeDialog, AnImageWithAlphaIsOfferedEverySizeUpTo256) {
    struct Case {
        const char* option;  // objectName of the option chosen
        const char* width;
        const char* height;
        bool accepted;
        int w, h;
    };
    const Case cases[] = {
        {"optWideSize_20", "", "", true, 20, 20},     {"optWideSize_256", "", "", true, 256, 256},
        {"optSize_0", "", "", true, 16, 16},          {"optSize_5", "1", "1", true, 1, 1},
        {"optSize_5", "6", "200", true, 6, 200},      {"optSize_5", "256", "96", true, 256, 96},
        {"optSize_5", "257", "32", false, 0, 0},      {"optSize_5", "0", "32", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << " " << c.width << " x " << c.height);
        SizeDialogFixture d;
        // setWideSizes(true) shows the optWideSize options and raises the custom limit. 1 by 1 and
        // 256 by 96 pass; 257 and 0 are refused with a message naming 256.
        d.dialog.setWideSizes(true);
        d.dialog.show();
        auto* option = d.dialog.findChild<QAbstractButton*>(QLatin1String(c.option));
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(option->isVisible());
        option->click();
        if (QLatin1String(c.option) == QLatin1String("optSize_5")) {
            d.type("lblW", QLatin1String(c.width));
            d.type("lblH", QLatin1String(c.height));
        }
        d.button("cmdOK")->click();
        if (c.accepted) {
            ASSERT_EQ(d.chosen.count(), 1);
            EXPECT_EQ(d.dialog.chosenSize(), QSize(c.w, c.h));
        } else {
            EXPECT_EQ(d.chosen.count(), 0);
            EXPECT_TRUE(d.dialog.isVisible());
            ASSERT_EQ(d.side.prompts.asked.size(), 1);
            EXPECT_TRUE(d.side.prompts.asked[0].contains(QStringLiteral("256"))) << d.side.prompts.asked[0].toStdString();
        }
    }
    // Without alpha the extra sizes are hidden again and a chosen one gives way.
    SizeDialogFixture d;
    d.dialog.setWideSizes(true);
    d.dialog.show();
    d.dialog.findChild<QAbstractButton*>(QStringLiteral("optWideSize_128"))->click();
    // Turning wide sizes off hides the chosen 128 option and falls back to option 2, the first-use
    // choice.
    d.dialog.setWideSizes(false);
    EXPECT_FALSE(d.dialog.findChild<QAbstractButton*>(QStringLiteral("optWideSize_128"))->isVisible());
    EXPECT_EQ(d.dialog.selectedOption(), 2);
}

TEST(SizeDialog, RefusedThenCorrected) {
    SizeDialogFixture d;
    d.dialog.show();
    d.option(5)->click();
    d.type("lblW", QStringLiteral("6"));
    // The first OK is refused for 6 wide, leaving one box; the height box, never typed, keeps the
    // text that gives 32.
    d.button("cmdOK")->click();
    d.type("lblW", QStringLiteral("8"));
    // After the width is corrected to 8, Return accepts with no second box, so the count stays at
    // one.
    QTest::keyClick(d.box("lblH"), Qt::Key_Return);  // Enter acts as OK
    ASSERT_EQ(d.chosen.count(), 1);
    EXPECT_EQ(d.dialog.chosenSize(), QSize(8, 32));
    EXPECT_EQ(d.side.prompts.asked.size(), 1);
}

TEST(SizeDialog, CustomBoxesEnabledOnlyForCustom) {
    SizeDialogFixture d;
    d.dialog.show();
    EXPECT_EQ(d.dialog.selectedOption(), 2);  // 32 x 32 at first use
    // The custom boxes follow the option: disabled for fixed sizes, enabled for option 5, and
    // disabled again on leaving it.
    EXPECT_FALSE(d.box("lblW")->isEnabled());
    EXPECT_FALSE(d.box("lblH")->isEnabled());
    d.option(5)->click();
    EXPECT_TRUE(d.box("lblW")->isEnabled());
    EXPECT_TRUE(d.box("lblH")->isEnabled());
    d.option(0)->click();
    EXPECT_FALSE(d.box("lblW")->isEnabled());
    EXPECT_FALSE(d.box("lblH")->isEnabled());
}

TEST(SizeDialog, KeepsItsChoiceBetweenShowings) {
    SizeDialogFixture d;
    d.dialog.show();
    // OK with option 3 hides the dialog, and showing it again keeps option 3 with the boxes
    // disabled.
    d.option(3)->click();
    d.button("cmdOK")->click();
    ASSERT_FALSE(d.dialog.isVisible());
    d.dialog.show();
    EXPECT_EQ(d.dialog.selectedOption(), 3);
    EXPECT_FALSE(d.box("lblW")->isEnabled());

    d.option(5)->click();
    d.type("lblW", QStringLiteral("60"));
    d.type("lblH", QStringLiteral("10"));
    d.button("cmdOK")->click();
    // After a custom OK the option stays 5, but the boxes are refilled with the language texts,
    // not 60 and 10.
    d.dialog.show();
    EXPECT_EQ(d.dialog.selectedOption(), 5);
    EXPECT_TRUE(d.box("lblW")->isEnabled());
    // The language step refills the boxes at each showing.
    EXPECT_EQ(d.box("lblW")->text(), d.side.text("frmSize", "lblW"));
    EXPECT_EQ(d.box("lblH")->text(), d.side.text("frmSize", "lblH"));
}

TEST(SizeDialog, CancelAndEscapeChangeNothing) {
    SizeDialogFixture d;
    d.dialog.show();
    d.option(5)->click();
    // Cancel, Escape and close each hide the dialog without checking the boxes, emitting or
    // showing a box, and chosenSize stays an empty QSize.
    d.type("lblW", QStringLiteral("6"));  // never checked
    d.button("cmdCancel")->click();
    EXPECT_FALSE(d.dialog.isVisible());
    EXPECT_EQ(d.dialog.result(), QDialog::Rejected);

    d.dialog.show();
    QTest::keyClick(&d.dialog, Qt::Key_Escape);
    EXPECT_FALSE(d.dialog.isVisible());

    d.dialog.show();
    d.dialog.close();  // the title bar's close button hides it as well
    EXPECT_FALSE(d.dialog.isVisible());
    EXPECT_EQ(d.chosen.count(), 0);
    EXPECT_TRUE(d.side.prompts.asked.isEmpty());
    EXPECT_EQ(d.dialog.chosenSize(), QSize());
}

TEST(SizeDialog, ModalShowingReportsTheSize) {
    SizeDialogFixture d;
    // Queued to run inside exec's loop, the clicks choose 16 by 16 and accept, so exec returns
    // Accepted.
    QTimer::singleShot(0, &d.dialog, [&] {
        d.option(0)->click();
        d.button("cmdOK")->click();
    });
    EXPECT_EQ(d.dialog.exec(), QDialog::Accepted);
    ASSERT_EQ(d.chosen.count(), 1);
    EXPECT_EQ(d.dialog.chosenSize(), QSize(16, 16));
}

TEST(SizeDialog, EachShowingTakesTheCurrentLanguageAndSkin) {
    SizeDialogFixture d;
    // A skin set before showing becomes the style sheet; once the skin is cleared, the next
    // showing has none.
    d.side.skin = QStringLiteral("QDialog { background: #fafafa; }");
    d.dialog.show();
    EXPECT_EQ(d.dialog.windowTitle(), d.side.text("frmSize", "frmSize"));
    EXPECT_EQ(d.option(5)->text(), d.side.text("frmSize", "optSize_5"));
    EXPECT_EQ(d.dialog.styleSheet(), d.side.skin);
    d.dialog.hide();

    // After the switch to German, the next show takes the German title and button texts, and a
    // refused 68 wide gives message 36 from the German texts.
    d.side.setLanguage(QStringLiteral("German"));
    d.side.skin.clear();
    d.dialog.show();
    const QString german = d.side.text("frmSize", "frmSize");
    ASSERT_FALSE(german.isEmpty());
    EXPECT_EQ(d.dialog.windowTitle(), german);
    for (const char* key : {"Frame1", "Label1", "Label2", "cmdOK", "cmdCancel"})
        EXPECT_FALSE(d.side.text("frmSize", key).isEmpty()) << key;
    EXPECT_EQ(d.button("cmdCancel")->text(), d.side.text("frmSize", "cmdCancel"));
    EXPECT_TRUE(d.dialog.styleSheet().isEmpty());

    d.option(5)->click();
    d.type("lblW", QStringLiteral("68"));
    d.button("cmdOK")->click();
    ASSERT_EQ(d.side.prompts.asked.size(), 1);
    EXPECT_EQ(d.side.prompts.asked[0], QStringLiteral("Glyphwright|") + d.side.message(36));
}

TEST(SizeDialog, LanguageWithoutTheBoxesLeavesThemEmpty) {
    SizeDialogFixture d;
    // An unknown language leaves the title as its key, frmSize, and the custom boxes empty; OK
    // then refuses with a box that has a title only.
    d.side.setLanguage(QStringLiteral("NoSuchLanguage"));
    d.dialog.show();
    EXPECT_EQ(d.dialog.windowTitle(), QStringLiteral("frmSize"));
    EXPECT_TRUE(d.box("lblW")->text().isEmpty());
    d.option(5)->click();
    d.button("cmdOK")->click();
    EXPECT_TRUE(d.dialog.isVisible());
    ASSERT_EQ(d.side.prompts.asked.size(), 1);
    EXPECT_EQ(d.side.prompts.asked[0], QStringLiteral("Glyphwright|"));  // message 35 is past the table
}
