// Open, Save, Save As and dropped files on the real window.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

#include "app/RealView.h"
#include "fake_prompts.h"
#include "iconfile/decode.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"
#include "settings/recently_used.h"

using gw::core::Image;
using gw::platform::FileChoice;

namespace {

// An ASSERT inside a helper returns only from the helper, so the calling test goes on and fails at
// its own checks.
void WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// A missing or unreadable file reads as an empty array rather than failing the call.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// For the 16 and 24 sizes the tests use, (8, 8) falls in the filled area and (4, 4) is the single
// black pixel inside it. Everything outside the fill keeps the transparent colour.
Image Smiley(int w, int h) {
    Image image(w, h, 0xC5C5C5);  // transparent background
    image.fillRect(2, 2, w - 3, h - 3, 0x00FFFF);
    image.setPixel(4, 4, 0);
    return image;
}

// The Editor is destroyed before the temporary folder, so the window is closed before its files
// disappear.
struct FilesTest : ::testing::Test {
    QTemporaryDir dir;
    Editor e;
    QString file(const char* name) { return dir.filePath(QLatin1String(name)); }
};

}  // namespace

TEST_F(FilesTest, OpeningA16x16Icon) {
    Image icon = Smiley(16, 16);
    // The icon is written under a .cur name with 8-bit depth. The open gives it an .ico current
    // path, while the recent list keeps the name that was read.
    WriteBytes(file("smile.cur"), gw::iconfile::WriteIconFile(icon, 0xC5C5C5, 8).value());
    // Set before the open, so the transparent pixel at (0, 0) reads back as this colour instead of
    // the file's own.
    e.document().setTransparentColor(0x00FF00);  // transparent pixels show the current colour
    e->fileCommands().openFile(file("smile.cur"));
    const auto& doc = e->document();
    EXPECT_EQ(doc.geometry().iconWidth, 16);
    EXPECT_EQ(doc.geometry().cellWidth, 20);
    EXPECT_EQ(doc.image().pixel(0, 0), 0x00FF00u);
    EXPECT_EQ(doc.image().pixel(4, 4), 0u);
    EXPECT_EQ(doc.image().pixel(8, 8), 0x00FFFFu);
    EXPECT_EQ(e->fileCommands().currentPath(), file("smile.ico"));
    EXPECT_EQ(e->windowTitle(), QStringLiteral("smile.ico - Glyphwright"));
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(e->canvas().real()->size(), QSize(16, 16));
    EXPECT_EQ(e->session().tools().tool(), gw::tools::Tool::Pencil);
    EXPECT_TRUE(doc.history().canUndo());  // pushed on top of the start image
    EXPECT_EQ(AppSettings().store().get("RecentFiles", "0"), file("smile.cur").toStdString());
}

TEST_F(FilesTest, OpeningANonSquareBitmapShowsEveryPixel) {
    Image bmp(40, 20, 0xC5C5C5);
    bmp.setPixel(39, 19, 0x123456);
    WriteBytes(file("wide.bmp"), gw::iconfile::WriteBmpFile(bmp));
    e->fileCommands().openFile(file("wide.bmp"));
    EXPECT_EQ(e->document().image(), bmp);
    // A 40 × 20 picture gets 8 × 16 cells, so both sides span 320 cell units (40 × 8 and 20 × 16)
    // and every pixel is shown.
    EXPECT_EQ(e->document().geometry().cellWidth, 8);
    EXPECT_EQ(e->document().geometry().cellHeight, 16);
}

