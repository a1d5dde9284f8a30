#include "platform/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdlib>

#include "settings/data_location.h"

#include "platform/runtime_dir.h"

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
    static const QString kDataDir = [] {
        if (auto found = FindDataDir()) return *found;
        const auto candidates = Candidates();
        return candidates.empty() ? QString() : QString::fromStdString(candidates.front().string());
    }();
    return kDataDir;
}

QString LanguagesDir() { return DataDir() + QStringLiteral("/Languages"); }

QString LanguageFilePath(const QString& languageName) {
    return LanguagesDir() + QLatin1Char('/') + languageName + QStringLiteral(".ini");
}

QString SkinPath() { return DataDir() + QStringLiteral("/gwsk.skn"); }

QString HelpPath(const QString& guideName) {
    const QString english = DataDir() + QStringLiteral("/gwed.html");
    // Only a plain file name counts: a language file points into the data folder, nowhere else.
    if (guideName.isEmpty() || guideName.contains(QLatin1Char('/')) || guideName.startsWith(QLatin1Char('.')))
        return english;
    const QString named = DataDir() + QLatin1Char('/') + guideName;
    return QFileInfo(named).isFile() ? named : english;
}

QString RuntimeDir() { return CheckedRuntimeDir(); }

QString PrivateTempDir() {
    const QString runtime = RuntimeDir();
    if (runtime.isEmpty()) return QString();
    const QString dir = runtime + QStringLiteral("/glyphwright");
    return MakePrivateDir(dir, nullptr) ? dir : QString();
}

QString TempIconPath() {
    const QString dir = PrivateTempDir();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/temp.ico");
}

}  // namespace gw::platform
