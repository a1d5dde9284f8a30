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

#include "help_test.moc"
