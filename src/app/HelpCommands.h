#pragma once
// The Help menu (the user guide, the about box) and the File menu's
// association of .ico files with the editor.
#include <QObject>

#include "app/LocalizedDialog.h"

class LanguageTexts;

namespace gw::platform {
class UserPrompts;
}

class HelpCommands : public QObject {
    Q_OBJECT
public:
    HelpCommands(gw::platform::UserPrompts& prompts, const LanguageTexts& texts, DialogContext dialogs,
                 QWidget* window);

    // The user guide in the desktop's browser.
    void openContents();
    void showAbout();
    // After a Yes, this program opens .ico files for this user.
    void associateIcoFiles();

private:
    gw::platform::UserPrompts& prompts_;
    const LanguageTexts& texts_;
    DialogContext dialogs_;
    QWidget* window_;
};
