#include "platform/clipboard_image.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <span>

#include "iconfile/decode.h"
#include "platform/qt_image.h"

namespace gw::platform {
namespace {

const QString kPng = QStringLiteral("image/png");
const QString kGnomeFiles = QStringLiteral("x-special/gnome-copied-files");

// The transparent value of an image with alpha carries transparency itself;
// that of a 1- to 24-bit image is an opaque key colour.
bool KeepsAlpha(core::Color transparent) { return !core::IsOpaque(transparent); }

// A pixel pasted into an image with alpha: wholly transparent pixels take
// `transparent`, every other keeps its colour and alpha.
core::Color WithItsAlpha(core::Color colour, int alpha, core::Color transparent) {
    return alpha == 0 ? transparent : core::WithAlpha(colour, alpha);
}

// The picture's pixels with their alpha, wholly transparent ones `transparent`.
core::Image KeptAlpha(const iconfile::Picture& picture, core::Color transparent) {
    core::Image out = iconfile::ToAlphaImage(picture);
    for (core::Color& c : std::span(out.data(), out.pixels().size())) c = WithItsAlpha(c, core::Alpha(c), transparent);
    return out;
}

std::optional<core::Image> Composed(iconfile::Result<iconfile::Picture> picture, core::Color transparent,
                                    bool* tooLarge) {
    if (!picture) {
        if (tooLarge != nullptr && picture.error().kind == iconfile::ErrorKind::TooLarge) *tooLarge = true;
        return std::nullopt;
    }
    if (KeepsAlpha(transparent)) return KeptAlpha(picture.value(), transparent);
    return iconfile::ComposeOver(std::move(picture.value()), transparent);
}

// A desktop image: for an image with alpha every pixel keeps its alpha;
// otherwise alpha below 128 is the transparent colour and any other pixel
// keeps its own colour, not blended with anything.
std::optional<core::Image> FromDesktopImage(const QImage& source, core::Color transparent,
                                            const iconfile::DecodeLimits& limits, bool* tooLarge) {
    if (source.isNull()) return std::nullopt;
    if (!iconfile::CheckDimensions(source.width(), source.height(), limits, "clipboard image")) {
        if (tooLarge != nullptr) *tooLarge = true;
        return std::nullopt;
    }
    const QImage image = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    core::Image out(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        core::Color* dst = out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width());
        for (int x = 0; x < image.width(); ++x) {
            if (KeepsAlpha(transparent)) dst[x] = WithItsAlpha(FromQRgb(line[x]), qAlpha(line[x]), transparent);
            else dst[x] = qAlpha(line[x]) < 128 ? transparent : FromQRgb(line[x]);
        }
    }
    return out;
}

// The first local file a file manager put on the clipboard.
QString CopiedFile(const QMimeData& data) {
    QList<QUrl> urls = data.urls();
    if (urls.isEmpty() && data.hasFormat(kGnomeFiles)) {
        // "copy" or "cut", then one URL a line.
        const QList<QByteArray> lines = data.data(kGnomeFiles).split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i)
            if (!lines[i].trimmed().isEmpty()) urls << QUrl::fromEncoded(lines[i].trimmed());
    }
    for (const QUrl& url : urls)
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

}  // namespace

QMimeData* PictureMimeData(const core::Image& picture, core::Color transparent) {
    QImage withAlpha(picture.width(), picture.height(), QImage::Format_ARGB32);
    QImage opaque(picture.width(), picture.height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* a = reinterpret_cast<QRgb*>(withAlpha.scanLine(y));
        auto* o = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const core::Color c = picture.pixel(x, y);
            o[x] = ToQRgb(c);
            a[x] = c == transparent ? qRgba(0, 0, 0, 0) : qRgba(core::Red(c), core::Green(c), core::Blue(c), core::Alpha(c));
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!withAlpha.save(&buffer, "PNG")) return nullptr;
    auto* data = new QMimeData;
    // Named PNG data wins over the PNG Qt would make of the opaque image.
    data->setData(kPng, png);
    data->setImageData(opaque);
    return data;
}

std::optional<core::Image> PictureFromMimeData(const QMimeData& data, core::Color transparent,
                                               const iconfile::DecodeLimits& limits, bool* tooLarge) {
    // Each form in turn; a form refused for its size counts only when no other gives a picture.
    bool refused = false;
    std::optional<core::Image> picture;
    if (data.hasFormat(kPng)) {
        const QByteArray png = data.data(kPng);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(png.constData());
        picture = Composed(iconfile::DecodePng({bytes, static_cast<std::size_t>(png.size())}, limits), transparent,
                           &refused);
    }
    if (!picture && data.hasImage())
        picture = FromDesktopImage(qvariant_cast<QImage>(data.imageData()), transparent, limits, &refused);
    if (!picture) {
        const QString file = CopiedFile(data);
        if (!file.isEmpty())
            picture = Composed(iconfile::DecodePictureFile(file.toStdString(), limits), transparent, &refused);
    }
    if (tooLarge != nullptr) *tooLarge = !picture && refused;
    return picture;
}

bool MimeDataHasPicture(const QMimeData& data) {
    if (data.hasFormat(kPng) || data.hasImage()) return true;
    const QString file = CopiedFile(data);
    return !file.isEmpty() && iconfile::FormatFromName(QFileInfo(file).fileName().toStdString()).has_value();
}

DesktopClipboard::DesktopClipboard(QClipboard* clipboard)
    : clipboard_(clipboard != nullptr ? clipboard : QGuiApplication::clipboard()) {}

bool DesktopClipboard::hasPicture() const {
    const QMimeData* data = clipboard_->mimeData();
    return data != nullptr && MimeDataHasPicture(*data);
}

std::optional<core::Image> DesktopClipboard::picture(core::Color transparent) const {
    lastTooLarge_ = false;
    const QMimeData* data = clipboard_->mimeData();
    if (data == nullptr) return std::nullopt;
    return PictureFromMimeData(*data, transparent, {}, &lastTooLarge_);
}

bool DesktopClipboard::lastPictureTooLarge() const { return lastTooLarge_; }

bool DesktopClipboard::setPicture(const core::Image& picture, core::Color transparent) {
    if (picture.empty()) return false;
    QMimeData* data = PictureMimeData(picture, transparent);
    if (data == nullptr) return false;  // nothing was touched
    clipboard_->setMimeData(data);
    // The clipboard gives back what it holds: ours only if it took it.
    return clipboard_->mimeData() == data;
}

bool DesktopClipboard::clear() {
    clipboard_->clear();
    return true;
}

}  // namespace gw::platform
