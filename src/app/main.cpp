#include <QApplication>
#include <QSettings>
#include <cstdio>
#include <cstdlib>

#include "app/AppSettings.h"
#include "app/LanguageTexts.h"
#include "app/MainWindow.h"
#include "core/editor_arguments.h"
#include "gw/project_info.h"
#include "platform/application_style.h"
#include "platform/data_paths.h"
#include "platform/native_path.h"
#include "platform/palette_switch.h"
#include "platform/single_instance.h"
#include "platform/start_up_warm_up.h"
#include "platform/user_prompts.h"
#include "settings/data_location.h"

namespace {

QString FromView(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// What a later start says on the terminal once the running editor took its
// file: in the words of the language chosen in the settings.
QString HandedOverText(const QString& fallback) {
    LanguageTexts texts;
    texts.load(AppSettings().language());
    const QString text = texts.text("Texts", "HandedOver");
    return text.isEmpty() ? fallback : text;
}

}  // namespace

int main(int argc, char** argv) {
    using Action = gw::core::EditorArguments::Action;
    // --help and --version answer without a display or a window.
    const std::vector<std::string> raw(argv + (argc > 0 ? 1 : 0), argv + argc);
    switch (gw::core::EarlyAction(raw)) {
        case Action::ShowHelp: std::fputs(gw::core::EditorUsage("glyphwright").c_str(), stdout); return 0;
        case Action::ShowVersion:
            std::fputs(gw::core::EditorVersionLine(gw::project::kVersion).c_str(), stdout);
            return 0;
        default: break;
    }
    // Without its data folder the editor has no texts to show: said on stderr
    // first (there may be no display), then in a message box.
    const auto dataCandidates = gw::settings::DataDirCandidates(gw::settings::RunningProgramDir(),
                                                                   [](const char* name) { return std::getenv(name); });
    const bool dataFound = gw::settings::FindDataDir(dataCandidates).has_value();
    if (!dataFound) std::fputs(gw::settings::MissingDataMessage(dataCandidates).c_str(), stderr);

    gw::platform::ShareOneHeap();
    // The font configuration is read beside the connection to the display.
    gw::platform::BackgroundStep fontConfiguration(gw::platform::ReadFontConfiguration);
    QApplication app(argc, argv);
    fontConfiguration.wait();
    QApplication::setOrganizationName(QStringLiteral("Glyphwright"));
    QApplication::setApplicationName(QStringLiteral("Glyphwright"));
    QApplication::setApplicationVersion(FromView(gw::project::kVersion));
    // Wayland and start-up notification match windows to the desktop entry by this.
    QGuiApplication::setDesktopFileName(FromView(gw::project::kAppId));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // The desktop's style, with the overflow buttons' pictures loaded when first shown.
    QApplication::setStyle(new gw::platform::ApplicationStyle);
    gw::platform::ApplyPaletteSwitch();
    if (!dataFound) {
        gw::platform::QtUserPrompts().critical(nullptr, QString::fromStdString(
                                                            gw::settings::MissingDataMessage(dataCandidates)),
                                               QStringLiteral("Glyphwright - Error"));  // no language file without the data
        return 1;
    }

    // Qt has taken its own options out of argv; whatever else starts with "-" is unknown.
    const gw::core::EditorArguments parsed =
        gw::core::ParseEditorArguments(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (parsed.action == Action::Fail) {
        std::fprintf(stderr, "glyphwright: %s\nTry 'glyphwright --help'.\n", parsed.error.c_str());
        return 2;
    }

    // One editor at a time: a later start hands its file to the running one.
    QList<QByteArray> rawArguments;
    for (int i = 1; i < argc; ++i) rawArguments.append(QByteArray(argv[i]));
    gw::platform::SingleInstance instance(gw::platform::RuntimeDir());
    switch (instance.start(rawArguments)) {
        case gw::platform::SingleInstance::Outcome::HandedOver:
            std::fprintf(stderr, "glyphwright: %s\n", qPrintable(HandedOverText(instance.message())));
            return 0;
        case gw::platform::SingleInstance::Outcome::Failed:
            std::fprintf(stderr, "glyphwright: %s\n", qPrintable(instance.message()));
            return 1;
        case gw::platform::SingleInstance::Outcome::Unguarded:  // better an editor than none
        case gw::platform::SingleInstance::Outcome::First:
            if (!instance.message().isEmpty()) std::fprintf(stderr, "glyphwright: %s\n", qPrintable(instance.message()));
            break;
    }

    MainWindow::Options options;
    // The arguments' bytes stay as they are, also in names that are not UTF-8.
    options.commandLine = gw::platform::PathFromBytes(parsed.commandLine);
    MainWindow window(options);
    QObject::connect(&instance, &gw::platform::SingleInstance::requestReceived, &window,
                     &MainWindow::receiveLaterStart);
    // The display is too small or has too few colours (the window said so).
    if (!window.start()) return 1;
    return QApplication::exec();
}
