// Extract and EXTRACT_FILE in their orders, against a window that records
// each step: the settings, the history, the read-outs, the pencil, the
// recent files, and the mends (nothing changes on Cancel; a drop asks first).
#include <gtest/gtest.h>

#include <QIcon>
#include <QStringList>
#include <deque>

#include "app/ExtractCommand.h"
#include "iconfile/read_file.h"
#include "peicon/best_fit.h"
#include "platform/user_prompts.h"
#include "settings/app_settings.h"
#include "settings/settings_store.h"

namespace {

using gw::platform::Answer;
using gw::platform::FileChoice;

// Records each window call as a line of text in `steps`, so tests can compare both what happened
// and its order; `answerSave` scripts the answer to the save-changes question.
struct RecordingWindow : ExtractWindow {
    QStringList steps;
    bool answerSave = true;
    gw::core::Image shown;

    bool AskSaveChanges() override {
        steps << QStringLiteral("AskSaveChanges");
        return answerSave;
    }
    // A fixed, recognisable colour lets tests see where transparent pixels were replaced.
    gw::core::Color TransparentColor() const override { return gw::core::Rgb(1, 2, 3); }
    void setImageModified(bool m) override { steps << QStringLiteral("ImageModified=%1").arg(m); }
    void PushUndo() override { steps << QStringLiteral("PushUndo"); }
    void ClearUndo() override { steps << QStringLiteral("ClearUndo"); }
    void setSwitchesFalse() override { steps << QStringLiteral("setSwitchesFalse"); }
    // Keeps the last picture shown so its pixels can be checked.
    void showExtractedPicture(const gw::core::Image& picture) override {
        shown = picture;
        steps << QStringLiteral("show %1x%2").arg(picture.width()).arg(picture.height());
    }
    void EnableSkinButt(const QString& name, bool enabled) override {
        steps << QStringLiteral("EnableSkinButt %1 %2").arg(name).arg(enabled);
    }
    void setCurrentPath(const QString& path) override { steps << QStringLiteral("path ") + path; }
    void cmdPencil_Click() override { steps << QStringLiteral("pencil"); }
    void AddRecentFile(const QString& path) override { steps << QStringLiteral("recent ") + path; }
};

// `openFile` hands out queued choices in order and returns nothing once the queue is empty, which
// the command treats as Cancel. It also records the folder, filters and index of the last call and
// counts the calls. Every other prompt answers Cancel, No or nothing.
struct ScriptedPrompts : gw::platform::UserPrompts {
    std::deque<FileChoice> files;  // empty: Cancel
    int fileDialogs = 0;
    QString folder;
    QStringList filters;
    int filterIndex = 0;

    Answer askYesNoCancel(QWidget*, const QString&, const QString&) override { return Answer::Cancel; }
    Answer askYesNo(QWidget*, const QString&, const QString&) override { return Answer::No; }
    void inform(QWidget*, const QString&, const QString&) override {}
    void critical(QWidget*, const QString&, const QString&) override {}
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
    std::optional<FileChoice> openFile(QWidget*, const QString& f, const QStringList& fs, int index) override {
        ++fileDialogs;
        folder = f;
        filters = fs;
        filterIndex = index;
        if (files.empty()) return std::nullopt;
        FileChoice c = files.front();
        files.pop_front();
        return c;
    }
    std::optional<FileChoice> saveFile(QWidget*, const QString&, const QString&, const QStringList&, int) override {
        return std::nullopt;
    }
};

// A 32 x 32 icon: red with a transparent top-left pixel.
gw::platform::FileIcon RedIcon(const QString&, int side) {
    gw::platform::FileIcon icon;
    icon.source = gw::platform::FileIconSource::MimeType;
    icon.picture.image = gw::core::Image(side, side, gw::core::Rgb(255, 0, 0));
    // One mask byte per pixel, 0 for opaque; index 0 is pixel (0, 0), which is also set to 0 so
    // the test can tell it was replaced and not passed through.
    icon.picture.mask.assign(static_cast<std::size_t>(side * side), 0);
    icon.picture.mask[0] = 1;
    icon.picture.image.setPixel(0, 0, 0);
    return icon;
}

class ExtractCommandTest : public ::testing::Test {
protected:
    // Builds a fresh command over the same window, prompts and settings. It passes `RedIcon` where
    // the PlatformIcons test passes nothing, so the shown picture is known in advance.
    ExtractCommand Command() { return ExtractCommand(window_, prompts_, settings_, nullptr, &RedIcon); }