TEST_F(FilesTest, BadFilesAndACancelledImportChangeNothing) {
    const Image before = e->document().image();
    // Errors are warnings that name the file and say what is wrong in plain
    // words; the decoder's detail follows on a line of its own.
    WriteBytes(file("broken.ico"), {0, 0, 1, 0, 1, 0, 16, 16});
    e->fileCommands().openFile(file("broken.ico"));
    ASSERT_EQ(e.prompts.warnings.size(), 1);
    EXPECT_TRUE(e.prompts.warnings[0].startsWith(QStringLiteral("Glyphwright|“%1” could not be opened. This ICO file is "
                                                                "empty or cut short.\nDetails: ")
                                                     .arg(file("broken.ico"))))
        << e.prompts.warnings[0].toStdString();
    // A large picture opens the import window; its Cancel ends the open.
    WriteBytes(file("big.bmp"), gw::iconfile::WriteBmpFile(Image(300, 200, 0)));
    OnNextModal([](QDialog* d) { d->reject(); });
    e->fileCommands().openFile(file("big.bmp"));
    EXPECT_EQ(e.prompts.asked.size(), 1);
    e->fileCommands().openFile(file("missing.ico"));
    ASSERT_EQ(e.prompts.warnings.size(), 2);
    EXPECT_TRUE(e.prompts.warnings[1].startsWith(
        QStringLiteral("Glyphwright|“%1” could not be opened. There is no such file or folder.\n").arg(file("missing.ico"))))
        << e.prompts.warnings[1].toStdString();
    EXPECT_EQ(e->document().image(), before);
    EXPECT_EQ(e->fileCommands().currentPath(), QString());
}

TEST_F(FilesTest, OpenCommandClearsTheHistoryAndRemembersTheFolder) {
    WriteBytes(file("a.ico"), gw::iconfile::WriteIconFile(Smiley(32, 32), 0xC5C5C5, 4).value());
    e.document().image().setPixel(0, 0, 0);
    // Pushes an undo step so the test can tell whether opening clears the history.
    e->session().pushUndo();
    // Cancelled: the history stays.
    e->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    EXPECT_TRUE(e->document().history().canUndo());
    e.prompts.files = {FileChoice{file("a.ico"), 1}};
    e->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    EXPECT_EQ(e->document().image().pixel(4, 4), 0u);
    EXPECT_FALSE(e->document().history().canUndo());
    EXPECT_EQ(AppSettings().store().get("ComDiaSettings", "cdOpenDirSetting"), (dir.path() + "/").toStdString());
    // With no file queued this open is cancelled again. It only shows that the dialog starts in
    // the folder remembered from the last open, saved with a trailing slash.
    e->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    EXPECT_EQ(e.prompts.lastFolder, dir.path() + "/");
}

TEST_F(FilesTest, SaveAsIconReadsTheReductionBack) {
    e.document().image().setPixel(3, 3, gw::core::Rgb(250, 5, 5));
    e->session().markModified();
    e.prompts.files = {FileChoice{file("out.ico"), 1}};
    // Accepting the depth dialog's default gives 8 bits. The image is then read back, so (250, 5,
    // 5) becomes the palette's (255, 0, 0).
    OnNextModal([](QDialog* d) { d->accept(); });  // the depth dialog: 8 bits
    e->fileCommands().saveAs();
    EXPECT_FALSE(e->document().modified());
    EXPECT_EQ(e->fileCommands().currentPath(), file("out.ico"));
    EXPECT_EQ(e->document().image().pixel(3, 3), gw::core::Rgb(255, 0, 0));  // the 8-bit palette's red
    EXPECT_EQ(e->document().image().pixel(0, 0), 0xC5C5C5u);                 // transparent stays
    EXPECT_EQ(AppSettings().store().get("RecentFiles", "0"), file("out.ico").toStdString());
    const auto decoded = gw::iconfile::DecodePictureFile(file("out.ico").toStdString());
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded->image.width(), 32);
}

TEST_F(FilesTest, SaveAsNameWithoutExtensionTakesTheFiltersOne) {
    // Filter 2 is the bitmap filter, so a bare "plain" is saved as plain.bmp.
    e.prompts.files = {FileChoice{file("plain"), 2}};
    e->fileCommands().saveAs();
    EXPECT_TRUE(QFile::exists(file("plain.bmp")));
    EXPECT_EQ(e->fileCommands().currentPath(), file("plain.bmp"));
    // ".gif" is not taken as the format here: filter 1 applies and .ico is appended, giving
    // pic.gif.ico.
    e.prompts.files = {FileChoice{file("pic.gif"), 1}};
    OnNextModal([](QDialog* d) { d->accept(); });
    e->fileCommands().saveAs();
    EXPECT_TRUE(QFile::exists(file("pic.gif.ico")));
}

