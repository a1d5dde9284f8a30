/*
 * Checks TextDialog, whose modal ask returns the user's text, font and colour, by scripting the
 * user through a fixture. TextDialogFixture builds the dialog from a DialogContext whose hooks
 * read the fixture's current language and skin. It also supplies a font picker that counts calls,
 * keeps the offered FontPick and the FontDialogTexts it was handed, and answers with nextFont. ask
 * queues the scripted actions on a zero-delay timer so they run once the dialog shows, and rejects
 * any dialog left open. Besides OK, Enter, dismissal and kept state, the tests check that the
 * picker's captions follow the language in force when it opens.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "app/ApplyLanguage.h"
#include "app/TextDialog.h"
#include "language/ini_file.h"
#include "print_text_types.h"

using gw::core::Rgb;
using gw::platform::TextFont;

namespace {

// The [Texts] section supplies the captions passed to the font picker.
// FontDialogSpeaksTheCurrentLanguage compares them key by key.
const gw::language::IniFile kEnglish = gw::language::IniFile::Parse(
    "[Form4]\nForm4=Text Editing\nText1=Text\ncmdFont=Font...\ncmdOK=OK\ncmdCancel=Cancel\n"
    "[Texts]\nFontTitle=Font\nFontColor=Color:\nTextColorTitle=Text Color\n");
const gw::language::IniFile kGerman = gw::language::IniFile::Parse(
    "[Form4]\nForm4=Text bearbeiten\nText1=Beispiel\ncmdFont=Schriftart...\ncmdOK=OK\ncmdCancel=Abbrechen\n"
    "[Texts]\nFontTitle=Schriftart\nFontColor=Farbe:\nTextColorTitle=Textfarbe\n");

// Start font set on every fixture: 8 points and no style flags.
const TextFont kDejavu8{QStringLiteral("DejaVu Sans"), 8, false, false, false, false};

// A text dialog as the main window builds it, with a scripted font picker.
struct TextDialogFixture {
    // Read through both the language hook and the IniFile getter in DialogContext. Reassigning it
    // between asks therefore reaches the dialog and the picker's texts alike.
    const gw::language::IniFile* language = &kEnglish;
    QString skin = QStringLiteral("QPushButton { color: navy; }");
    std::optional<FontPick> nextFont;
    int fontAsked = 0;
    FontPick fontOffered;
    // Captions from the picker's last call. They stay default-constructed until the font button is
    // first pressed.
    FontDialogTexts fontTexts;
    // The two empty braces leave those DialogContext members default-constructed. Every lambda
    // reads fixture fields through this when it is called.
    TextDialog dialog{DialogContext{[this](QWidget* w) { ApplyLanguage(w, *language); }, [this] { return skin; }, {},
                                    {}, [this]() -> const gw::language::IniFile& { return *language; }},
                      [this](QWidget*, const FontPick& current, const FontDialogTexts& texts) {
                          ++fontAsked;
                          fontOffered = current;
                          fontTexts = texts;
                          return nextFont;
                      }};

    // setTextFont runs before any ask, so the first showing starts from kDejavu8.
    TextDialogFixture() { dialog.setTextFont(kDejavu8); }

    // Null if no child has that object name, which would crash the test at its first use.
    QLineEdit* textBox() { return dialog.findChild<QLineEdit*>(QStringLiteral("Text1")); }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(QLatin1String(name)); }

    // Runs `user` while the dialog is up; a dialog the user left open is
    // closed with a test failure rather than left waiting.
    std::optional<TextChoice> ask(gw::core::Color color, const std::function<void()>& user) {
        bool leftOpen = false;
        // Fires on a later event-loop pass, inside the modal loop that dialog.ask runs, so the
        // actions see a visible dialog.
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(dialog.isVisible());
            user();
            // Rejecting makes dialog.ask return. The flag reports the forgotten close as a failure
            // rather than a hang.
            if (dialog.isVisible()) {
                leftOpen = true;
                dialog.reject();
            }
        });
        auto result = dialog.ask(color);
        EXPECT_FALSE(leftOpen) << "the dialog stayed open";
        return result;
    }

    void key(QWidget* target, int key) {
        // Only a press is sent, delivered synchronously to the target.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
};

}  // namespace

// With no font picked, the colour given to ask comes back unchanged, and the text is Text1's
// contents at OK.
TEST(TextDialog, OkGivesTextFontAndPressedColour) {
    TextDialogFixture d;
    const auto choice = d.ask(Rgb(255, 0, 0), [&] {
        EXPECT_EQ(d.dialog.windowTitle(), QStringLiteral("Text Editing"));
        EXPECT_EQ(d.textBox()->text(), QStringLiteral("Text"));
        d.textBox()->setText(QStringLiteral("Hi"));
        d.button("cmdOK")->click();
    });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->text, QStringLiteral("Hi"));
    EXPECT_EQ(choice->font, kDejavu8);
    EXPECT_EQ(choice->color, Rgb(255, 0, 0));
    EXPECT_FALSE(d.dialog.isVisible());
}

TEST(TextDialog, EnterInTheTextBoxActsAsOk) {
    // A fresh fixture per key keeps the previous key's "Go" from being the start text.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        TextDialogFixture d;
        const auto choice = d.ask(Rgb(1, 2, 3), [&] {
            d.textBox()->setText(QStringLiteral("Go"));
            d.key(d.textBox(), key);
        });
        ASSERT_TRUE(choice) << key;
        EXPECT_EQ(choice->text, QStringLiteral("Go"));
    }
}

TEST(TextDialog, CancelEscapeAndClosingGiveNothing) {
    // Each way must give no choice and leave the dialog hidden.
    const std::vector<std::pair<const char*, std::function<void(TextDialogFixture&)>>> ways = {
        {"Cancel", [](TextDialogFixture& d) { d.button("cmdCancel")->click(); }},
        {"Escape", [](TextDialogFixture& d) { d.key(d.textBox(), Qt::Key_Escape); }},
        {"close", [](TextDialogFixture& d) { d.dialog.close(); }},
    };
    for (const auto& [name, way] : ways) {
        TextDialogFixture d;
        const auto& how = way;  // clang before 16 cannot capture a structured binding
        EXPECT_FALSE(d.ask(Rgb(9, 9, 9), [&] { how(d); })) << name;
        EXPECT_FALSE(d.dialog.isVisible()) << name;
    }
}

TEST(TextDialog, KeepsTextAndFontBetweenUsesButNotTheColour) {
    TextDialogFixture d;
    // Serif, 14 points, bold, italic and underlined, so it differs from the start font in every
    // checked field.
    const TextFont big{QStringLiteral("DejaVu Serif"), 14, true, true, true, false};
    d.nextFont = FontPick{big, Rgb(0, 0, 255)};
    // Trace: red is offered with the 8 pt font and the picker answers big and blue, so blue wins
    // for this use. After a cancelled ask, green comes back with the kept Hello and big.
    const auto first = d.ask(Rgb(255, 0, 0), [&] {
        d.textBox()->setText(QStringLiteral("Hello"));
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
        EXPECT_EQ(d.textBox()->text(), QStringLiteral("Hello"));
        // The kept font is applied to the text box, not only stored for the result.
        EXPECT_EQ(d.textBox()->font().family(), QStringLiteral("DejaVu Serif"));
        d.button("cmdOK")->click();
    });
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text, QStringLiteral("Hello"));
    EXPECT_EQ(second->font, big);
    EXPECT_EQ(second->color, Rgb(0, 128, 0)) << "each press sets the colour anew";
}

TEST(TextDialog, CancelledFontDialogChangesNothing) {
    TextDialogFixture d;
    // nextFont is empty, so the picker runs once and its answer changes nothing.
    const auto choice = d.ask(Rgb(255, 0, 0), [&] {
        d.button("cmdFont")->click();
        d.button("cmdOK")->click();
    });
    ASSERT_TRUE(choice);
    EXPECT_EQ(d.fontAsked, 1);
    EXPECT_EQ(choice->font, kDejavu8);
    EXPECT_EQ(choice->color, Rgb(255, 0, 0));
}

// Three showings: English, then German with a new skin, then English after typing. Language and
// skin are read afresh each time.
TEST(TextDialog, LanguageAndSkinAreAppliedAtEachShowing) {
    TextDialogFixture d;
    d.ask(0, [&] {
        EXPECT_EQ(d.button("cmdFont")->text(), QStringLiteral("Font..."));
        EXPECT_EQ(d.dialog.styleSheet(), d.skin);
        d.button("cmdCancel")->click();
    });

    // An untouched start text follows the language.
    d.language = &kGerman;
    d.skin = QStringLiteral("QDialog { background: khaki; }");
    d.ask(0, [&] {
        EXPECT_EQ(d.dialog.windowTitle(), QStringLiteral("Text bearbeiten"));
        EXPECT_EQ(d.button("cmdCancel")->text(), QStringLiteral("Abbrechen"));
        // Beispiel shows that Text1 was untouched by the English showing, so it takes the new
        // start text.
        EXPECT_EQ(d.textBox()->text(), QStringLiteral("Beispiel"));
        EXPECT_EQ(d.dialog.styleSheet(), d.skin);
        d.textBox()->setText(QStringLiteral("Mine"));
        d.button("cmdCancel")->click();
    });

    // A typed text stays over the language's start text.
    d.language = &kEnglish;
    d.ask(0, [&] {
        EXPECT_EQ(d.button("cmdFont")->text(), QStringLiteral("Font..."));
        // Text typed in the German showing survives both the Cancel and the switch back.
        EXPECT_EQ(d.textBox()->text(), QStringLiteral("Mine"));
        d.button("cmdCancel")->click();
    });
}

TEST(TextDialog, FontDialogSpeaksTheCurrentLanguage) {
    TextDialogFixture d;
    // German first, then English, on one fixture. The captions must change with the language in
    // force when the font button is pressed.
    for (const auto* language : {&kGerman, &kEnglish}) {
        d.language = language;
        d.ask(0, [&] {
            d.button("cmdFont")->click();
            d.button("cmdCancel")->click();
        });
        // fontTexts holds the captions from this pass's picker call, since the font button was
        // pressed each time.
        const bool german = language == &kGerman;
        EXPECT_EQ(d.fontTexts.title, german ? QStringLiteral("Schriftart") : QStringLiteral("Font"));
        EXPECT_EQ(d.fontTexts.colorLabel, german ? QStringLiteral("Farbe:") : QStringLiteral("Color:"));
        EXPECT_EQ(d.fontTexts.colorTitle, german ? QStringLiteral("Textfarbe") : QStringLiteral("Text Color"));
    }
}
