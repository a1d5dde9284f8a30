#pragma once
// The frame every gwtool subcommand fits into. A subcommand is a class that
// declares its options and arguments once on its CLI11 subcommand (help and
// usage errors are generated from that declaration) and runs after a
// successful parse. command_list.h registers them.
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace gw::gwtool {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;  // bad input, failed write, any refusal: nothing written
constexpr int kExitUsage = 2;    // the command line itself is wrong

class Command {
public:
    virtual ~Command() = default;
    virtual const char* name() const = 0;
    virtual const char* summary() const = 0;  // one line for `gwtool --help`
    // What the command does in a few lines, shown by `gwtool help NAME` after the options.
    virtual const char* details() const = 0;
    // Adds options, flags and positional arguments to `sub`.
    virtual void declare(CLI::App& sub) = 0;
    // Runs after the whole command line parsed; returns the exit status.
    virtual int run() = 0;
};

// A progress line on stderr, rewritten in place; messages printed while it
// shows clear it first. Only for terminals: the caller checks.
void ShowProgress(const std::string& text);
void ClearProgress();

// Prints "gwtool: SUBJECT: reason" on stderr; returns kExitFailure.
int ReportFailure(const std::string& subject, const std::string& reason);
// Prints "gwtool: message" and "Try 'gwtool help COMMAND'." on stderr; returns kExitUsage.
int ReportUsage(const std::string& command, const std::string& message);

}  // namespace gw::gwtool
