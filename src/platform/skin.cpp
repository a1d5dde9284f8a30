#include "platform/skin.h"

#include <QFile>
#include <QStringDecoder>

namespace gw::platform {

namespace {

// A style sheet is a few kilobytes; anything this large is not one.
constexpr qint64 kMaxSkinBytes = 1024 * 1024;

}  // namespace

QString LoadSkin(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    if (file.size() > kMaxSkinBytes) return {};
    const QByteArray bytes = file.read(kMaxSkinBytes + 1);
    if (bytes.size() > kMaxSkinBytes || bytes.contains('\0')) return {};
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString sheet = utf8(bytes);
    if (utf8.hasError()) return {};
    return sheet;
}

}  // namespace gw::platform