    RecordingWindow window_;
    ScriptedPrompts prompts_;
    gw::settings::MemorySettingsStore store_;
    // `store_` must be declared before `settings_`, since members are built in declaration order
    // and `settings_` binds to it.
    gw::settings::Settings settings_{store_};
};

// The steps of EXTRACT_FILE, for the file /w/tools/tool.desktop.
const QStringList kExtractFileSteps = {
    QStringLiteral("show 32x32"),
    QStringLiteral("PushUndo"),
    QStringLiteral("EnableSkinButt Undo 0"),
    QStringLiteral("path /w/tools/tool.ico"),
    QStringLiteral("pencil"),
    QStringLiteral("ImageModified=0"),
    QStringLiteral("recent /w/tools/tool.desktop"),
};

// The menu asks to save, resets the modified flag, undo history and switches, then runs the same
// steps as `EXTRACT_FILE`. The current path keeps the folder and base name with ".ico", while the
// recent list gets the file actually chosen.
TEST_F(ExtractCommandTest, ExtractRunsItsStepsInOrder) {
    prompts_.files.push_back({QStringLiteral("/w/tools/tool.desktop"), 1});
    Command().mnuExtract_Click();
    const QStringList expected =
        QStringList{QStringLiteral("AskSaveChanges"), QStringLiteral("ImageModified=0"), QStringLiteral("PushUndo"),
                    QStringLiteral("ClearUndo"), QStringLiteral("setSwitchesFalse")} +
        kExtractFileSteps;
    EXPECT_EQ(window_.steps, expected);
    EXPECT_EQ(prompts_.filters, QStringList{QStringLiteral("All Files (*)")});
    // The folder is stored with its trailing slash, and the index is the one the dialog returned
    // (1).
    EXPECT_EQ(settings_.read(gw::settings::kExtractDir), "/w/tools/");
    EXPECT_EQ(settings_.read(gw::settings::kExtractIndex), "1");
    // The transparent pixel takes the transparent colour.
    EXPECT_EQ(window_.shown.pixel(0, 0), gw::core::Rgb(1, 2, 3));
    EXPECT_EQ(window_.shown.pixel(1, 0), gw::core::Rgb(255, 0, 0));
}

// The remembered path's folder, not the file, becomes the dialog's start folder.
TEST_F(ExtractCommandTest, TheDialogStartsWhereTheLastExtractionWas) {
    settings_.rememberDialog(gw::settings::FileDialog::Extract, "/home/u/programs/x.exe", 1);
    Command().mnuExtract_Click();
    EXPECT_EQ(prompts_.folder, QStringLiteral("/home/u/programs/"));
    EXPECT_EQ(prompts_.filterIndex, 1);
}

// With nothing queued the dialog returns nothing, so only the save question is recorded and no
// setting is written.
TEST_F(ExtractCommandTest, CancelChangesNothing) {
    Command().mnuExtract_Click();  // the file dialog cancelled
    EXPECT_EQ(window_.steps, QStringList{QStringLiteral("AskSaveChanges")});
    EXPECT_EQ(store_.size(), 0u);

    window_.steps.clear();
    window_.answerSave = false;  // the save prompt cancelled: no file dialog
    prompts_.files.push_back({QStringLiteral("/w/x.exe"), 1});
    Command().mnuExtract_Click();
    EXPECT_EQ(window_.steps, QStringList{QStringLiteral("AskSaveChanges")});
    // Still 1 from the first call on the same prompts object, so answering No to saving opened no
    // second dialog.
    EXPECT_EQ(prompts_.fileDialogs, 1);
}

// A drop skips the menu's history reset (no `ClearUndo` or `setSwitchesFalse`) and ends by
// clearing the modified flag once more.
TEST_F(ExtractCommandTest, ADropAsksFirstAndKeepsTheHistory) {
    Command().dropFile(QStringLiteral("/w/tools/tool.desktop"));
    EXPECT_EQ(window_.steps, QStringList{QStringLiteral("AskSaveChanges")} + kExtractFileSteps +
                                 QStringList{QStringLiteral("ImageModified=0")});
    window_.steps.clear();
    window_.answerSave = false;
    Command().dropFile(QStringLiteral("/w/tools/tool.desktop"));
    EXPECT_EQ(window_.steps, QStringList{QStringLiteral("AskSaveChanges")});
}

TEST_F(ExtractCommandTest, ExtractFileAsTheCommandLineCallsIt) {
    // The command-line path asks nothing and goes straight to the file steps.
    Command().EXTRACT_FILE(QStringLiteral("/w/tools/tool.desktop"));
    EXPECT_EQ(window_.steps, kExtractFileSteps);
    window_.steps.clear();
    Command().EXTRACT_FILE(QStringLiteral("/usr/bin/make"));
    // A file with no extension gets ".ico" appended.
    EXPECT_TRUE(window_.steps.contains(QStringLiteral("path /usr/bin/make.ico")));
}

// With the platform's icons: a program gives its icon over the transparent
// colour; a file with no icon at all still becomes the current file.
TEST_F(ExtractCommandTest, PlatformIcons) {
    // Without an icon function the command uses the platform's own icon lookup.
    ExtractCommand command(window_, prompts_, settings_, nullptr);
    const QString program = QString::fromLocal8Bit(qgetenv("GW_PE_PROGRAMS")) + QStringLiteral("/lib32.dll");
    command.EXTRACT_FILE(program);
    const auto bytes = gw::iconfile::ReadWholeFile(program.toStdString());
    const auto icon = gw::peicon::ProgramIcon(bytes.value(), 32);
    ASSERT_TRUE(icon.ok());
    // The program's icon is composed over the window's transparent colour before it is shown.
    EXPECT_TRUE(window_.shown == gw::iconfile::ComposeOver(icon.value(), gw::core::Rgb(1, 2, 3)));

    window_.steps.clear();
    QIcon::setThemeSearchPaths({});  // no theme anywhere: no icon of any type
    QIcon::setThemeName(QStringLiteral("none"));
    command.EXTRACT_FILE(QStringLiteral("/nonexistent/folder/file.unknown-type"));
    // With no icon found, the whole 32 x 32 picture is the transparent colour.
    EXPECT_EQ(window_.shown, gw::core::Image(32, 32, gw::core::Rgb(1, 2, 3)));
    EXPECT_TRUE(window_.steps.contains(QStringLiteral("path /nonexistent/folder/file.ico")));
}

}  // namespace
