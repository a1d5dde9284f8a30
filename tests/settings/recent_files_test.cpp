#include "settings/recent_files.h"

#include <gtest/gtest.h>

namespace gw::settings {
namespace {

RecentFileEntry shown(std::string path) { return {path, path, true, true}; }
RecentFileEntry hidden() { return {"", "", true, false}; }
RecentFileEntry placeholder() { return {"Recent Files", "", false, true}; }

TEST(RecentFiles, EmptyListShowsTheDisabledPlaceholderOnly) {
    MemorySettingsStore store;
    RecentFilesMenu expected{placeholder(), hidden(), hidden(), hidden(), hidden(), hidden()};
    EXPECT_EQ(LoadRecnetFiles(store), expected);
}

TEST(RecentFiles, FirstFileReplacesThePlaceholder) {
    MemorySettingsStore store;
    RecentFilesMenu expected{shown("/i/a.ico"), hidden(), hidden(), hidden(), hidden(), hidden()};
    EXPECT_EQ(AddRecentFile(store, "/i/a.ico"), expected);
    EXPECT_EQ(store.get("RecentFiles", "0"), "/i/a.ico");
}

TEST(RecentFiles, SevenOpensKeepTheLastSixNewestFirst) {
    MemorySettingsStore store;
    for (std::string name : {"a", "b", "c", "d", "e", "f", "g"}) AddRecentFile(store, "/i/" + name + ".ico");
    RecentFilesMenu expected{shown("/i/g.ico"), shown("/i/f.ico"), shown("/i/e.ico"),
                             shown("/i/d.ico"), shown("/i/c.ico"), shown("/i/b.ico")};
    EXPECT_EQ(LoadRecnetFiles(store), expected) << "as read back after a restart";
    for (int i = 0; i < kRecentFileCount; ++i)
        EXPECT_EQ(store.get("RecentFiles", recentFileKey(i)), expected[static_cast<std::size_t>(i)].path);
    EXPECT_FALSE(store.get("RecentFiles", "6"));
}

TEST(RecentFiles, DuplicatesAreKept) {
    MemorySettingsStore store;
    AddRecentFile(store, "/i/a.ico");
    AddRecentFile(store, "/i/b.ico");
    RecentFilesMenu expected{shown("/i/b.ico"), shown("/i/b.ico"), shown("/i/a.ico"), hidden(), hidden(), hidden()};
    EXPECT_EQ(AddRecentFile(store, "/i/b.ico"), expected);
}

TEST(RecentFiles, EmptyPathChangesNothing) {
    MemorySettingsStore store;
    AddRecentFile(store, "/i/a.ico");
    RecentFilesMenu before = LoadRecnetFiles(store);
    EXPECT_EQ(AddRecentFile(store, ""), before);
    EXPECT_EQ(store.size(), 1u);
}

TEST(RecentFiles, PathIsKeptAsItStands) {
    MemorySettingsStore store;
    const std::string odd = "/home/ann/R&D icons/50% [old].ico";
    EXPECT_EQ(AddRecentFile(store, odd)[0], shown(odd));
}

}  // namespace
}  // namespace gw::settings
