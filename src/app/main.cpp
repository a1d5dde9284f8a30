#include <QApplication>
#include <QSettings>

#include "app/MainWindow.h"
#include "core/command_line.h"
#include "platform/single_instance.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Glyphwright"));
    QApplication::setApplicationName(QStringLiteral("Glyphwright"));
    QSettings::setDefaultFormat(QSettings::IniFormat);

    // One editor at a time: a second start ends silently and leaves the first alone.
    gw::platform::SingleInstance instance(gw::platform::SingleInstance::DefaultLockPath());
    if (!instance.acquire()) return 0;

    std::vector<std::string> arguments;
    const QStringList args = QApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) arguments.push_back(args[i].toStdString());

    MainWindow::Options options;
    options.commandLine = QString::fromStdString(gw::core::JoinArguments(arguments));
    MainWindow window(options);
    if (!window.start()) return 0;
    return QApplication::exec();
}
