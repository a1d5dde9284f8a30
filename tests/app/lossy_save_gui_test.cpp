// Save As asks before it writes less than the image's icon file stores, and
// No goes back to the file dialog, where a depth or format that keeps it all
// can be chosen.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <span>

#include "app/SaveDepthDialog.h"
#include "fake_prompts.h"
#include "iconfile/decode.h"
#include "iconfile/key_colour_alpha.h"
#include "iconfile/write_icon_set.h"
#include "tools/text_picture.h"

using gw::core::Image;
using gw::platform::Answer;
using gw::platform::FileChoice;

namespace {

using gw::testing::kClear;

void WriteIconAt(const QString& path, int depth) {
    Image image(16, 16, kClear);
    image.fillRect(2, 2, 13, 13, gw::core::Rgb(10, 200, 30));
    const gw::iconfile::IconSetImage one(gw::iconfile::AlphaFromKeyColour(image, kClear), depth, kClear);
    const auto bytes = gw::iconfile::WriteIconSet(std::span(&one, 1)).value();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// Answers the depth dialog of the next Save As with `depth`.
void ChooseDepth(int depth) {
    OnNextModal([depth](QDialog* d) {
        qobject_cast<SaveDepthDialog*>(d)->selectDepth(depth);
        d->accept();
    });
}

int BitsOf(const QString& path) {
    const auto decoded = gw::iconfile::DecodePictureFile(path.toStdString());
    return decoded.ok() ? decoded->bitCount : -1;
}

struct LossyTest : ::testing::Test {
    QTemporaryDir dir;
    Editor e;
    QString file(const char* name) { return dir.filePath(QLatin1String(name)); }
};

}  // namespace

TEST_F(LossyTest, FewerBitsThanTheFileStoresAreAskedFor) {
    WriteIconAt(file("deep.ico"), 24);
    ASSERT_TRUE(e->fileCommands().openFile(file("deep.ico")));
    // No: back to the file dialog (here cancelled); nothing written.
    e.prompts.files = {FileChoice{file("out.ico"), 1}};
    e.prompts.answers = {Answer::No};
    ChooseDepth(8);
    EXPECT_FALSE(e->fileCommands().saveAs());
    ASSERT_EQ(e.prompts.asked.size(), 1);
    EXPECT_EQ(e.prompts.asked[0],
              QStringLiteral("Save As|The image is stored at 24 bits per pixel; %1 would hold 8 bits per pixel, so "
                             "some of its colours would be lost. Do you want to save it so? Choose No to choose "
                             "another depth or format.")
                  .arg(file("out.ico")));
    EXPECT_FALSE(QFile::exists(file("out.ico")));
    // Yes: written at the depth chosen.
    e.prompts.files = {FileChoice{file("out.ico"), 1}};
    e.prompts.answers = {Answer::Yes};
    ChooseDepth(8);
    EXPECT_TRUE(e->fileCommands().saveAs());
    EXPECT_EQ(BitsOf(file("out.ico")), 8);
    // The image's file holds 8 bits after that save: the same depth asks nothing.
    e.prompts.asked.clear();
    e.prompts.files = {FileChoice{file("again.ico"), 1}};
    ChooseDepth(8);
    EXPECT_TRUE(e->fileCommands().saveAs());
    EXPECT_TRUE(e.prompts.asked.isEmpty());
}

TEST_F(LossyTest, ABitmapOfA32BitImageIsAskedForAndNoLeadsToAnotherFormat) {
    WriteIconAt(file("alpha.ico"), 32);
    ASSERT_TRUE(e->fileCommands().openFile(file("alpha.ico")));
    // 24 bits with a mask keep all the image holds: no question.
    e.prompts.files = {FileChoice{file("same.ico"), 1}};
    ChooseDepth(24);
    EXPECT_TRUE(e->fileCommands().saveAs());
    EXPECT_TRUE(e.prompts.asked.isEmpty());

    ASSERT_TRUE(e->fileCommands().openFile(file("alpha.ico")));
    e.prompts.files = {FileChoice{file("flat.bmp"), 2}, FileChoice{file("kept.png"), 4}};
    e.prompts.answers = {Answer::No};
    EXPECT_TRUE(e->fileCommands().saveAs());
    ASSERT_EQ(e.prompts.asked.size(), 1);
    EXPECT_TRUE(e.prompts.asked[0].contains(QStringLiteral("no transparency"))) << e.prompts.asked[0].toStdString();
    EXPECT_FALSE(QFile::exists(file("flat.bmp")));
    EXPECT_EQ(BitsOf(file("kept.png")), 32);
    EXPECT_EQ(e->fileCommands().currentPath(), file("kept.png"));
}
