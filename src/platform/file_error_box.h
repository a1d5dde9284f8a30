#pragma once
// The message box for a file that could not be opened or saved: the warning
// icon, the title "Glyphwright", and the words of language/file_error_text.h
// (which file, what is wrong in plain words, then the technical detail).
//
//   gw::platform::ShowFileError(prompts, window, texts.words(),
//                               gw::language::FileAction::Open, path, picture.error());
#include <QString>

#include "iconfile/result.h"
#include "language/file_error_text.h"
#include "language/ini_file.h"

class QWidget;

namespace gw::platform {

class UserPrompts;

// The box's text: DescribeFileError for the native form of `path`.
QString FileErrorMessage(const gw::language::IniFile& words, gw::language::FileAction action, const QString& path,
                         const gw::iconfile::Error& error);

// Shows FileErrorMessage through `prompts` as a warning owned by `parent`.
// `words` is the current language file (LanguageTexts::words() in the windows).
void ShowFileError(UserPrompts& prompts, QWidget* parent, const gw::language::IniFile& words,
                   gw::language::FileAction action, const QString& path, const gw::iconfile::Error& error);

}  // namespace gw::platform
