/*
 * Finds the picture a file shows on the desktop and turns it into an editor picture of side x side
 * with a one-per-pixel mask. Icons held in a program or an animated cursor are read from the
 * file's own bytes. Otherwise a desktop entry's Icon key, then the theme icon of the file's MIME
 * type, then its generic icon, are drawn through Qt and converted by FromQImage. A source that
 * yields nothing passes on to the next, ending in a fully transparent blank.
 */
#include "platform/file_icon.h"
#include "platform/native_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>

#include "core/file_read.h"
#include "peicon/best_fit.h"
#include "peicon/pe_file.h"
#include "settings/desktop_entry_icon.h"

namespace gw::platform {
namespace {

// A desktop entry larger than this is not one.
constexpr qint64 kMaxDesktopEntryBytes = 1 << 20;
constexpr const char* kThemeWhenNoneIsSet = "Adwaita";

// A mask value of 1 marks a pixel transparent, so every pixel of a blank starts transparent;
// FromQImage sets 0 for the pixels it keeps.
iconfile::Picture Blank(int side) {
    iconfile::Picture p;
    p.format = iconfile::PictureFormat::Png;
    p.image = core::Image(side, side);
    p.mask.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 1);
    return p;
}

// The picture of a Qt image fitted into side x side (proportions kept,
// centred), alpha below 128 transparent.
iconfile::Picture FromQImage(const QImage& source, int side) {
    // Filled transparent first so the margins of a non-square fit stay clear: a 64 x 32 source
    // becomes 32 x 16, drawn at row 8, which leaves rows 0-7 and 24-31 transparent.
    QImage fitted(side, side, QImage::Format_ARGB32);
    fitted.fill(Qt::transparent);
    {
        QPainter painter(&fitted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QImage scaled = source.size() == QSize(side, side)
                                  ? source
                                  : source.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage((side - scaled.width()) / 2, (side - scaled.height()) / 2, scaled);
    }
    iconfile::Picture p = Blank(side);
    for (int y = 0; y < side; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(fitted.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            // Pixels below alpha 128 keep the blank's mask of 1.
            if (qAlpha(row[x]) < 128) continue;
            // Unpremultiplied: an opaque-enough pixel keeps its own colour.
            p.image.setPixel(x, y, core::Rgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
            p.mask[static_cast<std::size_t>(y * side + x)] = 0;
        }
    }
    return p;
}

std::optional<iconfile::Picture> FromIcon(const QIcon& icon, int side) {
    if (icon.isNull()) return std::nullopt;
    // At ratio 1.0 the pixmap is in plain pixels whatever the screen's scaling; a pixmap smaller
    // than asked for is still centred by FromQImage.
    const QPixmap pixmap = icon.pixmap(QSize(side, side), 1.0);
    if (pixmap.isNull()) return std::nullopt;
    return FromQImage(pixmap.toImage().convertToFormat(QImage::Format_ARGB32), side);
}

// With no theme of the desktop's (none set, or only the bare base theme),
// an installed Adwaita gives the MIME-type icons a desktop would show.
void UseAdwaitaWhenNoThemeIsSet() {
    const QString current = QIcon::themeName();
    // A theme the user set, other than hicolor, is left alone.
    if (!current.isEmpty() && current != QLatin1String("hicolor")) return;
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString icons = QDir(data).filePath(QStringLiteral("icons"));
        if (!paths.contains(icons)) paths << icons;
    }
    for (const QString& dir : paths) {
        if (QFileInfo::exists(dir + QLatin1Char('/') + QLatin1String(kThemeWhenNoneIsSet) +
                              QStringLiteral("/index.theme"))) {
            // The search paths and the theme change only when an Adwaita index.theme is found in
            // one of the paths.
            QIcon::setThemeSearchPaths(paths);
            QIcon::setThemeName(QLatin1String(kThemeWhenNoneIsSet));
            return;
        }
    }
}

QByteArray Head(const QString& path, qint64 bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(bytes);
}

std::optional<iconfile::Picture> ProgramIcon(const QString& path, int side) {
    // Two bytes are checked before the whole file is read, so a large file that is not a program
    // is never loaded.
    const QByteArray head = Head(path, 2);
    if (head != QByteArrayLiteral("MZ")) return std::nullopt;
    const auto bytes = core::ReadWholeFile(BytesFromPath(path));
    if (!bytes || !peicon::LooksLikePe(bytes.value())) return std::nullopt;
    auto picture = peicon::ProgramIcon(bytes.value(), side);
    if (!picture) return std::nullopt;
    return std::move(picture).value();
}

bool IsAnimatedCursor(const QString& path) {
    const QByteArray head = Head(path, 12);
    // RIFF must sit at offset 0 and ACON at offset 8; the chunk size in bytes 4 to 7 is not
    // checked.
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == QByteArrayLiteral("ACON");
}

std::optional<iconfile::Picture> DesktopEntryIcon(const QString& path, int side) {
    QFile file(path);
    // The size test refuses larger files before any read, and the read itself is capped as well.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxDesktopEntryBytes) return std::nullopt;
    const QByteArray text = file.read(kMaxDesktopEntryBytes);
    const auto key =
        settings::DesktopEntryIcon(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!key) return std::nullopt;
    const QString icon = QString::fromStdString(*key);
    if (QDir::isAbsolutePath(icon)) {
        const QImage image(icon);
        if (!image.isNull()) return FromQImage(image.convertToFormat(QImage::Format_ARGB32), side);
        return FromIcon(QIcon(icon), side);  // scalable formats through their icon engine
    }
    // Older entries name the file of a theme icon, "tool.png".
    QString name = icon;
    // Each listed extension is four characters, so chop(4) removes exactly it, matched
    // case-insensitively: TOOL.PNG becomes TOOL.
    for (const char* ext : {".png", ".svg", ".xpm"}) {
        if (name.endsWith(QLatin1String(ext), Qt::CaseInsensitive)) name.chop(4);
    }
    return FromIcon(QIcon::fromTheme(name), side);
}

}  // namespace

std::optional<FileIcon> IconInFile(const QString& path, int side) {
    const QFileInfo info(path);
    // Only regular files are read: a FIFO or a device never blocks the editor.
    if (!info.isFile() || !info.isReadable()) return std::nullopt;
    if (auto icon = ProgramIcon(path, side)) return FileIcon{std::move(*icon), FileIconSource::Program};
    // An animated cursor is recognised by its RIFF/ACON header or by the .ani suffix;
    // AnimatedCursorFirstFrame still checks the content itself.
    const bool ani = IsAnimatedCursor(path) || info.suffix().compare(QLatin1String("ani"), Qt::CaseInsensitive) == 0;
    if (ani) {
        if (auto icon = AnimatedCursorFirstFrame(path, side)) return FileIcon{std::move(*icon), FileIconSource::AnimatedCursor};
    }
    return std::nullopt;
}

FileIcon DesktopIconOf(const QString& path, int side) {
    UseAdwaitaWhenNoThemeIsSet();
    const QFileInfo info(path);
    const bool readable = info.isFile() && info.isReadable();
    const QMimeDatabase mimeDatabase;
    // A file that exists is typed by its content and name, a missing one by its extension alone.
    const QMimeType mime = info.exists() ? mimeDatabase.mimeTypeForFile(info)
                                         : mimeDatabase.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    // A desktop entry is tried only when the file is readable and is either named .desktop or
    // typed as one; a failure falls through to the MIME icons.
    if (readable && (info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0 ||
                     mime.inherits(QStringLiteral("application/x-desktop")))) {
        if (auto icon = DesktopEntryIcon(path, side)) return {std::move(*icon), FileIconSource::DesktopEntry};
    }
    if (auto icon = FromIcon(QIcon::fromTheme(mime.iconName()), side))
        return {std::move(*icon), FileIconSource::MimeType};
    if (auto icon = FromIcon(QIcon::fromTheme(mime.genericIconName()), side)) {
        return {std::move(*icon), FileIconSource::GenericMimeType};
    }
    return {Blank(side), FileIconSource::Blank};
}

FileIcon DisplayIconOf(const QString& path, int side) {
    // The file's own icon wins over anything the desktop would show.
    if (auto icon = IconInFile(path, side)) return std::move(*icon);
    return DesktopIconOf(path, side);
}

}  // namespace gw::platform
