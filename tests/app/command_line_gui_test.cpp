#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fake_prompts.h"

namespace {
QString Touch(const QString& path) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("x");
    return path;
}
}  // namespace

TEST(CommandLineGui, FormsAndRouting) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("My Icons")));
    const QString icon = Touch(dir.filePath(QStringLiteral("My Icons/Smiley.ico")));
    const QString program = Touch(dir.filePath(QStringLiteral("My Icons/tool.exe")));
    const QString lowerDir = dir.path().toLower();

    struct Case { QString line; QString opened; QString extracted; };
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
    const QString icon = Touch(dir.filePath(QStringLiteral("Icons/Smiley.ico")));
    // The desktop hands the path as given; proper-casing it and resolving the
    // stored names must still find the file.
    Editor e(QStringLiteral("/open ") + icon);
    EXPECT_EQ(e->fileCommands().lastOpenRequest(), icon);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Smiley.ico - Glyphwright"));
    EXPECT_EQ(e->fileCommands().currentPath(), icon);
}

TEST(CommandLineGui, PathAndCaptionFollowTheFile) {
    QTemporaryDir dir;
    const QString picture = Touch(dir.filePath(QStringLiteral("photo.bmp")));
    Editor e(picture);
    EXPECT_EQ(e->fileCommands().currentPath(), dir.filePath(QStringLiteral("photo.ico")));
    EXPECT_EQ(e->windowTitle(), QStringLiteral("photo.ico - Glyphwright"));
    EXPECT_FALSE(e->document().modified);
}
