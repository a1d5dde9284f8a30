/*
 * Turns a failed file action into warning text and shows it. The path gets native separators
 * before DescribeFileError words it, and ShowFileError passes the result to UserPrompts::warn
 * under the product's title.
 */
#include "platform/file_error_box.h"

#include <QDir>

#include "platform/user_prompts.h"

namespace gw::platform {

QString FileErrorMessage(const gw::language::IniFile& words, gw::language::FileAction action, const QString& path,
                         const gw::iconfile::Error& error) {
    const std::string shown = QDir::toNativeSeparators(path).toStdString();
    return QString::fromStdString(gw::language::DescribeFileError(words, action, shown, error).text());
}

void ShowFileError(UserPrompts& prompts, QWidget* parent, const gw::language::IniFile& words,
                   gw::language::FileAction action, const QString& path, const gw::iconfile::Error& error) {
    prompts.warn(parent, FileErrorMessage(words, action, path, error), QStringLiteral("Glyphwright"));
}

}  // namespace gw::platform
