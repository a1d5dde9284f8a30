#include "platform/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/runtime_dir.h"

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

QString RuntimeDir() { return CheckedRuntimeDir(); }

QString TempIconPath() {
    const QString runtime = RuntimeDir();
    if (runtime.isEmpty()) return QString();
    const QString dir = runtime + QStringLiteral("/glyphwright");
    if (!MakePrivateDir(dir, nullptr)) return QString();
    return dir + QStringLiteral("/temp.ico");
}

}  // namespace gw::platform
