// The icon the editor takes from any file: programs by their content,
// desktop entries through the icon theme or an absolute path, other files
// through their MIME type's icon, and a blank picture when there is none.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include "anicursor/ani_layout.h"
#include "core/file_read.h"
#include "iconfile/cursor.h"
#include "peicon/best_fit.h"
#include "platform/file_icon.h"

namespace {

using gw::platform::DisplayIconOf;
using gw::platform::FileIconSource;

QString Programs() {
    return QString::fromLocal8Bit(qgetenv("GW_PE_PROGRAMS"));
}

// A 32 x 32 PNG of one colour; rows 30 and 31 have alpha 127 and 128.
void WriteIconPng(const QString& path, QRgb colour, int side = 32) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    for (int x = 0; x < side; ++x) {
        image.setPixel(x, side - 2, qRgba(qRed(colour), qGreen(colour), qBlue(colour), 127));
        image.setPixel(x, side - 1, qRgba(qRed(colour), qGreen(colour), qBlue(colour), 128));
    }
    ASSERT_TRUE(image.save(path));
}

class FileIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The theme "gwtest": an application icon and three MIME-type icons.
        const QString theme = dir_.filePath(QStringLiteral("icons/gwtest"));
        for (const char* sub : {"32x32/apps", "32x32/mimetypes"})
            QDir().mkpath(theme + QLatin1Char('/') + QLatin1String(sub));
        QFile index(theme + QStringLiteral("/index.theme"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write(
            "[Icon Theme]\nName=gwtest\nDirectories=32x32/apps,32x32/mimetypes\n\n"
            "[32x32/apps]\nSize=32\nType=Fixed\n\n[32x32/mimetypes]\nSize=32\nType=Fixed\n");
        index.close();
        WriteIconPng(theme + QStringLiteral("/32x32/apps/gw-test-app.png"), qRgb(255, 0, 0));
        WriteIconPng(theme + QStringLiteral("/32x32/mimetypes/text-plain.png"), qRgb(0, 0, 255));
        WriteIconPng(theme + QStringLiteral("/32x32/mimetypes/text-x-generic.png"), qRgb(0, 255, 0));
        WriteIconPng(theme + QStringLiteral("/32x32/mimetypes/application-x-desktop.png"), qRgb(255, 255, 0));
        QIcon::setThemeSearchPaths({dir_.filePath(QStringLiteral("icons"))});
        QIcon::setThemeName(QStringLiteral("gwtest"));
    }

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QByteArray readProgram(const char* name) const {
        QFile file(Programs() + QLatin1Char('/') + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    }

    QTemporaryDir dir_;
};

// The icon's colour where opaque, and the alpha rows: 127 transparent, 128 kept.
void ExpectThemeIcon(const gw::platform::FileIcon& icon, gw::core::Color colour) {
    ASSERT_EQ(icon.picture.width(), 32);
    EXPECT_EQ(icon.picture.image.pixel(5, 5), colour);
    EXPECT_FALSE(icon.picture.transparentAt(5, 5));
    EXPECT_TRUE(icon.picture.transparentAt(5, 30));
    EXPECT_FALSE(icon.picture.transparentAt(5, 31));
    EXPECT_EQ(icon.picture.image.pixel(5, 31), colour);
}

TEST_F(FileIconTest, ProgramsAreKnownByTheirContent) {
    const QByteArray program = readProgram("prog64.exe");
    const auto bytes = gw::core::ReadWholeFile((Programs() + QStringLiteral("/prog64.exe")).toStdString());
    const auto expected = gw::peicon::ProgramIcon(bytes.value(), 32);
    ASSERT_TRUE(expected.ok());
    for (const char* name : {"tool.exe", "renamed.txt", "library.mun", "noextension"}) {
        const auto icon = DisplayIconOf(write(QLatin1String(name), program));
        EXPECT_EQ(icon.source, FileIconSource::Program) << name;
        EXPECT_TRUE(icon.picture.image == expected->image) << name;
        EXPECT_EQ(icon.picture.mask, expected->mask) << name;
    }
    // A damaged program is an ordinary file of its type (here without a theme icon).
    const auto damaged = DisplayIconOf(write(QStringLiteral("broken.exe"), program.left(500)));
    EXPECT_NE(damaged.source, FileIconSource::Program);
}

TEST_F(FileIconTest, DesktopEntriesThroughTheThemeOrAnAbsolutePath) {
    const auto themed = DisplayIconOf(write(
        QStringLiteral("tool.desktop"), "[Desktop Entry]\nType=Application\nName=Tool\nIcon=gw-test-app\nExec=tool\n"));
    EXPECT_EQ(themed.source, FileIconSource::DesktopEntry);
    ExpectThemeIcon(themed, gw::core::Rgb(255, 0, 0));

    // Older entries name the theme icon with its file extension.
    const auto withExtension =
        DisplayIconOf(write(QStringLiteral("old.desktop"), "[Desktop Entry]\nIcon=gw-test-app.png\n"));
    EXPECT_EQ(withExtension.source, FileIconSource::DesktopEntry);

    // An absolute path is read directly, a larger picture fitted to 32 x 32.
    QImage big(64, 64, QImage::Format_ARGB32);
    big.fill(qRgb(0, 128, 255));
    const QString png = dir_.filePath(QStringLiteral("big icon.png"));
    ASSERT_TRUE(big.save(png));
    const auto absolute = DisplayIconOf(
        write(QStringLiteral("abs.desktop"), "[Desktop Entry]\nIcon=" + png.toUtf8().replace(' ', "\\s") + "\n"));
    EXPECT_EQ(absolute.source, FileIconSource::DesktopEntry);
    EXPECT_EQ(absolute.picture.image.pixel(16, 16), gw::core::Rgb(0, 128, 255));
    EXPECT_FALSE(absolute.picture.hasTransparency());

    // An icon that cannot be had: the desktop entry's own MIME-type icon.
    const auto missing =
        DisplayIconOf(write(QStringLiteral("missing.desktop"), "[Desktop Entry]\nIcon=no-such-icon\n"));
    EXPECT_EQ(missing.source, FileIconSource::MimeType);
    ExpectThemeIcon(missing, gw::core::Rgb(255, 255, 0));
}

TEST_F(FileIconTest, AnimatedCursorsShowTheFrameTheyStartWith) {
    using gw::core::Rgb;
    const auto cursorOf = [](gw::core::Color colour) {
        return gw::iconfile::WriteCursorImage(gw::core::Image(32, 32, colour), Rgb(197, 197, 197), 24, {0, 0}).value();
    };
    const gw::iconfile::Bytes red = cursorOf(Rgb(255, 0, 0)), blue = cursorOf(Rgb(0, 0, 255));
    const std::vector<gw::iconfile::ByteSpan> frames{red, blue};
    const gw::iconfile::Bytes ani = gw::anicursor::BuildAniFile(frames, 6).value();
    const QByteArray bytes(reinterpret_cast<const char*>(ani.data()), static_cast<qsizetype>(ani.size()));

    // Known by its content whatever its name, fitted to the size asked for.
    for (const char* name : {"busy.ani", "busy.bin"}) {
        const auto icon = DisplayIconOf(write(QLatin1String(name), bytes), 16);
        EXPECT_EQ(icon.source, FileIconSource::AnimatedCursor) << name;
        ASSERT_EQ(icon.picture.width(), 16) << name;
        EXPECT_EQ(icon.picture.image.pixel(8, 8), Rgb(255, 0, 0)) << name;
    }
    // A damaged one goes by its type like any other file.
    const auto damaged = DisplayIconOf(write(QStringLiteral("broken.ani"), bytes.left(bytes.size() / 2)));
    EXPECT_NE(damaged.source, FileIconSource::AnimatedCursor);
    EXPECT_EQ(damaged.picture.width(), 32);
}

TEST_F(FileIconTest, OtherFilesByTheirMimeType) {
    const auto text = DisplayIconOf(write(QStringLiteral("notes.txt"), "some text\n"));
    EXPECT_EQ(text.source, FileIconSource::MimeType);
    ExpectThemeIcon(text, gw::core::Rgb(0, 0, 255));

    // No "text-x-csrc" in the theme: the generic icon of text.
    const auto source = DisplayIconOf(write(QStringLiteral("main.c"), "int main(void) { return 0; }\n"));
    EXPECT_EQ(source.source, FileIconSource::GenericMimeType);
    ExpectThemeIcon(source, gw::core::Rgb(0, 255, 0));

    // Neither the type's icon nor its media type's: blank.
    const auto binary = DisplayIconOf(write(QStringLiteral("data.bin"), QByteArray("\x01\x02\x03\x00\xff", 5)));
    EXPECT_EQ(binary.source, FileIconSource::Blank);
    EXPECT_EQ(binary.picture.width(), 32);
    EXPECT_EQ(binary.picture.mask, std::vector<std::uint8_t>(32 * 32, 1));

    // A missing file goes by its name; a FIFO is never read.
    EXPECT_EQ(DisplayIconOf(dir_.filePath(QStringLiteral("gone.txt"))).source, FileIconSource::MimeType);
    const QString fifo = dir_.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(DisplayIconOf(fifo).picture.width(), 32);
}

// The installed themes: the editor's fallback when the desktop names no
// theme, and what a text file gets from it.
TEST_F(FileIconTest, InstalledAdwaitaWhenTheDesktopNamesNoTheme) {
    QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    const auto text = DisplayIconOf(write(QStringLiteral("notes.txt"), "some text\n"));
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("Adwaita"));
    EXPECT_TRUE(text.source == FileIconSource::MimeType || text.source == FileIconSource::GenericMimeType);
    EXPECT_TRUE(text.picture.hasTransparency());
    EXPECT_FALSE(
        std::all_of(text.picture.mask.begin(), text.picture.mask.end(), [](std::uint8_t m) { return m != 0; }));
}

}  // namespace
