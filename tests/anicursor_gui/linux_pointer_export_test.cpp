// File > Export as Linux pointer, and the main window's menu commands that
// open the animated-cursor dialogs.
#include <QAction>
#include <QLabel>
#include <QTimer>

#include "ani_dialog_fixture.h"
#include "app/AniWriterDialog.h"
#include "app/HotSpotDialog.h"
#include "app/LinuxPointerExport.h"
#include "app/MainWindow.h"
#include "iconfile/byte_io.h"

namespace {

using gw::iconfile::LoadU32;

// Hot spot and first pixels of the single image of an Xcursor file.
struct XcursorSeen {
    std::uint32_t images, size, width, height, xhot, yhot;
    std::uint32_t pixel0, pixel1;
};
// Reads the Xcursor layout: the image count sits at byte 12 and the first table entry's file
// position at byte 24. The image chunk holds nominal size at +8, width and height at +16 and +20,
// hot spot at +24 and +28, and pixels from +36. 72 bytes is the 16-byte header plus one 12-byte
// table entry plus the 36-byte chunk header plus two pixels. Shorter input yields an all-zero
// result, so every expectation fails instead of reading past the end.
XcursorSeen Read(const gw::iconfile::Bytes& f) {
    if (f.size() < 72) return {};
    // The chunk is found through the table entry's position rather than an assumed fixed offset.
    const std::uint8_t* image = f.data() + LoadU32(f.data() + 24);
    return {LoadU32(f.data() + 12), LoadU32(image + 8),  LoadU32(image + 16), LoadU32(image + 20),
            LoadU32(image + 24),    LoadU32(image + 28), LoadU32(image + 36), LoadU32(image + 40)};
}

class LinuxPointerExport : public AniDialogTest {
protected:
    // The picture every export here writes; the test expects its top-left pixel to come out red
    // and the next one transparent.
    gw::core::Image image_ = gw::iconfile::test::ImageFromGrid({"R.", "#W"});
};

TEST_F(LinuxPointerExport, TakesTheHotSpotOfTheCursorBeingEdited) {
    // The cursor on disk carries hot spot (1, 0), which the export takes instead of asking.
    put(QStringLiteral("arrow.cur"), Cursor({"..", ".#"}, 1, 0));
    side_.prompts.files.push_back({path(QStringLiteral("arrow-pointer")), 1});
    // The third element is the path of the file being edited; the suggested name and folder come
    // from it, with the extension dropped.
    ASSERT_TRUE(ExportLinuxPointer(side_.context(), nullptr, {image_, gw::core::kDefaultTransparent, path("arrow.cur")}));
    EXPECT_EQ(side_.prompts.lastName, QStringLiteral("arrow"));
    EXPECT_EQ(side_.prompts.lastFolder, dir_.path());
    // The dialog is titled as the menu item, offers Xcursor files, and the user is told where the pointer went.
    EXPECT_EQ(side_.prompts.lastTitle, QStringLiteral("Export as Linux Pointer"));
    // This is the only filter offered.
    EXPECT_EQ(side_.prompts.lastFilters, QStringList{"Linux pointers (Xcursor) (*)"});
    EXPECT_EQ(side_.prompts.told,
              QStringList{"Glyphwright|The pointer was written to “" + path(QStringLiteral("arrow-pointer")) + "”."});
    // The hot spot and size come from arrow.cur, while the pixels come from image_.
    const XcursorSeen seen = Read(get(QStringLiteral("arrow-pointer")));
    EXPECT_EQ(seen.images, 1u);
    EXPECT_EQ(seen.size, 2u);
    EXPECT_EQ(seen.width, 2u);
    EXPECT_EQ(seen.xhot, 1u);
    EXPECT_EQ(seen.yhot, 0u);
    EXPECT_EQ(seen.pixel0, 0xFFFF0000u) << "the edited image, red";
    EXPECT_EQ(seen.pixel1, 0u) << "the transparent colour is see-through";
}

TEST_F(LinuxPointerExport, AnImageThatIsNoCursorGetsItsHotSpotFromTheHotSpotDialog) {
    side_.prompts.files.push_back({path(QStringLiteral("p")), 1});
    // The timer fires once the hot-spot dialog's modal loop is running. A failed ASSERT here only
    // leaves the lambda, and the dialog then stays open.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<HotSpotDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->writeCursorFile(QPoint(0, 1));
        dialog->ok();
    });
    // With an empty path the image is no cursor, so the hot spot comes from the dialog and the
    // suggested name falls back to "pointer".
    ASSERT_TRUE(ExportLinuxPointer(side_.context(), nullptr, {image_, gw::core::kDefaultTransparent, QString()}));
    EXPECT_EQ(side_.prompts.lastName, QStringLiteral("pointer"));
    const XcursorSeen seen = Read(get(QStringLiteral("p")));
    EXPECT_EQ(seen.xhot, 0u);
    EXPECT_EQ(seen.yhot, 1u);
}

