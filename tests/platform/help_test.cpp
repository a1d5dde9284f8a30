#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/data_paths.h"
#include "platform/help.h"

namespace {

// Stands in for the desktop: records the documents it was asked to open.
class FakeDesktop : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

struct DesktopScope {
    FakeDesktop desktop;
    DesktopScope() { QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open"); }
    ~DesktopScope() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
};

}  // namespace

TEST(Help, OpensTheGuideWithTheDesktop) {
    DesktopScope scope;
    ASSERT_TRUE(QFile::exists(gw::platform::HelpPath()));
    EXPECT_TRUE(gw::platform::OpenHelp());
    ASSERT_EQ(scope.desktop.opened.size(), 1);
    EXPECT_EQ(scope.desktop.opened[0], QUrl::fromLocalFile(gw::platform::HelpPath()));
}

TEST(Help, MissingGuideIsNotHandedOn) {
    DesktopScope scope;
    QTemporaryDir dir;
    EXPECT_FALSE(gw::platform::OpenHelp(dir.filePath(QStringLiteral("gwed.html"))));
    EXPECT_FALSE(gw::platform::OpenHelp(dir.path()));  // a folder is not a guide
    EXPECT_TRUE(scope.desktop.opened.isEmpty());
}

TEST(Help, ALanguageGuideIsChosenOnlyWhenItIsAFileOfTheDataFolder) {
    const QString english = gw::platform::HelpPath();
    EXPECT_EQ(english, gw::platform::DataDir() + QStringLiteral("/gwed.html"));
    EXPECT_EQ(gw::platform::HelpPath(QStringLiteral("gwed-de.html")), gw::platform::DataDir() + QStringLiteral("/gwed-de.html"));
    // Missing, a folder, or a way out of the data folder: the English guide.
    for (const char* name : {"gwed-xx.html", "Languages", "../gwed.html", "/etc/passwd", ".", ".."})
        EXPECT_EQ(gw::platform::HelpPath(QString::fromLatin1(name)), english) << name;
}

#include "help_test.moc"
