// Every named button of the tool bar and the tool box, clicked with the
// mouse on the real window, reaches its command.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <set>

#include "core/atomic_replace.h"
#include "fake_prompts.h"
#include "iconfile/write_icon.h"
#include "tools/tool_descriptors.h"

using gw::platform::Answer;
using gw::platform::FileChoice;

namespace {

// Stands in for the desktop's browser: records what it was asked to open.
class FakeBrowser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
    FakeBrowser() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~FakeBrowser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
public slots:
    void open(const QUrl& url) { opened << url; }
};

// A picture that every effect changes: no symmetry, several colours, no
// transparent pixel (sharpening leaves those alone).
gw::core::Image Uneven() {
    gw::core::Image image(32, 32, 0x404040);
    image.fillRect(3, 5, 12, 9, 0x0000FF);
    image.setPixel(20, 7, 0x00FF00);
    image.setPixel(0, 31, 0x123456);
    return image;
}

struct ButtonsTest : ::testing::Test {
    Editor e;
    QToolButton* button(const char* name) { return e->commandTable().button(QLatin1String(name)); }
    void click(const char* name) {
        QToolButton* b = button(name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isVisible()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

}  // namespace

TEST_F(ButtonsTest, ToolBarButtonsRunTheirCommands) {
    QTemporaryDir dir;
    const QString icon = dir.filePath(QStringLiteral("small.ico"));
    ASSERT_TRUE(gw::core::WriteFileAtomically(
        icon.toStdString(), gw::iconfile::WriteIconFile(gw::core::Image(24, 24, 0xFF), 0xC5C5C5, 24).value()));

    // New: asks about the unsaved drawing, then clears it.
    e.document().image() = Uneven();
    e->session().pushUndo();
    e->session().markModified();
    e.prompts.answers = {Answer::No};
    click("New");
    EXPECT_EQ(e.prompts.asked.size(), 1);
    EXPECT_EQ(e->document().image(), gw::core::Image(32, 32, 0xC5C5C5));

    // Open: the file dialog, then the chosen file.
    e.prompts.files = {FileChoice{icon, 1}};
    click("Open");
    EXPECT_EQ(e->document().geometry().iconWidth, 24);
    EXPECT_EQ(e->fileCommands().currentPath(), icon);

    // Save of an image never saved asks for a name (here cancelled).
    e->session().setCurrentPath("");
    e.prompts.lastName.clear();
    click("Save");
    EXPECT_EQ(e.prompts.lastName, e->message(10));

    // Undo and Redo.
    const gw::core::Image before = e->document().image();
    e.document().image().setPixel(1, 1, 0);
    e->session().pushUndo();
    click("Undo");
    EXPECT_EQ(e->document().image(), before);
    click("Redo");
    EXPECT_EQ(e->document().image().pixel(1, 1), 0u);

    // Help: the guide in the browser.
    FakeBrowser browser;
    click("Help");
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0], QUrl::fromLocalFile(gw::platform::HelpPath()));

    // The clipboard buttons wait for a selection (and Paste for a picture on
    // the clipboard); their rows carry a command all the same.
    for (const char* name : {"Cut", "Copy", "Delete"}) {
        EXPECT_FALSE(button(name)->isEnabled()) << name;
        EXPECT_TRUE(e->commandTable().run(QLatin1String(name))) << name;
    }
    EXPECT_TRUE(e->commandTable().run(QStringLiteral("Paste")));
}

TEST_F(ButtonsTest, ToolBoxButtonsChooseToolsAndApplyEffects) {
    for (const auto& selector : gw::tools::ToolDescriptors()) {
        // From another tool, so the click is what changes it.
        e->session().tools().select(selector.tool == gw::tools::Tool::Pencil ? gw::tools::Tool::Line
                                                                              : gw::tools::Tool::Pencil);
        click(selector.skinButton);
        EXPECT_EQ(e->session().tools().tool(), selector.tool) << selector.skinButton;
    }
    for (const char* name : {"Gray", "Inverse", "Blur", "Sharp", "MoveL", "MoveR", "MoveU", "MoveD"}) {
        e.document().image() = Uneven();
        e->session().pushUndo();
        const auto steps = e->document().history().undoCount();
        click(name);
        EXPECT_NE(e->document().image(), Uneven()) << name;
        EXPECT_EQ(e->document().history().undoCount(), steps + 1) << name;
    }
}

TEST_F(ButtonsTest, EveryNamedButtonIsCoveredAbove) {
    // A button added later needs its case in the tests above.
    std::set<QString> covered = {QStringLiteral("New"),   QStringLiteral("Open"), QStringLiteral("Save"),
                                 QStringLiteral("Cut"),   QStringLiteral("Copy"), QStringLiteral("Paste"),
                                 QStringLiteral("Delete"), QStringLiteral("Undo"), QStringLiteral("Redo"),
                                 QStringLiteral("Help"),  QStringLiteral("Gray"), QStringLiteral("Inverse"),
                                 QStringLiteral("Blur"),  QStringLiteral("Sharp"), QStringLiteral("MoveL"),
                                 QStringLiteral("MoveR"), QStringLiteral("MoveU"), QStringLiteral("MoveD")};
    for (const auto& tool : gw::tools::ToolDescriptors()) covered.insert(QLatin1String(tool.skinButton));
    std::set<QString> present;
    for (QToolButton* b : e->commandTable().buttons()) present.insert(b->objectName());
    EXPECT_EQ(present, covered);
}

#include "buttons_gui_test.moc"
