#include "platform/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdlib>

#include "settings/data_location.h"

namespace gw::platform {

namespace {

std::vector<std::filesystem::path> Candidates() {
    return gw::settings::DataDirCandidates(QCoreApplication::applicationDirPath().toStdString(),
                                           [](const char* name) { return std::getenv(name); });
}

}  // namespace

std::optional<QString> FindDataDir() {
    if (auto dir = gw::settings::FindDataDir(Candidates())) return QString::fromStdString(dir->string());
    return std::nullopt;
}

QString MissingDataMessage() { return QString::fromStdString(gw::settings::MissingDataMessage(Candidates())); }

QString DataDir() {
    // Looked up once: every language, skin and help path hangs off it. Without
    // a data folder (start-up has then already said so) the installed layout's
    // place is named, so paths stay well formed.
    static const QString dir = [] {
        if (auto found = FindDataDir()) return *found;
        const auto candidates = Candidates();
        return candidates.empty() ? QString() : QString::fromStdString(candidates.front().string());
    }();
    return dir;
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
