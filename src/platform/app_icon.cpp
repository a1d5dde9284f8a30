#include "platform/app_icon.h"

#include <QImage>
#include <QPixmap>

#include "gw/project_info.h"
#include "platform/data_paths.h"
#include "platform/qt_image.h"

namespace gw::platform {

QIcon ApplicationIcon() {
    // Read by Qt's own PNG reader: QIcon::addFile, and QImage::load even with
    // a format named, would first ask every image format plug-in whether it
    // knows the file, loading them all (2-3 ms at start). No SVG for the same
    // reason.
    const QString hicolor = DataDir() + QStringLiteral("/../icons/hicolor/");
    const QString name = QString::fromUtf8(project::kAppId.data(), static_cast<qsizetype>(project::kAppId.size()));
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QImage image = ReadImageFile(hicolor + QStringLiteral("%1x%1/apps/").arg(size) + name + QStringLiteral(".png"), "png");
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

}  // namespace gw::platform
