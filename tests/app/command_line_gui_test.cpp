/*
 * Tests how the editor's command line is routed and what it leaves open. A path is opened bare, in
 * quotes or after "/open", while a program file goes to icon extraction instead. A bitmap opens
 * under its .ico name. A file that fails to open is reported once and leaves the image untitled,
 * or keeps the file already open.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fake_prompts.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"

namespace {
// Open failure is not checked; a path that cannot be written just yields no file.
QString Write(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return path;
}
// A one-byte file that is not a valid image.
QString Touch(const QString& path) { return Write(path, {'x'}); }
// A real 16 x 16 icon that opens successfully.
QString Icon(const QString& path) {
    return Write(path, gw::iconfile::WriteIconFile(gw::core::Image(16, 16, 0), 0xC5C5C5, 8).value());
}
}  // namespace

TEST(CommandLineGui, FormsAndRouting) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("My Icons")));
    const QString icon = Touch(dir.filePath(QStringLiteral("My Icons/Smiley.ico")));
    const QString program = Touch(dir.filePath(QStringLiteral("My Icons/tool.exe")));
    const QString lowerDir = dir.path().toLower();

    struct Case { QString line; QString opened; QString extracted; };
    // The folder name holds a space, so the unquoted forms test that a path with spaces stays
    // whole. The "/open" form also works inside the quotes.
    const Case cases[] = {
        {icon, icon, {}},
        {QLatin1Char('"') + icon + QLatin1Char('"'), icon, {}},
        {QStringLiteral("/open ") + icon, icon, {}},
        {QStringLiteral("\"/open ") + icon + QLatin1Char('"'), icon, {}},
        {program, {}, program},
    };
    for (const auto& c : cases) {
        Editor e(c.line);
        EXPECT_EQ(e->fileCommands().lastOpenRequest(), c.opened) << c.line.toStdString();
        EXPECT_EQ(e->fileCommands().lastExtractRequest(), c.extracted) << c.line.toStdString();
    }
}

TEST(CommandLineGui, OpenFormFindsTheStoredNames) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("Icons")));
    const QString icon = Icon(dir.filePath(QStringLiteral("Icons/Smiley.ico")));
    // The desktop hands the path as given; proper-casing it and resolving the
    // stored names must still find the file.
    Editor e(QStringLiteral("/open ") + icon);
    EXPECT_EQ(e->fileCommands().lastOpenRequest(), icon);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Smiley.ico - Glyphwright"));
    EXPECT_EQ(e->fileCommands().currentPath(), icon);
}

TEST(CommandLineGui, PathAndCaptionFollowTheFile) {
    QTemporaryDir dir;
    const QString picture = Write(dir.filePath(QStringLiteral("photo.bmp")),
                                  gw::iconfile::WriteBmpFile(gw::core::Image(8, 8, 0x123456)));
    Editor e(picture);
    // The path switches to the .ico name beside the bitmap, and the freshly opened image counts as
    // unmodified.
    EXPECT_EQ(e->fileCommands().currentPath(), dir.filePath(QStringLiteral("photo.ico")));
    EXPECT_EQ(e->windowTitle(), QStringLiteral("photo.ico - Glyphwright"));
    EXPECT_FALSE(e->document().modified());
}

TEST(CommandLineGui, AFileThatFailsToOpenLeavesTheImageUntitled) {
    // Were its name taken before the open, Save would write a blank image over
    // the damaged file (as cut.ico) or next to it.
    QTemporaryDir dir;
    Touch(dir.filePath(QStringLiteral("cut.ico")));
    Touch(dir.filePath(QStringLiteral("cut.bmp")));
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    // An empty .ico, an empty .bmp and a file that does not exist must each fail the same way.
    for (const char* name : {"cut.ico", "cut.bmp", "missing.cur"}) {
        const QString path = dir.filePath(QLatin1String(name));
        Editor e(path);
        EXPECT_EQ(e->fileCommands().lastOpenRequest(), path);
        ASSERT_EQ(e.prompts.asked.size(), 1) << name << ": the failure is reported";
        EXPECT_EQ(e->fileCommands().currentPath(), QString()) << name;
        // Untitled windows use message 10 as their name.
        EXPECT_EQ(e->windowTitle(), e->message(10) + QStringLiteral(" - Glyphwright")) << name;
        e->session().markModified();
        // No file choice is queued, so Save As is cancelled and the folder listing must be
        // unchanged.
        e->fileCommands().save();  // Save As, cancelled: nothing is written
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), files) << name;
        EXPECT_EQ(e.prompts.lastName, e->message(10)) << name << ": Save asked for a name";
    }
}

TEST(CommandLineGui, AFailedOpenKeepsTheFileAlreadyOpen) {
    QTemporaryDir dir;
    Editor e(Icon(dir.filePath(QStringLiteral("good.ico"))));
    Touch(dir.filePath(QStringLiteral("bad.ico")));
    // bad.ico is one byte, so this open fails after good.ico is already loaded.
    e->fileCommands().openFile(dir.filePath(QStringLiteral("bad.ico")));
    EXPECT_EQ(e->fileCommands().currentPath(), dir.filePath(QStringLiteral("good.ico")));
    EXPECT_EQ(e->windowTitle(), QStringLiteral("good.ico - Glyphwright"));
}
