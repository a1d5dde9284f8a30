#include "platform/help.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/data_paths.h"

namespace gw::platform {

bool OpenHelp(const QString& path) {
    const QFileInfo guide(path.isEmpty() ? HelpPath() : path);
    // A missing guide is not handed on: the browser would show its own error page.
    if (!guide.isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(guide.absoluteFilePath()));
}

}  // namespace gw::platform
