#pragma once
// Conversions between the editor's 0x00BBGGRR images and QImage / QColor.
#include <QColor>
#include <QImage>

#include "core/image.h"

namespace gw::platform {

inline QRgb ToQRgb(core::Color c) { return qRgb(core::Red(c), core::Green(c), core::Blue(c)); }
inline core::Color FromQRgb(QRgb c) { return core::Rgb(qRed(c), qGreen(c), qBlue(c)); }
inline QColor ToQColor(core::Color c) { return QColor(core::Red(c), core::Green(c), core::Blue(c)); }

// Writes `image` into `out` as Format_RGB32, reusing its buffer when the size matches.
void ToQImage(const core::Image& image, QImage& out);
QImage ToQImage(const core::Image& image);
core::Image FromQImage(const QImage& image);

// The picture file at `path` read by Qt's own reader for `format` ("png",
// "bmp"): no image plug-in is asked, because asking one loads them all.
// A null image when the file cannot be read as that format.
QImage ReadImageFile(const QString& path, const char* format);
// A BMP file read by the program's own decoder, which needs not even the list
// of image plug-ins that Qt's reader reads first. Opaque; a null image when
// the file cannot be read as a BMP.
QImage ReadBmpFile(const QString& path);

}  // namespace gw::platform