TEST_F(FilesTest, SaveAsPngKeepsTheTransparencyAsAlpha) {
    const Image drawn = Smiley(16, 16);
    e.document().setPicture(drawn);
    e->session().markModified();
    // A typed .png decides, whatever filter was left selected; no depth is asked.
    e.prompts.files = {FileChoice{file("smile.png"), 1}};
    ASSERT_TRUE(e->fileCommands().saveAs());
    EXPECT_EQ(e.prompts.lastFilters.value(3), QStringLiteral("PNG pictures (*.png)"));
    EXPECT_TRUE(e.prompts.asked.isEmpty());
    EXPECT_FALSE(QFile::exists(file("smile.png.bmp")));
    EXPECT_EQ(e->fileCommands().currentPath(), file("smile.png"));
    EXPECT_FALSE(e->document().modified());
    EXPECT_EQ(e->document().image(), drawn);
    const auto decoded = gw::iconfile::DecodePictureFile(file("smile.png").toStdString());
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded->format, gw::iconfile::PictureFormat::Png);
    ASSERT_EQ(decoded->alpha.size(), 256u);
    // Pixel (0, 0) is the transparent colour, so its alpha is 0. Index 4 * 16 + 4 = 68 is the
    // opaque black pixel.
    EXPECT_EQ(decoded->alpha[0], 0) << "the transparent colour";
    EXPECT_EQ(decoded->alpha[4 * 16 + 4], 255);
    EXPECT_EQ(decoded->image.pixel(4, 4), 0u);
    EXPECT_EQ(decoded->image.pixel(8, 8), 0x00FFFFu);
    // Save writes the picture again, as it does a bitmap.
    e.document().image().setPixel(0, 0, 0x0000FF);
    e->session().markModified();
    ASSERT_TRUE(e->fileCommands().save());
    const auto again = gw::iconfile::DecodePictureFile(file("smile.png").toStdString());
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->alpha[0], 255);
    EXPECT_EQ(again->image.pixel(0, 0), 0x0000FFu);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("smile.png")}) << "no temporary left";
}

TEST_F(FilesTest, SaveOfAnUntitledImageAsksForAName) {
    e->session().markModified();
    // No file answer is queued, so the name dialog is cancelled and the image stays modified. The
    // name the dialog was offered is still recorded.
    e->fileCommands().save();  // the dialog is cancelled
    EXPECT_TRUE(e->document().modified());
    EXPECT_EQ(e.prompts.lastName, e->message(10));
    e.prompts.files = {FileChoice{file("named.bmp"), 2}};
    e->fileCommands().save();
    EXPECT_FALSE(e->document().modified());
    // A later Save writes the same file again without asking.
    e.document().image().setPixel(0, 0, 0);
    e->fileCommands().save();
    const auto decoded = gw::iconfile::DecodePictureFile(file("named.bmp").toStdString());
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded->image.pixel(0, 0), 0u);
}

TEST_F(FilesTest, WriteIntoAMissingFolderFailsCleanly) {
    e->session().markModified();
    // Three missing folder levels make the write fail after the depth dialog has been accepted.
    e.prompts.files = {FileChoice{file("no/such/folder/x.ico"), 1}};
    OnNextModal([](QDialog* d) { d->accept(); });
    e->fileCommands().saveAs();
    EXPECT_TRUE(e->document().modified());
    ASSERT_EQ(e.prompts.warnings.size(), 1);
    EXPECT_TRUE(e.prompts.warnings[0].startsWith(
        QStringLiteral("Glyphwright|“%1” could not be saved. There is no such file or folder.\nDetails: ")
            .arg(file("no/such/folder/x.ico"))))
        << e.prompts.warnings[0].toStdString();
    // The failed path must not become the top recent file. An empty recent list also passes.
    EXPECT_FALSE(AppSettings().store().get("RecentFiles", "0").has_value() &&
                 *AppSettings().store().get("RecentFiles", "0") == file("no/such/folder/x.ico").toStdString());
}

