// Save replaces only the file it should: names derived from another file,
// files holding more than a Save writes, names that are not UTF-8, and
// targets that are no regular file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "core/file_read.h"
#include "fake_prompts.h"
#include "iconfile/decode.h"
#include "iconfile/write_bmp.h"
#include "iconfile/write_icon.h"
#include "platform/native_path.h"
#include "tools/text_picture.h"

using gw::iconfile::Bytes;
using gw::platform::Answer;
using gw::platform::FileChoice;

namespace {

using gw::testing::kBlue;

// A one-image 16 x 16 icon file of a single colour at `depth` bits; value() takes for granted that
// the write succeeds.
Bytes Icon(int depth, gw::core::Color colour = kBlue) {
    return gw::iconfile::WriteIconFile(gw::core::Image(16, 16, colour), 0xC5C5C5, depth).value();
}

// An icon file holding the images of the given one-image icon files.
Bytes Combined(const std::vector<Bytes>& icons) {
    // 22 bytes are the 6-byte icon header plus one 16-byte directory entry, which is all a
    // one-image file holds before its image data.
    constexpr std::size_t kRecord = 22;
    // Header: reserved 0, type 1 for an icon, then the image count, whose high byte is written as
    // 0, so the count must fit in one byte.
    Bytes out = {0, 0, 1, 0, static_cast<std::uint8_t>(icons.size()), 0};
    // The first image's data starts after the header and one 16-byte entry per image; for three
    // icons that is 6 + 48 = 54.
    auto offset = static_cast<std::uint32_t>(6 + 16 * icons.size());
    for (const Bytes& icon : icons) {
        // Copies the first 12 bytes of the source entry, everything but its old data offset, which
        // is replaced by the offset in the combined file.
        out.insert(out.end(), icon.begin() + 6, icon.begin() + 18);
        gw::iconfile::AppendU32(out, offset);
        // The next image begins where this one's data ends, and that data is the source file minus
        // its 22 bytes of header and entry.
        offset += static_cast<std::uint32_t>(icon.size() - kRecord);
    }
    // The data is appended in the same order as the entries, which is what keeps the offsets
    // computed above correct.
    for (const Bytes& icon : icons) out.insert(out.end(), icon.begin() + kRecord, icon.end());
    return out;
}

// A temporary folder removed by its bytes (QTemporaryDir cannot remove names that are not UTF-8).
struct ByteDir {
    QTemporaryDir tmp;
    // The folder as the kernel names it, in bytes, so that remove_all can take it.
    std::string path = QFile::encodeName(tmp.path()).toStdString();
    ~ByteDir() {
        // Errors are ignored so the destructor cannot throw. It runs before `tmp` is destroyed, so
        // the folder is already gone by the time QTemporaryDir tries to remove it.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// Files are written and read by their bytes, as the kernel names them.
void Write(const std::string& path, const Bytes& bytes) {
    // Write errors are not checked here; each test reads the result back or decodes it.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
Bytes Read(const std::string& path) {
    // A failed read yields empty Bytes, so a comparison fails instead of the test stopping.
    auto bytes = gw::core::ReadWholeFile(path);
    return bytes ? bytes.value() : Bytes{};
}

struct ReplaceTest : ::testing::Test {
    QTemporaryDir tmp;
    // `dir` is initialised from `tmp`, so `tmp` has to be declared first. file() gives byte paths
    // for the helpers, and path() turns them into the QString the editor takes.
    std::string dir = QFile::encodeName(tmp.path()).toStdString();
    Editor e;
    std::string file(const std::string& name) const { return dir + "/" + name; }
    QString path(const std::string& name) const { return gw::platform::PathFromBytes(file(name)); }
    void edit() {
        // One changed pixel and a finished edit mark the document modified, which gives Save
        // something to write.
        e.document().image().setPixel(0, 0, 0);
        e->session().finishEdit();
    }
};

}  // namespace

TEST_F(ReplaceTest, ADerivedNameAsksBeforeReplacingAnUnrelatedFile) {
    Write(file("ptr.cur"), gw::iconfile::WriteIconFile(gw::core::Image(16, 16, 0), 0xC5C5C5, 1).value());
    const Bytes unrelated = Icon(8);
    Write(file("ptr.ico"), unrelated);
    ASSERT_TRUE(e->fileCommands().openFile(path("ptr.cur")));
    // Opening a cursor makes the document's path the derived .ico name, and an unrelated icon
    // already sits there.
    ASSERT_EQ(e->fileCommands().currentPath(), path("ptr.ico"));

    // Cancel: nothing written, still unsaved.
    edit();
    e.prompts.answers = {Answer::Cancel};
    EXPECT_FALSE(e->fileCommands().save());
    EXPECT_EQ(Read(file("ptr.ico")), unrelated);
    EXPECT_TRUE(e->document().modified());
    ASSERT_EQ(e.prompts.asked.size(), 1);
    EXPECT_TRUE(e.prompts.asked[0].startsWith(QStringLiteral("Replace File|") + path("ptr.ico")))
        << e.prompts.asked[0].toStdString();
    // No: Save As instead (here cancelled).
    e.prompts.answers = {Answer::No};
    // No opens Save As offering the derived name. No file choice is queued, so it is cancelled and
    // save() returns false.
    EXPECT_FALSE(e->fileCommands().save());
    EXPECT_EQ(e.prompts.lastName, QStringLiteral("ptr.ico"));
    EXPECT_EQ(Read(file("ptr.ico")), unrelated);
    // Yes: replaced, and from then on the file is the document's own.
    e.prompts.answers = {Answer::Yes};
    EXPECT_TRUE(e->fileCommands().save());
    EXPECT_NE(Read(file("ptr.ico")), unrelated);
    e.prompts.asked.clear();
    edit();
    // After the confirmed replacement, a further save of the same name asks nothing.
    EXPECT_TRUE(e->fileCommands().save());
    EXPECT_TRUE(e.prompts.asked.isEmpty());
}

TEST_F(ReplaceTest, ADerivedNameWithoutAFileThereSavesWithoutAQuestion) {
    Write(file("pic.bmp"), gw::iconfile::WriteBmpFile(gw::core::Image(8, 8, kBlue)));
    ASSERT_TRUE(e->fileCommands().openFile(path("pic.bmp")));
    edit();
    EXPECT_TRUE(e->fileCommands().save());
    EXPECT_TRUE(e.prompts.asked.isEmpty());
    // The bitmap is saved as a new .ico beside it, and the bitmap itself is left as it was.
    EXPECT_TRUE(gw::iconfile::DecodePictureFile(file("pic.ico")).ok());
    EXPECT_EQ(gw::iconfile::DecodePictureFile(file("pic.bmp"))->image, gw::core::Image(8, 8, kBlue));
}

TEST_F(ReplaceTest, SaveOfAFileOfSeveralImagesWritesThemAllWithoutAQuestion) {
    // The file opens whole, so Save writes every image back: nothing is lost,
    // and there is nothing to ask. Unedited, the file comes back as it was.
    const Bytes cases[] = {Combined({Icon(4), Icon(8), Icon(8)}), Combined({Icon(24), Icon(8)})};
    for (const Bytes& original : cases) {
        Write(file("keep.ico"), original);
        e.prompts.asked.clear();
        ASSERT_TRUE(e->fileCommands().openFile(path("keep.ico")));
        EXPECT_TRUE(e->fileCommands().save());
        // Saved unedited, the combined file comes back byte for byte.
        EXPECT_EQ(Read(file("keep.ico")), original);
        edit();
        EXPECT_TRUE(e->fileCommands().save());
        const auto written = gw::iconfile::DecodePictureFile(file("keep.ico"));
        ASSERT_TRUE(written.ok());
        // After an edit every image is still written: the image count matches the original
        // directory.
        EXPECT_EQ(written->imageCount, static_cast<int>(gw::iconfile::ReadIconDirectory(original)->entries.size()));
        EXPECT_TRUE(e.prompts.asked.isEmpty()) << e.prompts.asked.join('\n').toStdString();
    }
}

TEST_F(ReplaceTest, SaveAtTheFilesOwnDepthAsksNothing) {
    Write(file("same.ico"), Icon(8));
    ASSERT_TRUE(e->fileCommands().openFile(path("same.ico")));
    edit();
    EXPECT_TRUE(e->fileCommands().save());
    EXPECT_TRUE(e.prompts.asked.isEmpty());
}

TEST(ReplaceNames, ANameThatIsNotUtf8OpensAndSavesUnderItsOwnBytes) {
    // ByteDir because the name contains the byte 0xE9, which on its own is not UTF-8.
    ByteDir tmp;
    const std::string& dir = tmp.path;
    const std::string name = dir + "/lat\xe9.ico";
    Write(name, Icon(8));
    // As main() passes argv: the bytes, escaped where they are not UTF-8.
    Editor e(gw::platform::PathFromBytes(name));
    // The path survives the round trip from bytes to QString and back unchanged.
    ASSERT_EQ(gw::platform::BytesFromPath(e->fileCommands().lastOpenRequest()), name);
    EXPECT_EQ(gw::platform::BytesFromPath(e->fileCommands().currentPath()), name);
    // The title shows the byte that is not UTF-8 as U+FFFD.
    EXPECT_EQ(e->windowTitle(), QStringLiteral("lat\uFFFD.ico - Glyphwright"));
    EXPECT_EQ(e->document().image().pixel(3, 3), kBlue);
    EXPECT_EQ(FirstRecentFile(name), name);

    e.document().image().fill(0);
    e->session().finishEdit();
    ASSERT_TRUE(e->commandTable().run(QStringLiteral("mnuNormalSave")));  // Ctrl+S
    EXPECT_TRUE(e.prompts.asked.isEmpty());
    EXPECT_FALSE(e->document().modified());
    const auto saved = gw::iconfile::DecodePictureFile(name);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved->image.pixel(3, 3), 0u);
    std::vector<std::string> files;
    // Only the one file is in the folder afterwards, so the save left no temporary or second file
    // behind.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) files.push_back(entry.path().native());
    EXPECT_EQ(files, std::vector<std::string>{name}) << "no other file made";
}

TEST_F(ReplaceTest, ATargetThatIsNoRegularFileIsRefusedAndNamed) {
    // A symbolic link to a character device and a named pipe are the two targets that are no
    // regular file.
    ASSERT_EQ(::symlink("/dev/null", file("null.bmp").c_str()), 0);
    ASSERT_EQ(::mkfifo(file("pipe.bmp").c_str(), 0600), 0);
    for (const char* name : {"null.bmp", "pipe.bmp"}) {
        edit();
        e.prompts.asked.clear();
        e.prompts.files = {FileChoice{path(name), 2}};
        EXPECT_FALSE(e->fileCommands().saveAs()) << name;
        EXPECT_TRUE(e->document().modified());
        ASSERT_EQ(e.prompts.asked.size(), 1) << name;
        const QString& shown = e.prompts.asked[0];
        EXPECT_TRUE(shown.contains(QLatin1String(name))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("not a regular file"))) << shown.toStdString();
    }
    struct stat st {};
    // /dev/null is still a character device, so the refused save did not replace what the link
    // points to.
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}