TEST_F(LinuxPointerExport, AFileThatCannotBeWrittenIsReportedInTheLanguagesWords) {
    put(QStringLiteral("arrow.cur"), Cursor({"..", ".#"}, 1, 0));
    // The folder "gone" does not exist, so writing fails.
    side_.prompts.files.push_back({path(QStringLiteral("gone/arrow-pointer")), 1});
    EXPECT_FALSE(ExportLinuxPointer(side_.context(), nullptr, {image_, gw::core::kDefaultTransparent, path("arrow.cur")}));
    ASSERT_EQ(side_.prompts.told.size(), 1);
    // Only the start is compared; the message may carry more detail after it.
    EXPECT_TRUE(side_.prompts.told[0].startsWith("Glyphwright|“" + path(QStringLiteral("gone/arrow-pointer")) +
                                                 "” could not be saved."))
        << side_.prompts.told[0].toStdString();
    EXPECT_EQ(side_.prompts.icons, QStringList{"exclamation"});
}

TEST_F(LinuxPointerExport, CancelWritesNothing) {
    put(QStringLiteral("arrow.cur"), Cursor({"..", ".#"}, 1, 0));
    // No file choice is queued, so the save prompt is cancelled and only arrow.cur stays in the
    // folder.
    EXPECT_FALSE(ExportLinuxPointer(side_.context(), nullptr, {image_, gw::core::kDefaultTransparent, path("arrow.cur")}));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"arrow.cur"});
}

TEST_F(LinuxPointerExport, TheMainWindowsMenuOpensTheAnimatedCursorDialogs) {
    AppSettings().setLanguage(QStringLiteral("English"));
    MainWindow::Options options;
    options.prompts = &side_.prompts;
    options.checkDisplay = false;
    MainWindow window(options);
    ASSERT_TRUE(window.start());
    // Each row gives a menu action's object name, its expected shortcut and the object name of the
    // modal dialog it should open.
    const struct {
        const char* item;
        const char* shortcut;
        const char* dialog;
    } rows[] = {{"mnuAni", "Ctrl+R", "frmAni"}, {"nmuAni", "Ctrl+W", "ViewAni"}};
    for (const auto& [name, shortcut, expected] : rows) {
        auto* action = window.findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled()) << name;
        EXPECT_EQ(action->shortcut(), QKeySequence(QLatin1String(shortcut))) << name;
        QString seen;
        // Triggering blocks in the dialog's modal loop, and this timer runs inside it. It records
        // the dialog and closes it so trigger returns; "none" marks that no modal dialog appeared.
        QTimer::singleShot(0, [&seen] {
            QWidget* dialog = QApplication::activeModalWidget();
            seen = dialog ? dialog->objectName() : QStringLiteral("none");
            if (dialog) dialog->close();
        });
        action->trigger();
        EXPECT_EQ(seen, QLatin1String(expected)) << name;
    }
    // The writer's preview box has the size of the image being edited.
    window.session().resize(16, 24);
    QSize preview;
    QTimer::singleShot(0, [&preview] {
        auto* writer = qobject_cast<AniWriterDialog*>(QApplication::activeModalWidget());
        // Without a writer dialog, preview stays an invalid size and the expectation below fails.
        if (writer == nullptr) return;
        preview = writer->previewBox()->size();
        writer->close();
    });
    window.findChild<QAction*>(QStringLiteral("mnuAni"))->trigger();
    EXPECT_EQ(preview, QSize(18, 26)) << "16 x 24 inside a one-pixel outline";
    EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("mnuExportXcursor"))->text(), QStringLiteral("Export as &Linux Pointer"));
    // Marked saved so closing does not stop on the unsaved-changes question.
    window.session().markSaved();
    window.close();
}

}  // namespace