TEST_F(FilesTest, AFailedSaveLeavesTheExistingFileWhole) {
    // A file-size limit makes the write of the new file fail part-way (even
    // for root), the way a full disk would.
    WriteBytes(file("keep.bmp"), gw::iconfile::WriteBmpFile(Image(4, 4, 0x112233)));
    const QByteArray before = ReadBytes(file("keep.bmp"));
    e.prompts.files = {FileChoice{file("keep.bmp"), 2}};
    e->session().markModified();
    // The old limit is read first so it can be restored straight after the save.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // SIGXFSZ is ignored so that writing past the limit makes the write fail instead of ending the
    // test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Writing stops after 512 bytes, which cuts the new file short.
    small.rlim_cur = 512;
    ::setrlimit(RLIMIT_FSIZE, &small);
    e->fileCommands().saveAs();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(ReadBytes(file("keep.bmp")), before);
    EXPECT_TRUE(e->document().modified());
    EXPECT_EQ(e->fileCommands().currentPath(), QString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.bmp")}) << "no temporary left";
}

TEST_F(FilesTest, DroppedFilesGoOnTopOfTheHistory) {
    WriteBytes(file("drop.ico"), gw::iconfile::WriteIconFile(Smiley(24, 24), 0xC5C5C5, 24).value());
    // Nothing is unsaved, so the drop asks nothing. The opened file is pushed onto the history.
    e->fileCommands().drop(file("drop.ico"));
    EXPECT_TRUE(e.prompts.asked.isEmpty()) << "nothing unsaved: no question";
    EXPECT_EQ(e->document().geometry().iconWidth, 24);
    EXPECT_FALSE(e->document().modified());
    EXPECT_TRUE(e->document().history().canUndo());
    // tool.exe does not exist; dropping it only records an extract request for that path.
    e->fileCommands().drop(file("tool.exe"));
    EXPECT_EQ(e->fileCommands().lastExtractRequest(), file("tool.exe"));
}

TEST_F(FilesTest, AFailedDropKeepsTheUnsavedMark) {
    WriteBytes(file("broken.ico"), {0, 0, 1, 0});
    e.document().image().setPixel(0, 0, 0);
    e->session().finishEdit();
    // The queued No answers the question the drop asks about the unsaved image before it opens the
    // broken file.
    e.prompts.answers = {gw::platform::Answer::No};
    e->fileCommands().drop(file("broken.ico"));
    EXPECT_TRUE(e->document().modified()) << "the image is still the unsaved one, so Quit still asks";
}

TEST_F(FilesTest, ATypedExtensionDecidesTheFormatWhateverTheFilter) {
    // depthDialog marks the cases whose typed extension is .ico, the only ones that raise the
    // depth dialog. Extensions are matched regardless of case.
    struct Case { const char* name; int filter; gw::iconfile::PictureFormat format; bool depthDialog; };
    const Case cases[] = {
        {"x.ico", 3, gw::iconfile::PictureFormat::Icon, true},   // a remembered Cursors filter
        {"y.BMP", 1, gw::iconfile::PictureFormat::Bmp, false},
        {"z.Ico", 2, gw::iconfile::PictureFormat::Icon, true},
    };
    for (const Case& c : cases) {
        e.prompts.files = {FileChoice{file(c.name), c.filter}};
        bool asked = false;
        // The handler is armed only for icons. For a bitmap, asked stays false and no stray timer
        // is left waiting for a later dialog.
        if (c.depthDialog) OnNextModal([&asked](QDialog* d) { asked = true; d->accept(); });
        ASSERT_TRUE(e->fileCommands().saveAs()) << c.name;
        EXPECT_EQ(asked, c.depthDialog) << c.name;
        const auto decoded = gw::iconfile::DecodePictureFile(file(c.name).toStdString());
        ASSERT_TRUE(decoded.ok()) << c.name;
        EXPECT_EQ(decoded->format, c.format) << c.name;
        EXPECT_EQ(e->fileCommands().currentPath(), file(c.name));
        // The next Save writes the same format to the same file.
        e.document().image().setPixel(0, 0, 0);
        e->session().finishEdit();
        ASSERT_TRUE(e->fileCommands().save()) << c.name;
        EXPECT_EQ(gw::iconfile::DecodePictureFile(file(c.name).toStdString())->format, c.format) << c.name;
    }
    // The filter chosen is remembered as chosen.
    EXPECT_EQ(AppSettings().store().get("ComDiaSettings", "cdSaveAsIndexSetting"), "2");
}

TEST_F(FilesTest, AnExtensionAddedToTheTypedNameAsksBeforeReplacing) {
    // The file dialog asked about "plain", not about "plain.bmp".
    WriteBytes(file("plain.bmp"), gw::iconfile::WriteBmpFile(Image(4, 4, 0x112233)));
    const QByteArray before = ReadBytes(file("plain.bmp"));
    e.prompts.files = {FileChoice{file("plain"), 2}};
    // The file dialog was asked about "plain", so saveAs raises its own question once .bmp is
    // added. No keeps the existing bitmap untouched.
    e.prompts.answers = {gw::platform::Answer::No};
    EXPECT_FALSE(e->fileCommands().saveAs());
    EXPECT_EQ(ReadBytes(file("plain.bmp")), before);
    ASSERT_EQ(e.prompts.asked.size(), 1);
    EXPECT_TRUE(e.prompts.asked[0].contains(file("plain.bmp"))) << e.prompts.asked[0].toStdString();
    e.prompts.files = {FileChoice{file("plain"), 2}};
    e.prompts.answers = {gw::platform::Answer::Yes};
    EXPECT_TRUE(e->fileCommands().saveAs());
    EXPECT_NE(ReadBytes(file("plain.bmp")), before);
}

namespace {

// Built from XDG_DATA_HOME. If the variable is unset, the path is just "/recently-used.xbel".
QString DesktopRecentList() {
    return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/recently-used.xbel");
}

bool OnDesktopRecentList(const QString& path) {
    // Waits for the background writer before reading the list, so a late write is not missed.
    gw::platform::FinishDesktopFileWork();  // the list is written off the GUI thread
    const QByteArray list = ReadBytes(DesktopRecentList());
    // Matches the file's URI inside an href attribute rather than the bare path.
    const std::string uri = gw::settings::FileUri(QFile::encodeName(path).toStdString());
    return list.contains(QByteArray::fromStdString("href=\"" + uri + "\""));
}

}  // namespace

TEST_F(FilesTest, OpenedAndSavedFilesGoOnTheDesktopsRecentList) {
    // Removed first, so entries from earlier runs cannot make the checks pass.
    QFile::remove(DesktopRecentList());
    WriteBytes(file("in.ico"), gw::iconfile::WriteIconFile(Smiley(16, 16), 0xC5C5C5, 8).value());
    WriteBytes(file("bad.ico"), {1, 2, 3});
    e->fileCommands().openFile(file("bad.ico"));
    // A file that failed to open must not reach the desktop list.
    EXPECT_FALSE(OnDesktopRecentList(file("bad.ico")));
    e->fileCommands().openFile(file("in.ico"));
    EXPECT_TRUE(OnDesktopRecentList(file("in.ico")));
    gw::platform::FinishDesktopFileWork();
    // The list also records the icon's MIME type.
    EXPECT_TRUE(ReadBytes(DesktopRecentList()).contains("mime-type type=\"image/vnd.microsoft.icon\""));
    e.prompts.files = {FileChoice{file("out.ico"), 1}};
    OnNextModal([](QDialog* d) { d->accept(); });  // the depth dialog
    e->fileCommands().saveAs();
    EXPECT_TRUE(OnDesktopRecentList(file("out.ico")));
    EXPECT_EQ(AppSettings().store().get("RecentFiles", "0"), file("out.ico").toStdString());
}

TEST(FilesAtStart, TheCommandLineFileGoesOnBothRecentListsOnceTheWindowIsPainted) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("start.ico"));
    WriteBytes(path, gw::iconfile::WriteIconFile(Smiley(16, 16), 0xC5C5C5, 8).value());
    // The path is given as the command line, so the window opens it while starting.
    Editor e(path);
    EXPECT_EQ(e->fileCommands().currentPath(), path);
    const auto onTop = [&] { return AppSettings().store().get("RecentFiles", "0") == path.toStdString(); };
    // The recent entry is written only once the window has painted, so the test waits up to 10 s
    // for it.
    EXPECT_TRUE(QTest::qWaitFor(onTop, 10000));
    EXPECT_TRUE(OnDesktopRecentList(path));
}
