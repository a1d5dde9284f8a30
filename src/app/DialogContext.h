#pragma once
// What a dialog needs from the main window: the language texts, the skin, the
// message table and the message boxes. Each is asked for when the dialog is
// shown, so a language switch since the last showing takes effect.
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace gw::platform {
class UserPrompts;
}

struct DialogContext {
    // Gives a window the texts of the current language file
    // (the main window passes ApplyLanguage with its current file).
    std::function<void(QWidget* window)> applyLanguage;
    // The skin's style sheet; "" for the default style.
    std::function<QString()> styleSheet;
    // Message `index` of the current language.
    std::function<QString(int index)> message;
    // Message boxes; the real ones when null.
    gw::platform::UserPrompts* prompts = nullptr;
};

// Gives `dialog` the language texts and then the skin; dialogs call it each
// time they are shown. Missing callbacks are skipped.
void ApplyDialogLanguageAndSkin(QDialog* dialog, const DialogContext& context);
