// The real message boxes and file dialogs: the save questions answer to the
// keyboard, and Save As is a window of its own that Escape cancels.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "fake_prompts.h"

using gw::platform::Answer;

namespace {

// The key goes where the user's key would: the dialog's focus widget.
void Press(QDialog* dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // With nothing focused, the key goes to the dialog itself.
    QWidget* target = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, key, modifiers);
}

}  // namespace

TEST(UserPrompts, SaveQuestionsAnswerToAltYAltNAndEscape) {
    gw::platform::QtUserPrompts prompts;
    QWidget owner;
    owner.show();
    struct Case { Qt::Key key; Qt::KeyboardModifiers modifiers; Answer expected; };
    const Case cases[] = {
        {Qt::Key_Y, Qt::AltModifier, Answer::Yes},
        {Qt::Key_N, Qt::AltModifier, Answer::No},
        {Qt::Key_Escape, Qt::NoModifier, Answer::Cancel},
    };
    for (const Case& c : cases) {
        QString title, text;
        // Title and text are read before the key is pressed, while the box is still open; text
        // stays empty unless the dialog is a QMessageBox.
        OnNextModal([&](QDialog* box) {
            title = box->windowTitle();
            if (auto* message = qobject_cast<QMessageBox*>(box)) text = message->text();
            Press(box, c.key, c.modifiers);
        });
        // Each case must map its key to its answer: Alt+Y to Yes, Alt+N to No and Escape to
        // Cancel. A failure prints the key.
        EXPECT_EQ(prompts.askYesNoCancel(&owner, QStringLiteral("Save first?"), QStringLiteral("Save Changes")),
                  c.expected)
            << c.key;
        EXPECT_EQ(title, QStringLiteral("Save Changes"));
        EXPECT_EQ(text, QStringLiteral("Save first?"));
    }
}

TEST(UserPrompts, SaveAsIsAWindowOfItsOwnThatEscapeCancels) {
    gw::platform::QtUserPrompts prompts;
    QTemporaryDir dir;
    QWidget owner;
    owner.show();
    bool ownWindow = false, modal = false;
    OnNextModal([&](QDialog* dialog) {
        // A dialog drawn inside the owner would share the owner's window handle, so a different
        // handle shows that it is a top-level window of its own.
        ownWindow = dialog->isWindow() && dialog->windowHandle() != owner.windowHandle();
        modal = dialog->isModal();
        Press(dialog, Qt::Key_Escape);
    });
    // Escape cancels, so no choice comes back even though a start folder, a proposed name and a
    // filter are given.
    const auto chosen = prompts.saveFile(&owner, dir.path(), QStringLiteral("x.ico"),
                                         {QStringLiteral("Icons (*.ico)")}, 1);
    EXPECT_FALSE(chosen.has_value());
    EXPECT_TRUE(ownWindow);
    EXPECT_TRUE(modal);
}
