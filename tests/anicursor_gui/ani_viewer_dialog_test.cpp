// The animated-cursor viewer: where its open dialog starts, the try-out of the
// chosen file until a click, and hostile files reported instead of shown.
#include <QPushButton>
#include <QTest>
#include <QDir>

#include "ani_dialog_fixture.h"
#include "platform/skin.h"
#include "anicursor/ani_layout.h"
#include "app/AniViewerDialog.h"
#include "app/PointerTryOut.h"

namespace {

// Each test starts with a shown viewer and a folder anis holding good.ani, whose two frames are
// the dot (hot spot 0,0) and then the cross (hot spot 1,1).
class AniViewer : public AniDialogTest {
protected:
    void SetUp() override {
        AniDialogTest::SetUp();
        const std::vector<gw::iconfile::Bytes> frames = {Dot(), Cross()};
        const std::vector<gw::iconfile::ByteSpan> spans(frames.begin(), frames.end());
        folder(QStringLiteral("anis"));
        put(QStringLiteral("anis/good.ani"), gw::anicursor::BuildAniFile(spans, 1).value());
        dialog_ = std::make_unique<AniViewerDialog>(side_.context());
        // Showing gives the dialog a window handle, which clickOn and the mouse-grab checks need.
        dialog_->show();
    }
    void TearDown() override {
        // The dialog goes first, so the settings are cleared after anything it may store while
        // being destroyed.
        dialog_.reset();
        AniDialogTest::TearDown();
    }
    // The click goes to the window at the button's centre in dialog coordinates, not to the button
    // itself, so a mouse grab held by the dialog takes it first, as with a click from the desktop.
    void clickOn(const char* name) {
        auto* button = dialog_->findChild<QPushButton*>(QLatin1String(name));
        QTest::mouseClick(dialog_->windowHandle(), Qt::LeftButton, {}, button->mapTo(dialog_.get(), button->rect().center()));
    }

    std::unique_ptr<AniViewerDialog> dialog_;
};

TEST_F(AniViewer, OpensWhereTheLastFileWasAndTriesItOutUntilAClick) {
    EXPECT_EQ(dialog_->windowTitle(), side_.text("ViewAni", "ViewAni"));
    // One scripted answer: good.ani with filter index 1; a later open dialog finds the queue empty
    // and counts as Cancel.
    side_.prompts.files.push_back({path(QStringLiteral("anis/good.ani")), 1});
    clickOn("cmdOpen");
    EXPECT_EQ(side_.prompts.lastFolder, QString()) << "no settings: the dialog's own start";
    EXPECT_EQ(side_.prompts.lastFilterIndex, 1);
    ASSERT_TRUE(dialog_->pointerTryOut()->running());
    EXPECT_EQ(QWidget::mouseGrabber(), dialog_.get());
    EXPECT_EQ(AppSettings().table().dialogStart(gw::settings::FileDialog::ViewAni)->folder,
              (path(QStringLiteral("anis")) + '/').toStdString());
    // The try-out starts on the dot at hot spot (0,0); the cross's (1,1) only arrives from the
    // animation timer, so the check waits up to 2000 ms.
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::overrideCursor()->hotSpot(), QPoint(1, 1), 2000);

    // The first click, on Exit, ends the try-out only; the second closes.
    clickOn("cmdExit");
    EXPECT_FALSE(dialog_->pointerTryOut()->running());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialog_->isVisible());
    clickOn("cmdOpen");  // cancelled: starts where the last file was
    EXPECT_EQ(side_.prompts.lastFolder, path(QStringLiteral("anis")) + '/');
    EXPECT_FALSE(dialog_->pointerTryOut()->running());
    clickOn("cmdExit");
    EXPECT_FALSE(dialog_->isVisible());
}

TEST_F(AniViewer, ANewFileDuringATryOutTakesOver) {
    ASSERT_TRUE(dialog_->tryOut(path(QStringLiteral("anis/good.ani"))));
    const gw::iconfile::Bytes cross = Cross();
    const gw::iconfile::ByteSpan one[] = {cross};
    put(QStringLiteral("anis/cross.ani"), gw::anicursor::BuildAniFile(one, 1).value());
    ASSERT_TRUE(dialog_->tryOut(path(QStringLiteral("anis/cross.ani"))));
    EXPECT_TRUE(dialog_->pointerTryOut()->running());
    // The single-frame file shows the cross at once, without waiting for a timer.
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(1, 1));
    dialog_->pointerTryOut()->end();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one override, however many files";
}

TEST_F(AniViewer, HostileFilesAreReportedAndNotShown) {
    const char* source = std::getenv("GW_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const QDir corpus(QString::fromLocal8Bit(source) + QStringLiteral("/fuzz/corpus/ani"));
    const QStringList attacks = corpus.entryList({QStringLiteral("attack-*.ani")}, QDir::Files);
    // An empty match would let the loop below pass without checking anything.
    ASSERT_FALSE(attacks.isEmpty());
    for (const QString& name : attacks) {
        // Cleared for each file, so the count of one is that file's own message.
        side_.prompts.told.clear();
        EXPECT_FALSE(dialog_->tryOut(corpus.filePath(name))) << name.toStdString();
        ASSERT_EQ(side_.prompts.told.size(), 1) << name.toStdString();
        EXPECT_TRUE(side_.prompts.told[0].startsWith(QStringLiteral("Glyphwright|Error # 481 - ")))
            << side_.prompts.told[0].toStdString();
        EXPECT_FALSE(dialog_->pointerTryOut()->running());
    }
    side_.prompts.told.clear();
    // QStringList::value(0) yields an empty string when no message came, so the check fails
    // instead of indexing past the end.
    EXPECT_FALSE(dialog_->tryOut(path(QStringLiteral("anis/missing.ani"))));
    EXPECT_TRUE(side_.prompts.told.value(0).startsWith(QStringLiteral("Glyphwright|Error # 75 - cannot open")));
}

TEST_F(AniViewer, Screenshot) {
    const char* out = std::getenv("GW_SCREENSHOT_DIR");
    if (out == nullptr) GTEST_SKIP() << "GW_SCREENSHOT_DIR not set";
    side_.skin = gw::platform::LoadSkin(gw::platform::SkinPath());
    // Hidden and shown again so the dialog is shown with the skin that was just loaded.
    dialog_->hide();
    dialog_->show();
    EXPECT_TRUE(dialog_->grab().save(QString::fromLocal8Bit(out) + QStringLiteral("/ani_viewer.png")));
}

}  // namespace
