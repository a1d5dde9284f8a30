#include "platform/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace gw::platform {

QString DataDir() {
    const QDir bin(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(bin.filePath(QStringLiteral("../share/glyphwright")));
}

QString LanguagesDir() { return DataDir() + QStringLiteral("/Languages"); }

QString LanguageFilePath(const QString& languageName) {
    return LanguagesDir() + QLatin1Char('/') + languageName + QStringLiteral(".ini");
}

QString SkinPath() { return DataDir() + QStringLiteral("/gwsk.skn"); }

QString HelpPath() { return DataDir() + QStringLiteral("/gwed.html"); }

QString RuntimeDir() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return dir;
}

QString TempIconPath() {
    const QString dir = RuntimeDir() + QStringLiteral("/glyphwright");
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir + QStringLiteral("/temp.ico");
}

}  // namespace gw::platform
