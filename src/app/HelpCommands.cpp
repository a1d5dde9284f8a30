#include "app/HelpCommands.h"

#include <QCoreApplication>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

#include "app/AboutDialog.h"
#include "app/LanguageTexts.h"
#include "gw/project_info.h"
#include "core/message_numbers.h"
#include "platform/data_paths.h"
#include "platform/help.h"
#include "platform/native_path.h"
#include "platform/user_prompts.h"
#include "settings/association.h"

namespace {

gw::core::Status AssociateForThisUser(const std::filesystem::path& program, const gw::settings::GetEnv& getenv) {
    return gw::settings::AssociateIcoFiles(program, getenv);
}

// The environment as it is now, for work on another thread: a later change
// (or a concurrent setenv) does not reach it.
gw::settings::GetEnv EnvironmentNow() {
    auto values = std::make_shared<std::map<std::string, std::string>>();
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const auto eq = text.find('=');
        if (eq != std::string_view::npos) values->emplace(text.substr(0, eq), text.substr(eq + 1));
    }
    return [values](const char* name) -> const char* {
        const auto it = values->find(name);
        return it == values->end() ? nullptr : it->second.c_str();
    };
}

}  // namespace

using gw::core::kMessageAssociateQuestion;
using gw::core::kMessageAssociateTitle;

HelpCommands::HelpCommands(gw::platform::UserPrompts& prompts, const LanguageTexts& texts, DialogContext dialogs,
                           QWidget* window, AssociateFiles associate)
    : QObject(window), prompts_(prompts), texts_(texts), dialogs_(std::move(dialogs)), window_(window),
      associate_(associate ? std::move(associate) : AssociateFiles(&AssociateForThisUser)), work_(this) {}

void HelpCommands::openContents() {
    // A missing guide or a desktop without a browser: the user is told where the guide is.
    const QString guide = guidePath();
    if (!gw::platform::OpenHelp(guide))
        prompts_.warn(window_, texts_.text("Texts", "HelpNotOpened").arg(gw::platform::DisplayPath(guide)),
                      QStringLiteral("Glyphwright"));
}

QString HelpCommands::guidePath() const { return gw::platform::HelpPath(texts_.text("Language", "Guide")); }

void HelpCommands::showAbout() {
    const std::string_view version = gw::project::kVersion;
    AboutDialog about(QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size())), dialogs_, window_);
    about.exec();
}

void HelpCommands::associateIcoFiles() {
    if (work_.busy()) return;
    if (prompts_.askYesNo(window_, texts_.message(kMessageAssociateQuestion),
                          texts_.message(kMessageAssociateTitle)) == gw::platform::Answer::No) return;
    // The desktop entry and the default for the icon types are written for
    // this user; success goes without a word, a failure says what and where.
    const std::filesystem::path program = QCoreApplication::applicationFilePath().toStdString();
    work_.run<gw::core::Status>(
        [associate = associate_, program, getenv = EnvironmentNow()] { return associate(program, getenv); },
        [this](const gw::core::Status& associated) {
            if (!associated)
                prompts_.critical(window_, QString::fromStdString(associated.error().message()), texts_.message(kMessageAssociateTitle));
        });
}
