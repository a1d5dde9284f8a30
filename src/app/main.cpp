#include <QApplication>
#include <QSettings>

#include "app/Form1.h"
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

    Form1::Options options;
    options.commandLine = QString::fromStdString(gw::core::JoinArguments(arguments));
    Form1 window(options);
    if (!window.Form_Load()) return 0;
    return QApplication::exec();
}
