// gwtool: converts pictures to icons, cursors, bitmaps and PNG, and lists
// what icon and picture files hold. Links only the Qt-free libraries.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/terminal_text.h"
#include "gw/project_info.h"
#include "gwtool/command.h"
#include "gwtool/streams.h"

namespace gw::gwtool {

#define GW_COMMAND(Name) std::unique_ptr<Command> Make##Name##Command();
#include "gwtool/command_list.h"
#undef GW_COMMAND

namespace {

std::vector<std::unique_ptr<Command>> MakeCommands() {
    std::vector<std::unique_ptr<Command>> commands;
#define GW_COMMAND(Name) commands.push_back(Make##Name##Command());
#include "gwtool/command_list.h"
#undef GW_COMMAND
    return commands;
}

constexpr const char* kFooter =
    "FILE names may be '-' for standard input or output; '--' ends the options.\n"
    "Exit status: 0 done, 1 bad input or failed write (nothing is written), 2 wrong usage.";

// The name of the subcommand the command line chose, if any.
std::string ChosenCommand(const CLI::App& app) {
    for (const CLI::App* sub : app.get_subcommands()) return sub->get_name();
    return {};
}

// An argument nobody declared: an option named as such, anything else as an argument.
std::string DescribeExtras(const std::vector<std::string>& extras) {
    for (const std::string& arg : extras) {
        if (arg.size() > 1 && arg[0] == '-') return "unknown option '" + arg.substr(0, arg.find('=')) + "'";
    }
    return extras.empty() ? "unexpected arguments" : "unexpected argument '" + extras.front() + "'";
}

int Run(int argc, char** argv) {
    CLI::App app{"Converts pictures to icons, cursors, bitmaps and PNG, packs and unpacks multi-image icons,\n"
                 "makes animated cursors, Linux pointer themes and Windows pointer schemes, takes the icons\n"
                 "of Windows programs and libraries and of any file, and lists what icon, picture and\n"
                 "Xcursor files hold.",
                 "gwtool"};
    app.set_version_flag("--version", "gwtool " + std::string(gw::project::kVersion), "Print the version and exit");
    app.footer(kFooter);
    app.require_subcommand(0, 1);

    std::vector<std::unique_ptr<Command>> commands = MakeCommands();
    // Declaring a command's options is most of the start-up work: a command
    // line that names a command declares that one alone; help, --help,
    // --version and anything else see every command.
    const std::string first = argc > 1 ? argv[1] : "";
    const bool namesCommand = std::any_of(commands.begin(), commands.end(),
                                          [&](const std::unique_ptr<Command>& c) { return first == c->name(); });
    std::vector<std::pair<CLI::App*, Command*>> chosen;
    for (const std::unique_ptr<Command>& command : commands) {
        if (namesCommand && first != command->name()) continue;
        CLI::App* sub = app.add_subcommand(command->name(), command->summary());
        sub->footer(std::string(command->details()) + "\n\n" + kFooter);
        command->declare(*sub);
        chosen.emplace_back(sub, command.get());
    }
    std::string topic;
    CLI::App* help = app.add_subcommand("help", "Show the help of gwtool or of one COMMAND");
    help->add_option("COMMAND", topic, "The command to explain");

    if (argc <= 1) return ReportUsage("", "no command given");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help, --version
        return app.exit(e);
    } catch (const CLI::ExtrasError&) {
        return ReportUsage(ChosenCommand(app), DescribeExtras(app.remaining(true)));
    } catch (const CLI::ParseError& e) {
        return ReportUsage(ChosenCommand(app), e.what());
    }

    if (help->parsed()) {
        if (topic.empty()) {
            std::fputs(app.help().c_str(), stdout);
            return kExitOk;
        }
        for (const auto& [sub, command] : chosen) {
            if (topic == command->name()) {
                std::fputs(sub->help("gwtool").c_str(), stdout);
                return kExitOk;
            }
        }
        return ReportUsage("", "unknown command '" + topic + "'");
    }
    for (const auto& [sub, command] : chosen) {
        if (sub->parsed()) return command->run();
    }
    return ReportUsage("", "no command given");
}

}  // namespace

namespace {
bool progressShown = false;
}  // namespace

void ShowProgress(const std::string& text) {
    std::fprintf(stderr, "\r%s\033[K", core::EscapeForTerminal(text).c_str());
    progressShown = true;
}

void ClearProgress() {
    if (progressShown) std::fputs("\r\033[K", stderr);
    progressShown = false;
}

int ReportFailure(const std::string& subject, const std::string& reason) {
    ClearProgress();
    // Names and reasons quote files and file contents: printed escaped.
    std::fprintf(stderr, "gwtool: %s: %s\n", core::EscapeForTerminal(subject).c_str(),
                 core::EscapeForTerminal(reason).c_str());
    return kExitFailure;
}

int ReportUsage(const std::string& command, const std::string& message) {
    ClearProgress();
    std::fprintf(stderr, "gwtool: %s\nTry 'gwtool help%s'.\n", message.c_str(), command.empty() ? "" : (" " + command).c_str());
    return kExitUsage;
}

}  // namespace gw::gwtool

int main(int argc, char** argv) {
    using namespace gw::gwtool;
    int status = Run(argc, argv);
    // Whatever went to standard output must have arrived (a full disk, a closed pipe).
    if (const gw::iconfile::Status flushed = FinishStandardOutput(); !flushed && status == kExitOk) {
        status = ReportFailure("standard output", flushed.error().message());
    }
    return status;
}
