/*
 * Drives the Save As colour-depth dialog through a fixture that pairs it with a MainWindowSide for
 * its language and skin. ask() runs askDepth() with an action done while the dialog shows, and
 * choose() and depthShownNextTime() build on it. The tests cover the eight-bit start and the
 * language texts, OK keeping the choice for the next showing, and every way of cancelling
 * resetting to eight bits. They also cover Enter acting as OK and which depths selectDepth
 * accepts.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "app/SaveDepthDialog.h"
#include "save_fixture.h"

namespace {

struct DepthDialog {
    MainWindowSide side;
    // Declared after `side`, whose context it is built from, so `side` exists first.
    SaveDepthDialog dialog{side.context()};

    // Looks a control up by object name; the result is null if the dialog has no control of that
    // name.
    QAbstractButton* button(const char* name) { return dialog.findChild<QAbstractButton*>(QLatin1String(name)); }
    // askDepth() with `action` done while it is showing.
    std::optional<int> ask(const std::function<void()>& action) {
        return WhileModal(dialog, action, [this] { return dialog.askDepth(); });
    }
    std::optional<int> choose(const char* option) {
        return ask([this, option] {
            button(option)->click();
            button("cmdOK")->click();
        });
    }
    // Returns the depth the dialog holds while shown again, read before Cancel closes it. The
    // value stays 0 only if the action never ran.
    int depthShownNextTime() {
        int shown = 0;
        ask([&] {
            shown = dialog.selectedDepth();
            button("cmdCancel")->click();
        });
        return shown;
    }
};

struct Option {
    const char* name;
    int depth;
};
// The four option buttons and the depth each stands for.
constexpr Option kOptions[] = {{"opt1Bit", 1}, {"opt4Bit", 4}, {"opt8Bit", 8}, {"opt24Bit", 24}};

}  // namespace

TEST(DepthDialog, StartsAtEightBitsWithTheLanguageTexts) {
    DepthDialog d;
    // Set before the first showing, whose style sheet must match it.
    d.side.skin = QStringLiteral("QDialog { background: rgb(1, 2, 3); }");
    EXPECT_EQ(d.dialog.objectName(), QLatin1String("Form2"));
    EXPECT_EQ(d.dialog.selectedDepth(), 8);
    EXPECT_TRUE(d.button("opt8Bit")->isChecked());

    d.ask([&] {
        EXPECT_EQ(d.dialog.windowTitle(), d.side.text("Form2", "Form2"));
        EXPECT_EQ(d.dialog.findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), d.side.text("Form2", "Frame1"));
        for (const Option& o : kOptions) EXPECT_EQ(d.button(o.name)->text(), d.side.text("Form2", o.name));
        EXPECT_EQ(d.button("cmdCancel")->text(), d.side.text("Form2", "cmdCancel"));
        EXPECT_EQ(d.dialog.styleSheet(), d.side.skin);
        d.button("cmdOK")->click();
    });
    EXPECT_EQ(d.dialog.windowTitle(), QLatin1String("Save As"));

    // The next showing takes the language and skin in force by then.
    d.side.setLanguage(QStringLiteral("German"));
    d.side.skin.clear();
    d.ask([&] {
        EXPECT_EQ(d.dialog.windowTitle(), QString::fromUtf8("Speichern unter"));
        EXPECT_EQ(d.button("cmdCancel")->text(), QString::fromUtf8("Abbrechen"));
        EXPECT_TRUE(d.dialog.styleSheet().isEmpty());
        d.button("cmdOK")->click();
    });
}

TEST(DepthDialog, OkReturnsTheChoiceAndKeepsIt) {
    for (const Option& o : kOptions) {
        SCOPED_TRACE(o.name);
        DepthDialog d;
        // A fresh dialog per option, so each one starts from 8.
        EXPECT_EQ(d.choose(o.name), o.depth);
        EXPECT_FALSE(d.dialog.isVisible());
        EXPECT_FALSE(d.dialog.cancelled());
        // Hidden, not destroyed: the next Save As offers the same depth.
        EXPECT_EQ(d.ask([&] { d.button("cmdOK")->click(); }), o.depth);
        EXPECT_TRUE(d.button(o.name)->isChecked());
    }
}

TEST(DepthDialog, EveryWayOfCancellingStartsFromEightBitsAgain) {
    struct Way {
        const char* name;
        std::function<void(DepthDialog&)> cancel;
    };
    const Way ways[] = {
        {"Cancel button", [](DepthDialog& d) { d.button("cmdCancel")->click(); }},
        {"Escape", [](DepthDialog& d) { QTest::keyClick(&d.dialog, Qt::Key_Escape); }},
        {"close box", [](DepthDialog& d) { d.dialog.close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        DepthDialog d;
        // An earlier OK with one bit shows that cancelling resets to 8, not to the last depth
        // kept.
        ASSERT_EQ(d.choose("opt1Bit"), 1);
        const std::optional<int> answer = d.ask([&] {
            d.button("opt24Bit")->click();
            way.cancel(d);
        });
        EXPECT_EQ(answer, std::nullopt);
        EXPECT_TRUE(d.dialog.cancelled());
        EXPECT_FALSE(d.dialog.isVisible());
        EXPECT_EQ(d.depthShownNextTime(), 8);
    }
}

TEST(DepthDialog, EnterActsAsOk) {
    DepthDialog d;
    // Enter on the dialog itself and on an option button alike.
    EXPECT_EQ(d.ask([&] {
        d.button("opt4Bit")->click();
        QTest::keyClick(&d.dialog, Qt::Key_Return);
    }),
              4);
    EXPECT_EQ(d.ask([&] {
        d.button("opt24Bit")->click();
        d.button("opt24Bit")->setFocus();
        // Sends Key_Enter, the keypad key, to the focused option, whereas the first case sends
        // Return to the dialog.
        QTest::keyClick(d.button("opt24Bit"), Qt::Key_Enter);
    }),
              24);
    EXPECT_FALSE(d.dialog.cancelled());
}

TEST(DepthDialog, SelectDepthTakesOnlyIconDepths) {
    DepthDialog d;
    // Each refused depth leaves the selection at the default 8.
    for (int depth : {0, 2, 16, 32, -1}) {
        EXPECT_FALSE(d.dialog.selectDepth(depth)) << depth;
        EXPECT_EQ(d.dialog.selectedDepth(), 8);
    }
    EXPECT_TRUE(d.dialog.selectDepth(24));
    EXPECT_TRUE(d.button("opt24Bit")->isChecked());
}
