#pragma once
// The Help menu (the user guide, the about box) and the File menu's
// association of .ico files with the editor.
#include <QObject>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/BackgroundWork.h"
#include "app/LocalizedDialog.h"
#include "settings/association.h"

class LanguageTexts;

namespace gw::platform {
class UserPrompts;
}

class HelpCommands : public QObject {
    Q_OBJECT
public:
    // The association itself, given the program and the environment (the
    // desktop's by default); it runs off the GUI thread.
    using AssociateFiles = std::function<gw::core::Status(
        const std::filesystem::path& program, const gw::settings::GetEnv& getenv)>;

    HelpCommands(gw::platform::UserPrompts& prompts, const LanguageTexts& texts, DialogContext dialogs,
                 QWidget* window, AssociateFiles associate = {});

    // The user guide in the desktop's browser, in the chosen language when
    // it has one (see guidePath).
    void openContents();
    // The guide the chosen language file names ([Language] Guide), else the English one.
    QString guidePath() const;
    void showAbout();
    // After a Yes, this program opens .ico files for this user. The files
    // are written and the desktop's tool waited for off the GUI thread, the
    // window staying responsive; asked again meanwhile, it does nothing.
    void associateIcoFiles();
    bool busy() const { return work_.busy(); }

private:
    gw::platform::UserPrompts& prompts_;
    const LanguageTexts& texts_;
    DialogContext dialogs_;
    QWidget* window_;
    AssociateFiles associate_;
    BackgroundWork work_;
};
