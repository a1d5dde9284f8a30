/*
 * Converts between core::Image and QImage pixel by pixel with the colour helpers of the header. It
 * reads picture files either through the program's own BMP decoder or through a QImageReader fixed
 * to one format. Every QImage it produces is Format_RGB32, and any alpha of a source image is
 * dropped.
 */
#include "platform/qt_image.h"

#include <QImageReader>

#include "core/file_read.h"
#include "iconfile/decode.h"
#include "platform/native_path.h"

namespace gw::platform {

void ToQImage(const core::Image& image, QImage& out) {
    // `out` is reallocated only when its size or format differ, so converting repeatedly into the
    // same QImage reuses its buffer.
    if (out.width() != image.width() || out.height() != image.height() || out.format() != QImage::Format_RGB32)
        out = QImage(image.width(), image.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        // The row offset is computed in size_t so that y times width cannot overflow int.
        const core::Color* src = image.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width());
        for (int x = 0; x < image.width(); ++x) line[x] = ToQRgb(src[x]);
    }
}

QImage ToQImage(const core::Image& image) {
    QImage out;
    ToQImage(image, out);
    return out;
}

core::Image FromQImage(const QImage& source) {
    // Converting first lets every scanline be read as QRgb whatever the source format.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    core::Image out(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) out.setPixel(x, y, FromQRgb(line[x]));
    }
    return out;
}

QImage ReadBmpFile(const QString& path) {
    const auto bytes = core::ReadWholeFile(FsPath(path));
    if (!bytes) return {};
    const auto picture = iconfile::DecodeBmp(bytes.value());
    if (!picture) return {};
    return ToQImage(picture.value().image);
}

QImage ReadImageFile(const QString& path, const char* format) {
    QImageReader reader(path, format);
    // With auto-detection off, a file of another format yields a null image rather than being
    // decoded as that format.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace gw::platform
