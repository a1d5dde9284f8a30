#include "platform/app_icon.h"

#include <QImage>
#include <QPixmap>

#include "gw/project_info.h"
#include "platform/data_paths.h"

namespace gw::platform {

QIcon ApplicationIcon() {
    // Read as PNG by name: QIcon::addFile would first ask every image format
    // plug-in whether it knows the file, loading them all (2-3 ms at start).
    // No SVG for the same reason.
    const QString hicolor = DataDir() + QStringLiteral("/../icons/hicolor/");
    const QString name = QString::fromUtf8(project::kAppId.data(), static_cast<qsizetype>(project::kAppId.size()));
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QImage image;
        if (image.load(hicolor + QStringLiteral("%1x%1/apps/").arg(size) + name + QStringLiteral(".png"), "PNG"))
            icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

}  // namespace gw::platform
