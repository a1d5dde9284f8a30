/*
 * Tests the recent-files menu. AddRecentFile, LoadRecentFiles and ClearRecentFiles keep paths in
 * the "RecentFiles" section of a SettingsStore under keys "0", "1" and so on, newest first. Each
 * returns the six menu slots to show. The in-memory store stands in for the settings file, and
 * CountingStore also tallies writes.
 */
#include "settings/recent_files.h"

#include <gtest/gtest.h>

namespace gw::settings {
namespace {

// The three slot shapes the menu uses. A shown slot carries the path twice and is enabled and
// visible. A hidden slot is empty and invisible. The placeholder is visible but disabled, reads
// "Recent Files" and has no path.
RecentFileEntry Shown(std::string path) { return {path, path, true, true}; }
RecentFileEntry Hidden() { return {"", "", true, false}; }
RecentFileEntry Placeholder() { return {"Recent Files", "", false, true}; }

TEST(RecentFiles, EmptyListShowsTheDisabledPlaceholderOnly) {
    MemorySettingsStore store;
    // The menu always has six slots, and an empty list puts the placeholder in the first.
    RecentFilesMenu expected{Placeholder(), Hidden(), Hidden(), Hidden(), Hidden(), Hidden()};
    EXPECT_EQ(LoadRecentFiles(store), expected);
}

TEST(RecentFiles, FirstFileReplacesThePlaceholder) {
    MemorySettingsStore store;
    RecentFilesMenu expected{Shown("/i/a.ico"), Hidden(), Hidden(), Hidden(), Hidden(), Hidden()};
    EXPECT_EQ(AddRecentFile(store, "/i/a.ico"), expected);
    EXPECT_EQ(store.get("RecentFiles", "0"), "/i/a.ico");
}

TEST(RecentFiles, SevenOpensKeepTheLastSixNewestFirst) {
    MemorySettingsStore store;
    // Seven adds into six slots: "a" falls off, and no key "6" is ever written.
    for (std::string name : {"a", "b", "c", "d", "e", "f", "g"}) AddRecentFile(store, "/i/" + name + ".ico");
    RecentFilesMenu expected{Shown("/i/g.ico"), Shown("/i/f.ico"), Shown("/i/e.ico"),
                             Shown("/i/d.ico"), Shown("/i/c.ico"), Shown("/i/b.ico")};
    EXPECT_EQ(LoadRecentFiles(store), expected) << "as read back after a restart";
    // Key i must hold the path in slot i, so the stored order matches the menu.
    for (int i = 0; i < kRecentFileCount; ++i)
        EXPECT_EQ(store.get("RecentFiles", RecentFileKey(i)), expected[static_cast<std::size_t>(i)].path);
    EXPECT_FALSE(store.get("RecentFiles", "6"));
}

TEST(RecentFiles, EachFileIsListedOnceAndAReopenedOneMovesToTheTop) {
    MemorySettingsStore store;
    for (std::string name : {"a", "b", "c"}) AddRecentFile(store, "/i/" + name + ".ico");
    RecentFilesMenu expected{Shown("/i/c.ico"), Shown("/i/b.ico"), Shown("/i/a.ico"), Hidden(), Hidden(), Hidden()};
    EXPECT_EQ(AddRecentFile(store, "/i/c.ico"), expected) << "the newest again";
    // Reopening the oldest file moves it to the top and shifts the others down one. The list still
    // holds three entries, so key "3" stays absent.
    expected = {Shown("/i/a.ico"), Shown("/i/c.ico"), Shown("/i/b.ico"), Hidden(), Hidden(), Hidden()};
    EXPECT_EQ(AddRecentFile(store, "/i/a.ico"), expected) << "the oldest again";
    EXPECT_FALSE(store.get("RecentFiles", "3"));
}

TEST(RecentFiles, ClearEmptiesTheList) {
    MemorySettingsStore store;
    for (std::string name : {"a", "b"}) AddRecentFile(store, "/i/" + name + ".ico");
    RecentFilesMenu expected{Placeholder(), Hidden(), Hidden(), Hidden(), Hidden(), Hidden()};
    EXPECT_EQ(ClearRecentFiles(store), expected);
    // Clearing removes the keys rather than writing empty values.
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(LoadRecentFiles(store), expected) << "as read back after a restart";
}

TEST(RecentFiles, EmptyPathChangesNothing) {
    MemorySettingsStore store;
    AddRecentFile(store, "/i/a.ico");
    RecentFilesMenu before = LoadRecentFiles(store);
    // An empty path returns the current menu and leaves the store as it was.
    EXPECT_EQ(AddRecentFile(store, ""), before);
    EXPECT_EQ(store.size(), 1u);
}

TEST(RecentFiles, PathIsKeptAsItStands) {
    MemorySettingsStore store;
    const std::string odd = "/home/ann/R&D icons/50% [old].ico";
    EXPECT_EQ(AddRecentFile(store, odd)[0], Shown(odd));
}

// Counts the writes: each may be a write of the whole settings file.
class CountingStore final : public SettingsStore {
public:
    std::optional<std::string> get(std::string_view section, std::string_view key) const override {
        return inner.get(section, key);
    }
    void set(std::string_view section, std::string_view key, std::string_view value) override {
        ++writes;
        inner.set(section, key, value);
    }
    void remove(std::string_view section, std::string_view key) override {
        ++writes;
        inner.remove(section, key);
    }
    MemorySettingsStore inner;
    int writes = 0;
};

TEST(RecentFiles, WritesOnlyTheKeysThatChange) {
    CountingStore store;
    AddRecentFile(store, "/i/a.ico");
    EXPECT_EQ(store.writes, 1) << "first file of an empty list: key 0 only";
    store.writes = 0;
    AddRecentFile(store, "/i/a.ico");
    EXPECT_EQ(store.writes, 0) << "the same file again: it is on top already";
    for (std::string name : {"b", "c", "d", "e", "f"}) AddRecentFile(store, "/i/" + name + ".ico");
    store.writes = 0;
    // Worked case: the list already holds f, e, d, c, b, a. Adding g rewrites keys 0 to 5 as g to
    // b, which is six writes. "a" goes without a remove, because no key beyond 5 exists.
    AddRecentFile(store, "/i/g.ico");
    EXPECT_EQ(store.writes, 6) << "a full list shifts every key";
    EXPECT_EQ(store.get("RecentFiles", "0"), "/i/g.ico");
    EXPECT_EQ(store.get("RecentFiles", "5"), "/i/b.ico");
}

}  // namespace
}  // namespace gw::settings
