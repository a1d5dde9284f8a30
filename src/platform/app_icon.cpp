#include "platform/app_icon.h"

#include <QFileInfo>

#include "gw/project_info.h"
#include "platform/data_paths.h"

namespace gw::platform {

QIcon ApplicationIcon() {
    // Sizes given up front: QIcon then reads no file until a size is drawn.
    // No SVG: that would load the SVG plug-in at every start.
    const QString hicolor = DataDir() + QStringLiteral("/../icons/hicolor/");
    const QString name = QString::fromUtf8(project::kAppId.data(), static_cast<qsizetype>(project::kAppId.size()));
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        const QString file = hicolor + QStringLiteral("%1x%1/apps/").arg(size) + name + QStringLiteral(".png");
        if (QFileInfo::exists(file)) icon.addFile(file, QSize(size, size));
    }
    return icon;
}

}  // namespace gw::platform
