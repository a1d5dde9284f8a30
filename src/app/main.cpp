#include <QApplication>
#include <QSettings>
#include <cstdio>

#include "app/MainWindow.h"
#include "core/command_line.h"
#include "platform/data_paths.h"
#include "platform/native_path.h"
#include "platform/single_instance.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Glyphwright"));
    QApplication::setApplicationName(QStringLiteral("Glyphwright"));
    QSettings::setDefaultFormat(QSettings::IniFormat);

    // One editor at a time: a later start hands its file to the running one.
    QList<QByteArray> rawArguments;
    for (int i = 1; i < argc; ++i) rawArguments.append(QByteArray(argv[i]));
    gw::platform::SingleInstance instance(gw::platform::RuntimeDir());
    switch (instance.start(rawArguments)) {
        case gw::platform::SingleInstance::Outcome::HandedOver:
            std::fprintf(stderr, "glyphwright: %s\n", qPrintable(instance.message()));
            return 0;
        case gw::platform::SingleInstance::Outcome::Failed:
            std::fprintf(stderr, "glyphwright: %s\n", qPrintable(instance.message()));
            return 1;
        case gw::platform::SingleInstance::Outcome::Unguarded:  // better an editor than none
        case gw::platform::SingleInstance::Outcome::First:
            if (!instance.message().isEmpty()) std::fprintf(stderr, "glyphwright: %s\n", qPrintable(instance.message()));
            break;
    }

    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);

    MainWindow::Options options;
    // The arguments' bytes stay as they are, also in names that are not UTF-8.
    options.commandLine = gw::platform::PathFromBytes(gw::core::JoinArguments(arguments));
    MainWindow window(options);
    QObject::connect(&instance, &gw::platform::SingleInstance::requestReceived, &window,
                     &MainWindow::receiveLaterStart);
    if (!window.start()) return 0;
    return QApplication::exec();
}
