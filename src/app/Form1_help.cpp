// Form1: Help, About and the .ico association.
#include <QAction>
#include <QCoreApplication>
#include <cstdlib>

#include "app/Form1.h"
#include "platform/help.h"
#include "platform/user_prompts.h"
#include "settings/association.h"

void Form1::wireHelp() {
    const std::pair<const char*, void (Form1::*)()> menu[] = {{"mnuHelpContent", &Form1::mnuHelpContent_Click},
                                                             {"mnuAssoc", &Form1::mnuAssoc_Click}};
    for (const auto& [name, handler] : menu)
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, handler);
}

void Form1::mnuHelpContent_Click() {
    // A desktop without a browser: no message, as with a missing guide.
    gw::platform::OpenHelp();
}

void Form1::mnuAssoc_Click() {
    if (prompts().askYesNo(this, message(6), message(7)) == gw::platform::Answer::No) return;
    // Nothing is reported either way; the desktop entry and the default for
    // the icon types are written for this user.
    (void)gw::settings::AssociateIcoFiles(QCoreApplication::applicationFilePath().toStdString(),
                                          [](const char* name) { return std::getenv(name); });
}
