/*
 * Tests LoadSkin. A missing path, a folder, binary bytes, text that is not UTF-8 and a very large
 * file each give an empty string, while a good file comes back unchanged. An empty sheet leaves
 * widgets on the application's style. The shipped skin must style the named parts, leave the grid
 * and the actual-size view alone, and parse without a Qt warning.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QStyle>
#include <QTemporaryDir>

#include "platform/data_paths.h"
#include "platform/skin.h"

using gw::platform::LoadSkin;

namespace {

QString Write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Qt reports a style sheet it cannot parse as a warning and ignores it.
QStringList warnings;
// Keeps warnings only; other message types are dropped while this handler is installed.
void Collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) warnings << text;
}

}  // namespace

TEST(Skin, UnusableFilesGiveNoSheet) {
    QTemporaryDir dir;
    EXPECT_EQ(LoadSkin(dir.filePath(QStringLiteral("missing.skn"))), QString());
    EXPECT_EQ(LoadSkin(dir.path()), QString());  // a folder
    EXPECT_EQ(LoadSkin(Write(dir, "binary.skn", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10))), QString());
    EXPECT_EQ(LoadSkin(Write(dir, "latin1.skn", QByteArray("QLabel { color: r\xe9"
                                                           "d; }"))),
              QString());
    // Two MiB of blanks, which must be turned away even though it is valid text.
    EXPECT_EQ(LoadSkin(Write(dir, "huge.skn", QByteArray(2 * 1024 * 1024, ' '))), QString());
    const QByteArray sheet = "QDialog { background: #eef1f5; }\n";
    EXPECT_EQ(LoadSkin(Write(dir, "good.skn", sheet)), QString::fromUtf8(sheet));
}

TEST(Skin, MissingSkinLeavesTheDefaultStyle) {
    QTemporaryDir dir;
    QDialog window;
    window.setStyleSheet(LoadSkin(dir.filePath(QStringLiteral("gwsk.skn"))));
    auto* label = new QLabel(QStringLiteral("text"), &window);
    window.show();
    // With no sheet, the window and its child both keep the application's style object.
    EXPECT_EQ(window.style(), QApplication::style());
    EXPECT_EQ(label->style(), QApplication::style());
}

TEST(Skin, ShippedSkinParsesAndStylesTheNamedParts) {
    const QString sheet = LoadSkin(gw::platform::SkinPath());
    ASSERT_FALSE(sheet.isEmpty()) << gw::platform::SkinPath().toStdString();
    for (const char* part : {"#ToolBox", "#ToolBar", "#cmbBW", "#txtTitle", "#shSelx_1", "#shSelx_2"})
        EXPECT_TRUE(sheet.contains(QLatin1String(part))) << part;
    // The grid and the actual-size view keep their exact geometry.
    EXPECT_FALSE(sheet.contains(QLatin1String("#picContainer {")));
    EXPECT_FALSE(sheet.contains(QLatin1String("#picReal {")));

    warnings.clear();
    // Installed only for the show and polish below, which make Qt parse the sheet. It is restored
    // before checking, so later output goes to the previous handler.
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    QDialog window;
    window.setStyleSheet(sheet);
    auto* label = new QLabel(QStringLiteral("text"), &window);
    window.show();
    label->ensurePolished();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_NE(window.style(), QApplication::style());  // the sheet took effect
}
