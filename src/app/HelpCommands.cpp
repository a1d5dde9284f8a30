#include "app/HelpCommands.h"

#include <QCoreApplication>
#include <cstdlib>

#include "app/AboutDialog.h"
#include "app/LanguageTexts.h"
#include "gw/project_info.h"
#include "language/message_numbers.h"
#include "platform/help.h"
#include "platform/user_prompts.h"
#include "settings/association.h"

using gw::language::kMessageAssociateQuestion;
using gw::language::kMessageAssociateTitle;

HelpCommands::HelpCommands(gw::platform::UserPrompts& prompts, const LanguageTexts& texts, DialogContext dialogs,
                           QWidget* window)
    : QObject(window), prompts_(prompts), texts_(texts), dialogs_(std::move(dialogs)), window_(window) {}

void HelpCommands::openContents() {
    // A desktop without a browser: no message, as with a missing guide.
    gw::platform::OpenHelp();
}

void HelpCommands::showAbout() {
    const std::string_view version = gw::project::kVersion;
    AboutDialog about(QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size())), dialogs_, window_);
    about.exec();
}

void HelpCommands::associateIcoFiles() {
    if (prompts_.askYesNo(window_, texts_.message(kMessageAssociateQuestion), texts_.message(kMessageAssociateTitle)) ==
        gw::platform::Answer::No)
        return;
    // The desktop entry and the default for the icon types are written for
    // this user; success goes without a word, a failure says what and where.
    const auto error = gw::settings::AssociateIcoFiles(QCoreApplication::applicationFilePath().toStdString(),
                                                       [](const char* name) { return std::getenv(name); });
    if (error)
        prompts_.critical(window_, QString::fromStdString(gw::settings::Describe(*error)),
                          texts_.message(kMessageAssociateTitle));
}
