/*
 * Drives the Form4 text dialog through its modal ask call with scripted user actions and checks
 * the TextChoice it returns. The TextDialog helper builds a Form4 with three hooks: one applies
 * the current IniFile language, one returns the skin style sheet, and one is a font picker that
 * counts calls, records the FontPick it was offered and answers with nextFont. ask queues the
 * user's actions on a zero-delay timer before the dialog opens, so they run while it is visible.
 * Once ask returns, each test inspects the result and the widget.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "app/ApplyLanguage.h"
#include "app/Form4.h"
#include "language/ini_file.h"
#include "print_text_types.h"

using gw::core::Rgb;
using gw::platform::TextFont;

namespace {

// Both files fill the same Form4 keys, so switching between them changes every caption the tests
// read: the title, the start text and the buttons.
const gw::language::IniFile kEnglish = gw::language::IniFile::Parse(
    "[Form4]\nForm4=Text Editing\nText1=Text\ncmdFont=Font...\ncmdOK=OK\ncmdCancel=Cancel\n");
const gw::language::IniFile kGerman = gw::language::IniFile::Parse(
    "[Form4]\nForm4=Text bearbeiten\nText1=Beispiel\ncmdFont=Schriftart...\ncmdOK=OK\ncmdCancel=Abbrechen\n");

// Start font for every fixture: 8 points and no style flags. The OK tests expect it back unchanged
// when no font is picked.
const TextFont kDejavu8{QStringLiteral("DejaVu Sans"), 8, false, false, false, false};

// A text dialog as the main window builds it, with a scripted font picker.
struct TextDialog {
    // Dereferenced at each hook call, so reassigning it between asks changes the language of the
    // next showing only.
    const gw::language::IniFile* language = &kEnglish;
    // Returned by value each time the hook runs, so a new value reaches the next showing.
    QString skin = QStringLiteral("QPushButton { color: navy; }");
    // An empty optional stands for a font dialog the user cancelled.
    std::optional<FontPick> nextFont;
    // Number of times the font picker hook has run, across all asks on this fixture.
    int fontAsked = 0;
    // The FontPick the form handed to the picker on its last call: current font plus the colour of
    // this use.
    FontPick fontOffered;
    // The hooks capture this and read the fields above when they are called, not when the form is
    // built.
    Form4 form{Form4::Hooks{
        [this](QWidget* w) { ApplyLanguage(w, *language); },
        [this] { return skin; },
        [this](QWidget*, const FontPick& current) {
            ++fontAsked;
            fontOffered = current;
            return nextFont;
        }}};

    // Runs before any ask, so every test starts from the same known font.
    TextDialog() { form.setTextFont(kDejavu8); }

    // Looks children up by object name, the same names the language keys use. findChild gives null
    // for an unknown name.
    QLineEdit* text1() { return form.findChild<QLineEdit*>(QStringLiteral("Text1")); }
    QPushButton* button(const char* name) { return form.findChild<QPushButton*>(QLatin1String(name)); }

    // Runs `user` while the dialog is up; a dialog the user left open is
    // closed with a test failure rather than left waiting.
    std::optional<TextChoice> ask(gw::core::Color color, const std::function<void()>& user) {
        bool leftOpen = false;
        // The zero-delay timer fires on a later event-loop pass, so the actions run once the
        // dialog is up. The lambda captures by reference, which holds because leftOpen and user
        // outlive the call to form.ask.
        QTimer::singleShot(0, &form, [&] {
            EXPECT_TRUE(form.isVisible());
            user();
            // reject ends the dialog so form.ask returns. leftOpen turns a forgotten close into a
            // test failure instead of a hang.
            if (form.isVisible()) {
                leftOpen = true;
                form.reject();
            }
        });
        auto result = form.ask(color);
        EXPECT_FALSE(leftOpen) << "the dialog stayed open";
        return result;
    }

    void key(QWidget* target, int key) {
        // sendEvent delivers the press synchronously, so the dialog has reacted before key
        // returns.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
};

}  // namespace

// Without the font dialog, the colour passed to ask comes back as is. The text is whatever Text1
// holds when OK is clicked.
TEST(Form4, OkGivesTextFontAndPressedColour) {
    TextDialog d;
    const auto choice = d.ask(Rgb(255, 0, 0), [&] {
        EXPECT_EQ(d.form.windowTitle(), QStringLiteral("Text Editing"));
        EXPECT_EQ(d.text1()->text(), QStringLiteral("Text"));
        d.text1()->setText(QStringLiteral("Hi"));
        d.button("cmdOK")->click();
    });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->text, QStringLiteral("Hi"));
    EXPECT_EQ(choice->font, kDejavu8);
    EXPECT_EQ(choice->color, Rgb(255, 0, 0));
    EXPECT_FALSE(d.form.isVisible());
}

TEST(Form4, EnterInTheTextBoxActsAsOk) {
    // Return and keypad Enter are each tried on a fresh fixture, so text kept from an earlier use
    // cannot carry over.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        TextDialog d;
        const auto choice = d.ask(Rgb(1, 2, 3), [&] {
            d.text1()->setText(QStringLiteral("Go"));
            d.key(d.text1(), key);
        });
        ASSERT_TRUE(choice) << key;
        EXPECT_EQ(choice->text, QStringLiteral("Go"));
    }
}

TEST(Form4, CancelEscapeAndClosingGiveNothing) {
    // Three ways to leave without OK. Each must give an empty optional and leave the dialog
    // hidden.
    const std::vector<std::pair<const char*, std::function<void(TextDialog&)>>> ways = {
        {"Cancel", [](TextDialog& d) { d.button("cmdCancel")->click(); }},
        {"Escape", [](TextDialog& d) { d.key(d.text1(), Qt::Key_Escape); }},
        {"close", [](TextDialog& d) { d.form.close(); }},
    };
    for (const auto& [name, how] : ways) {
        TextDialog d;
        EXPECT_FALSE(d.ask(Rgb(9, 9, 9), [&] { how(d); })) << name;
        EXPECT_FALSE(d.form.isVisible()) << name;
    }
}

TEST(Form4, KeepsTextAndFontBetweenUsesButNotTheColour) {
    TextDialog d;
    const TextFont big{QStringLiteral("DejaVu Serif"), 14, true, true, true, false};
    // Trace: the first ask offers {8 pt DejaVu Sans, red}, and the picker answers {big, blue}, so
    // the result is blue. The cancelled ask keeps Hello and big. The third ask, with green,
    // returns Hello, big and green.
    d.nextFont = FontPick{big, Rgb(0, 0, 255)};
    const auto first = d.ask(Rgb(255, 0, 0), [&] {
        d.text1()->setText(QStringLiteral("Hello"));
        d.button("cmdFont")->click();
        d.button("cmdOK")->click();
    });
    ASSERT_TRUE(first);
    EXPECT_EQ(d.fontAsked, 1);
    EXPECT_EQ(d.fontOffered, (FontPick{kDejavu8, Rgb(255, 0, 0)}));
    EXPECT_EQ(first->font, big);
    EXPECT_EQ(first->color, Rgb(0, 0, 255)) << "the font dialog's colour wins for this use";

    // Cancelled in between: still kept.
    EXPECT_FALSE(d.ask(Rgb(7, 7, 7), [&] { d.button("cmdCancel")->click(); }));

    const auto second = d.ask(Rgb(0, 128, 0), [&] {
        EXPECT_EQ(d.text1()->text(), QStringLiteral("Hello"));
        // The text box itself shows the kept family, not only the returned choice.
        EXPECT_EQ(d.text1()->font().family(), QStringLiteral("DejaVu Serif"));
        d.button("cmdOK")->click();
    });
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text, QStringLiteral("Hello"));
    EXPECT_EQ(second->font, big);
    EXPECT_EQ(second->color, Rgb(0, 128, 0)) << "each press sets the colour anew";
}

TEST(Form4, CancelledFontDialogChangesNothing) {
    TextDialog d;
    // nextFont stays empty, so the picker is asked once but answers nothing, and font and colour
    // stay as they were.
    const auto choice = d.ask(Rgb(255, 0, 0), [&] {
        d.button("cmdFont")->click();
        d.button("cmdOK")->click();
    });
    ASSERT_TRUE(choice);
    EXPECT_EQ(d.fontAsked, 1);
    EXPECT_EQ(choice->font, kDejavu8);
    EXPECT_EQ(choice->color, Rgb(255, 0, 0));
}

TEST(Form4, LanguageAndSkinAreAppliedAtEachShowing) {
    TextDialog d;
    // The result is ignored here; only the widget state during each showing is checked.
    d.ask(0, [&] {
        EXPECT_EQ(d.button("cmdFont")->text(), QStringLiteral("Font..."));
        EXPECT_EQ(d.form.styleSheet(), d.skin);
        d.button("cmdCancel")->click();
    });

    // An untouched start text follows the language.
    d.language = &kGerman;
    d.skin = QStringLiteral("QDialog { background: khaki; }");
    d.ask(0, [&] {
        EXPECT_EQ(d.form.windowTitle(), QStringLiteral("Text bearbeiten"));
        EXPECT_EQ(d.button("cmdCancel")->text(), QStringLiteral("Abbrechen"));
        // The German start text appears only because Text1 was left untouched in the English
        // showing.
        EXPECT_EQ(d.text1()->text(), QStringLiteral("Beispiel"));
        EXPECT_EQ(d.form.styleSheet(), d.skin);
        d.text1()->setText(QStringLiteral("Mine"));
        d.button("cmdCancel")->click();
    });

    // A typed text stays over the language's start text.
    d.language = &kEnglish;
    d.ask(0, [&] {
        EXPECT_EQ(d.button("cmdFont")->text(), QStringLiteral("Font..."));
        // The typed text outlives both the Cancel and the change of language.
        EXPECT_EQ(d.text1()->text(), QStringLiteral("Mine"));
        d.button("cmdCancel")->click();
    });
}
