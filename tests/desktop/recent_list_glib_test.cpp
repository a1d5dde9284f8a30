// The desktop's list of recent files as GLib (and so GTK and GNOME) reads and
// writes it: what we add is read back by GLib, and what GLib wrote for other
// programs survives our additions.
#include <glib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "settings/recently_used.h"

namespace gw::settings {
namespace {

namespace fs = std::filesystem;

// Lets unique_ptr release the GBookmarkFile with GLib's own free on every return path, including
// failed ASSERTs.
struct BookmarkFileDeleter {
    void operator()(GBookmarkFile* f) const { g_bookmark_file_free(f); }
};
using BookmarkFile = std::unique_ptr<GBookmarkFile, BookmarkFileDeleter>;

// On a parse failure this records a non-fatal test failure with GLib's message and returns null,
// so callers must check the result. The GError is allocated by GLib and freed here.
BookmarkFile LoadBookmarks(const fs::path& path) {
    BookmarkFile file(g_bookmark_file_new());
    GError* error = nullptr;
    if (!g_bookmark_file_load_from_file(file.get(), path.c_str(), &error)) {
        ADD_FAILURE() << "GLib cannot read " << path << ": " << error->message;
        g_error_free(error);
        return nullptr;
    }
    return file;
}

struct AppInfo {
    std::string exec;
    unsigned count = 0;
};

// Returns the command and count registered for app on uri, or nullopt if the item or the
// application is absent. The command is copied into std::string before GLib's copy is freed.
std::optional<AppInfo> AppInfoOf(GBookmarkFile* file, const char* uri, const char* app) {
    char* exec = nullptr;
    unsigned count = 0;
    GDateTime* stamp = nullptr;
    if (!g_bookmark_file_get_application_info(file, uri, app, &exec, &count, &stamp, nullptr)) return std::nullopt;
    AppInfo info{exec, count};
    g_free(exec);
    return info;
}

class RecentListGlib : public testing::Test {
protected:
    // mkdtemp rewrites the XXXXXX in the buffer in place, so pattern then names the directory it
    // created. Each test gets its own directory, which TearDown removes.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "gw-glib-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        list_ = root_ / "recently-used.xbel";
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_, list_;
};

// FileUri must spell spaces, reserved and percent signs, non-ASCII bytes and control bytes exactly
// as GLib does; otherwise GLib would treat our entry as a different item.
TEST(RecentListUri, SpeltAsGlibSpellsIt) {
    for (const char* path : {"/home/ann/a b/smile.ico", "/x/it's (1)&@=+,$!~*.ico", "/x/%#?;\"<>[]^`{|}\\.ico",
                             "/x/Gr\xC3\xB6\xC3\x9F" "e/\x01\x7F.ico"}) {
        gchar* uri = g_filename_to_uri(path, nullptr, nullptr);
        ASSERT_NE(uri, nullptr) << path;
        EXPECT_EQ(FileUri(path), uri) << path;
        g_free(uri);
    }
}

// Adding the same file twice must leave one item whose Glyphwright count is 2.
TEST_F(RecentListGlib, GlibReadsWhatWeWrite) {
    const fs::path icon = "/home/ann/My Icons/smile & co.ico";
    ASSERT_TRUE(AddToRecentlyUsed({icon, RecentMimeType(icon)}, list_).ok());
    ASSERT_TRUE(AddToRecentlyUsed({icon, RecentMimeType(icon)}, list_).ok());
    BookmarkFile file = LoadBookmarks(list_);
    ASSERT_TRUE(file);
    gchar* uri = g_filename_to_uri(icon.c_str(), nullptr, nullptr);
    ASSERT_TRUE(g_bookmark_file_has_item(file.get(), uri)) << "our URI spelling is GLib's file";
    gchar* mime = g_bookmark_file_get_mime_type(file.get(), uri, nullptr);
    EXPECT_STREQ(mime, "image/vnd.microsoft.icon");
    const auto info = AppInfoOf(file.get(), uri, "Glyphwright");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->count, 2u);
    // GLib hands the command back unquoted, with the file for %u.
    EXPECT_EQ(info->exec, std::string("glyphwright ") + uri);
    g_free(mime);
    g_free(uri);
}

// GLib writes two items: notes.txt, registered twice by gedit (count 2), and a.ico, with eog and a
// group. Adding a.ico again must keep all of that and only add Glyphwright, while b.cur becomes a
// third item.
TEST_F(RecentListGlib, WhatGlibWroteForOthersSurvives) {
    {
        BookmarkFile file(g_bookmark_file_new());
        g_bookmark_file_set_mime_type(file.get(), "file:///home/ann/notes.txt", "text/plain");
        g_bookmark_file_add_application(file.get(), "file:///home/ann/notes.txt", "gedit", "gedit %u");
        g_bookmark_file_add_application(file.get(), "file:///home/ann/notes.txt", "gedit", "gedit %u");
        g_bookmark_file_set_mime_type(file.get(), "file:///home/ann/a.ico", "image/x-icon");
        g_bookmark_file_add_application(file.get(), "file:///home/ann/a.ico", "eog", "eog %u");
        g_bookmark_file_add_group(file.get(), "file:///home/ann/a.ico", "Graphics");
        ASSERT_TRUE(g_bookmark_file_to_file(file.get(), list_.c_str(), nullptr));
    }
    ASSERT_TRUE(AddToRecentlyUsed({"/home/ann/a.ico", "image/vnd.microsoft.icon"}, list_).ok());
    ASSERT_TRUE(AddToRecentlyUsed({"/home/ann/b.cur", RecentMimeType("/home/ann/b.cur")}, list_).ok());

    BookmarkFile file = LoadBookmarks(list_);
    ASSERT_TRUE(file);
    EXPECT_EQ(g_bookmark_file_get_size(file.get()), 3);
    const auto gedit = AppInfoOf(file.get(), "file:///home/ann/notes.txt", "gedit");
    ASSERT_TRUE(gedit);
    EXPECT_EQ(gedit->count, 2u);
    EXPECT_TRUE(AppInfoOf(file.get(), "file:///home/ann/a.ico", "eog"));
    EXPECT_TRUE(AppInfoOf(file.get(), "file:///home/ann/a.ico", "Glyphwright"));
    EXPECT_TRUE(g_bookmark_file_has_group(file.get(), "file:///home/ann/a.ico", "Graphics", nullptr));
    // The MIME type GLib stored for a.ico stays, even though our addition named another type for
    // the same file.
    gchar* mime = g_bookmark_file_get_mime_type(file.get(), "file:///home/ann/a.ico", nullptr);
    EXPECT_STREQ(mime, "image/x-icon");
    g_free(mime);
    EXPECT_TRUE(AppInfoOf(file.get(), "file:///home/ann/b.cur", "Glyphwright"));
}

}  // namespace
}  // namespace gw::settings
