#pragma once
// Where the program's own files live. The data folder (languages, skin, user
// guide) sits at ../share/glyphwright beside the executable's folder, both in
// the build tree and once installed; else it is looked for in the XDG data
// folders (settings/data_location.h has the order).
#include <QString>
#include <optional>

namespace gw::platform {

// The data folder, nullopt when no candidate holds it.
std::optional<QString> FindDataDir();
// What to tell the user when FindDataDir finds nothing: what is missing and
// every folder looked in.
QString MissingDataMessage();

QString DataDir();
QString LanguagesDir();
QString LanguageFilePath(const QString& languageName);
QString SkinPath();
// The user guide: `guideName`, a file of the data folder as the chosen
// language file names it, when that file is there; else the English guide.
QString HelpPath(const QString& guideName = {});
// The per-user folder of the program's temporary files, never the program's
// own folder; created (mode 0700) on demand. Empty when no private folder
// can be had.
QString PrivateTempDir();
// The per-user temporary icon that saving and the hot-spot dialog write, in
// PrivateTempDir; empty without it.
QString TempIconPath();
// Where per-user run-time files go (the single-instance lock and socket);
// see CheckedRuntimeDir. Empty when no private folder can be had.
QString RuntimeDir();

}  // namespace gw::platform
