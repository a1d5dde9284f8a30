// Form1: the command-line file, the save prompt, and the file entry points.
#include <QFileInfo>

#include "app/Form1.h"
#include "app/GridView.h"
#include "core/command_line.h"
#include "core/long_file_name.h"
#include "platform/user_prompts.h"

void Form1::processCommandLine() {
    const std::string file = gw::core::CommandFileFrom(options_.commandLine.toStdString());
    if (file.empty()) return;
    commandFile_ = QString::fromStdString(gw::core::LongFileName(file));
    setCurrentPath(QString::fromStdString(gw::core::IconPathFor(commandFile_.toStdString())));
    if (gw::core::RouteFor(commandFile_.toStdString()) == gw::core::OpenRoute::OpenFile)
        OPEN_FILE(commandFile_);
    else
        EXTRACT_FILE(commandFile_);
}

bool Form1::AskSaveChanges() {
    if (!doc_.ImageModified) return true;
    const auto answer = prompts().askYesNoCancel(this, message(24), message(25));
    if (answer == gw::platform::Answer::Yes) mnuSave_Click();  // saved or not, the caller goes on
    return answer != gw::platform::Answer::Cancel;
}

void Form1::OPEN_FILE(const QString& path) { lastOpenRequest_ = path; }

void Form1::EXTRACT_FILE(const QString& path) { lastExtractRequest_ = path; }

void Form1::mnuSave_Click() {}

void Form1::mnuNormalSave_Click() {}
