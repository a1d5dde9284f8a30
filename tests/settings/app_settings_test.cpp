/*
 * Tests Settings as a typed layer over a MemorySettingsStore. Every definition in kAllSettings
 * lives in the one ComDiaSettings section. Reads fall back to defaults without writing them, and
 * setters write text values that a fresh Settings on the same store reads back. Dialog start
 * folders are stored as a folder plus a filter index and are offered only when both parse, with
 * FolderOf supplying the folder part.
 */
#include "settings/app_settings.h"

#include <gtest/gtest.h>

#include <set>

namespace gw::settings {
namespace {

// Besides the defaults, the set catches any key listed twice, and the final count pins the list at
// 13 definitions.
TEST(AppSettings, EveryKeyReadsItsDefaultWhenMissing) {
    MemorySettingsStore store;
    Settings settings(store);
    std::set<std::string_view> keys;
    for (const SettingDef& def : kAllSettings) {
        EXPECT_EQ(def.section, "ComDiaSettings") << def.key;
        EXPECT_TRUE(keys.insert(def.key).second) << "duplicate key " << def.key;
        EXPECT_EQ(settings.read(def), def.key == "Lang" ? "English" : "") << def.key;
    }
    EXPECT_EQ(keys.size(), 13u);
    EXPECT_EQ(settings.language(), "English");
    EXPECT_EQ(store.size(), 0u) << "reading must not write defaults";
}

TEST(AppSettings, StoredValueWinsOverDefault) {
    MemorySettingsStore store;
    Settings settings(store);
    settings.setLanguage("Deutsch");
    EXPECT_EQ(store.get("ComDiaSettings", "Lang"), "Deutsch");
    EXPECT_EQ(Settings(store).language(), "Deutsch");
}

TEST(AppSettings, TheKeyAsCheckerChoiceIsRemembered) {
    MemorySettingsStore store;
    Settings settings(store);
    EXPECT_FALSE(settings.keyAsChecker()) << "the key colour shows as its colour by default";
    settings.setKeyAsChecker(true);
    EXPECT_EQ(store.get("ComDiaSettings", "KeyAsChecker"), "1");
    EXPECT_TRUE(Settings(store).keyAsChecker());
    settings.setKeyAsChecker(false);
    EXPECT_FALSE(Settings(store).keyAsChecker());
}

// FolderOf cuts after the last slash. A path ending in a slash comes back whole, and a bare file
// name gives an empty string.
TEST(AppSettings, FolderOfKeepsTheLastSlash) {
    EXPECT_EQ(FolderOf("/home/ann/icons/a.ico"), "/home/ann/icons/");
    EXPECT_EQ(FolderOf("/a.ico"), "/");
    EXPECT_EQ(FolderOf("a.ico"), "");
    EXPECT_EQ(FolderOf("/home/ann/"), "/home/ann/");
}

struct DialogCase {
    FileDialog dialog;
    std::string_view dirKey;
    std::string_view indexKey;
};

TEST(AppSettings, RememberedDialogStartsThereNextTime) {
    const DialogCase cases[] = {
        {FileDialog::Open, "cdOpenDirSetting", "cdOpenIndexSetting"},
        {FileDialog::Extract, "cdExtractDirSetting", "cdExtractIndexSetting"},
        {FileDialog::SaveAs, "cdSaveAsDirSetting", "cdSaveAsIndexSetting"},
        {FileDialog::ViewAni, "cdViewAniDirSetting", "cdViewAniIndexSetting"},
    };
    for (const DialogCase& c : cases) {
        MemorySettingsStore store;
        Settings settings(store);
        EXPECT_FALSE(settings.dialogStart(c.dialog));
        // rememberDialog stores the folder of the file path rather than the path itself, plus the
        // index as text, and writes exactly those two keys.
        settings.rememberDialog(c.dialog, "/home/ann/My Icons/tool.ico", 3);
        EXPECT_EQ(store.get("ComDiaSettings", c.dirKey), "/home/ann/My Icons/") << c.dirKey;
        EXPECT_EQ(store.get("ComDiaSettings", c.indexKey), "3") << c.indexKey;
        EXPECT_EQ(store.size(), 2u);
        auto start = settings.dialogStart(c.dialog);
        ASSERT_TRUE(start) << c.dirKey;
        EXPECT_EQ(start->folder, "/home/ann/My Icons/");
        EXPECT_EQ(start->filterIndex, 3);
    }
}

// A start is offered only with a non-empty folder and a plain non-negative decimal index that
// fits. 0 passes, while -1, 2x, a word and a 20-digit number all give no start.
TEST(AppSettings, DialogStartNeedsBothValuesAndANumber) {
    struct Case {
        std::optional<std::string_view> dir, index;
        bool starts;
    };
    const Case cases[] = {
        {"/icons/", "2", true},   {"/icons/", "0", true},    {std::nullopt, "2", false},
        {"/icons/", std::nullopt, false}, {"", "2", false},  {"/icons/", "", false},
        {"/icons/", "two", false}, {"/icons/", "2x", false}, {"/icons/", "-1", false},
        {"/icons/", "99999999999999999999", false},
    };
    for (const Case& c : cases) {
        MemorySettingsStore store;
        if (c.dir) store.set("ComDiaSettings", "cdSaveAsDirSetting", *c.dir);
        if (c.index) store.set("ComDiaSettings", "cdSaveAsIndexSetting", *c.index);
        EXPECT_EQ(Settings(store).dialogStart(FileDialog::SaveAs).has_value(), c.starts)
            << c.dir.value_or("<missing>") << " / " << c.index.value_or("<missing>");
    }
}

TEST(AppSettings, AnimatedCursorWindowSettings) {
    MemorySettingsStore store;
    Settings settings(store);
    // rememberAniWriterFolder is given a file and keeps only its folder. The list folder and the
    // drive are stored exactly as passed.
    settings.rememberAniWriterFolder("/home/ann/cursors/walk.ani");
    settings.setAniFolderListDir("/home/ann/cursors/");
    settings.setAniDrive("/");
    EXPECT_EQ(store.get("ComDiaSettings", "cdAniDirSetting"), "/home/ann/cursors/");
    EXPECT_EQ(store.get("ComDiaSettings", "drDirSetting"), "/home/ann/cursors/");
    EXPECT_EQ(store.get("ComDiaSettings", "drvDriveSetting"), "/");
    EXPECT_EQ(settings.aniWriterFolder(), "/home/ann/cursors/");
}

}  // namespace
}  // namespace gw::settings
