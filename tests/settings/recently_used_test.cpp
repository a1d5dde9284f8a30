/*
 * Tests WithRecentUse, which adds or updates this program's entry in the text of an XBEL
 * recently-used list, and AddToRecentlyUsed, which applies it to a file. Text results are compared
 * exactly, or parsed back with xml::Parse through OurEntry. The file tests run in a fresh
 * temporary directory and check errors, the size limit and FIFO refusal.
 */
#include "settings/recently_used.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "settings/xml_scan.h"

namespace gw::settings {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// kNoon and kNoonText are the same instant. The stamp is written with six fraction digits and a Z,
// so 250 microseconds appears as ".000250".
const system_clock::time_point kNoon = sys_days{year{2026} / 12 / 16} + hours(12) + microseconds(250);
const std::string kNoonText = "2026-12-16T12:00:00.000250Z";

// A use of `path` at `when`, with the MIME type chosen from the file name.
RecentUse IconAt(const char* path, system_clock::time_point when = kNoon) {
    return {path, RecentMimeType(path), when};
}

// As GLib writes it: another application's bookmark of another file.
const std::string kGlibList =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\"\n"
    "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
    "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
    ">\n"
    "  <bookmark href=\"file:///home/ann/notes%20(old).txt\" added=\"2026-01-02T10:00:00.000001Z\" "
    "modified=\"2026-01-02T10:00:00.000001Z\" visited=\"2026-01-02T10:00:00.000001Z\">\n"
    "    <info>\n"
    "      <metadata owner=\"http://freedesktop.org\">\n"
    "        <mime:mime-type type=\"text/plain\"/>\n"
    "        <bookmark:applications>\n"
    "          <bookmark:application name=\"gedit\" exec=\"&apos;gedit %u&apos;\" "
    "modified=\"2026-01-02T10:00:00.000001Z\" count=\"3\"/>\n"
    "        </bookmark:applications>\n"
    "      </metadata>\n"
    "    </info>\n"
    "  </bookmark>\n"
    "</xbel>";

// The bookmark expected for a first use at kNoon. The href is the percent-encoded file URI, and
// added, modified and visited all carry the use time. The application entry has exec quoted with
// &apos; and count 1. The two-space indentation matches the GLib list it is inserted into.
const std::string kOurBookmark =
    "  <bookmark href=\"file:///home/ann/My%20Icons/smile.ico\" added=\"" + kNoonText + "\" modified=\"" + kNoonText +
    "\" visited=\"" + kNoonText + "\">\n"
    "    <info>\n"
    "      <metadata owner=\"http://freedesktop.org\">\n"
    "        <mime:mime-type type=\"image/vnd.microsoft.icon\"/>\n"
    "        <bookmark:applications>\n"
    "          <bookmark:application name=\"Glyphwright\" exec=\"&apos;glyphwright %u&apos;\" modified=\"" +
    kNoonText + "\" count=\"1\"/>\n"
    "        </bookmark:applications>\n"
    "      </metadata>\n"
    "    </info>\n"
    "  </bookmark>\n";

// Our application's element in the bookmark of `href`, parsed back.
struct AppEntry {
    std::string exec, modified, count, bookmarkModified, mimeType;
};
// Walks bookmark, info, metadata, applications and application, and returns the first application
// named Glyphwright under the bookmark with `href`. mimeType is the last mime-type element in the
// same metadata, or empty when there is none.
std::optional<AppEntry> OurEntry(const std::string& text, std::string_view href) {
    auto doc = xml::Parse(text);
    if (!doc) return std::nullopt;
    for (const auto* b : doc->root.childrenNamed("bookmark")) {
        if (b->attribute("href")->value != href) continue;
        for (const auto* info : b->childrenNamed("info"))
            for (const auto* meta : info->childrenNamed("metadata")) {
                std::string mime;
                for (const auto* m : meta->childrenNamed("mime:mime-type")) mime = m->attribute("type")->value;
                for (const auto* apps : meta->childrenNamed("bookmark:applications"))
                    for (const auto* app : apps->childrenNamed("bookmark:application"))
                        if (app->attribute("name")->value == "Glyphwright")
                            return AppEntry{app->attribute("exec")->value, app->attribute("modified")->value,
                                            app->attribute("count")->value, b->attribute("modified")->value, mime};
            }
    }
    return std::nullopt;
}

std::size_t Occurrences(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    // Restarts one past each hit, so overlapping matches count too.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(RecentlyUsed, FirstUseStartsTheList) {
    // From empty text a whole document is created: declaration, root with both namespaces, our
    // bookmark and a final newline.
    const auto list = WithRecentUse("", IconAt("/home/ann/My Icons/smile.ico"));
    ASSERT_TRUE(list);
    EXPECT_EQ(*list,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<xbel version=\"1.0\"\n"
              "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
              "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
              ">\n" + kOurBookmark + "</xbel>\n");
}

TEST(RecentlyUsed, OtherApplicationsEntriesStayByteForByte) {
    const auto list = WithRecentUse(kGlibList, IconAt("/home/ann/My Icons/smile.ico"));
    ASSERT_TRUE(list);
    // Everything before "</xbel>" must stay unchanged, with our bookmark inserted just ahead of
    // the closing tag. No newline follows it, because the input ended without one.
    const std::string before = kGlibList.substr(0, kGlibList.rfind("</xbel>"));
    EXPECT_EQ(*list, before + kOurBookmark + "</xbel>");
}

TEST(RecentlyUsed, SameFileAgainCountsAndRestamps) {
    const auto first = WithRecentUse(kGlibList, IconAt("/home/ann/My Icons/smile.ico"));
    ASSERT_TRUE(first);
    const auto later = kNoon + hours(1);
    // Spelt as GLib spells it: "(" and ")" and "'" left as they are.
    const auto second = WithRecentUse(*first, IconAt("/home/ann/My Icons/smile.ico", later));
    ASSERT_TRUE(second);
    // Still two bookmarks: the second use updates ours rather than adding another. The count goes
    // to 2, and both the application's and the bookmark's modified stamps take the new time.
    EXPECT_EQ(Occurrences(*second, "<bookmark "), 2u);
    const auto entry = OurEntry(*second, "file:///home/ann/My%20Icons/smile.ico");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->count, "2");
    EXPECT_EQ(entry->modified, "2026-12-16T13:00:00.000250Z");
    EXPECT_EQ(entry->bookmarkModified, "2026-12-16T13:00:00.000250Z");
    EXPECT_EQ(entry->exec, "'glyphwright %u'");
}

TEST(RecentlyUsed, JoinsAnotherApplicationsBookmarkOfTheSameFile) {
    // "notes (old).txt" encodes to the same href as gedit's bookmark, so our application is added
    // inside that bookmark, after gedit's entry.
    const auto list = WithRecentUse(kGlibList, IconAt("/home/ann/notes (old).txt"));
    ASSERT_TRUE(list);
    EXPECT_EQ(Occurrences(*list, "<bookmark "), 1u);
    EXPECT_NE(list->find("<bookmark:application name=\"gedit\" exec=\"&apos;gedit %u&apos;\" "
                         "modified=\"2026-01-02T10:00:00.000001Z\" count=\"3\"/>\n"
                         "          <bookmark:application name=\"Glyphwright\""),
              std::string::npos)
        << *list;
    const auto entry = OurEntry(*list, "file:///home/ann/notes%20(old).txt");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->count, "1");
    EXPECT_EQ(entry->mimeType, "text/plain") << "the type another program gave stays";
    // Joining a bookmark sets its modified stamp to our use time.
    EXPECT_EQ(entry->bookmarkModified, kNoonText);
}

TEST(RecentlyUsed, FillsInWhatABareBookmarkLacks) {
    struct Case {
        const char* name;
        std::string bookmark;
    };
    const Case cases[] = {
        {"empty element", "<bookmark href=\"file:///a.ico\"/>"},
        {"no info", "<bookmark href=\"file:///a.ico\">\n  </bookmark>"},
        {"info of another owner",
         "<bookmark href=\"file:///a.ico\"><info><metadata owner=\"x\"><x/></metadata></info></bookmark>"},
        {"no applications",
         "<bookmark href=\"file:///a.ico\"><info><metadata owner=\"http://freedesktop.org\"/></info></bookmark>"},
        {"empty applications",
         "<bookmark href=\"file:///a.ico\"><info><metadata owner=\"http://freedesktop.org\">"
         "<mime:mime-type type=\"image/x-icon\"/><bookmark:applications/></metadata></info></bookmark>"},
    };
    for (const Case& c : cases) {
        // Each bare shape is placed in a root that already declares both namespaces, so only the
        // bookmark's missing parts must be filled in.
        const std::string text = "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/"
                                 "desktop-bookmarks\" xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-"
                                 "info\">\n  " + c.bookmark + "\n</xbel>\n";
        const auto list = WithRecentUse(text, IconAt("/a.ico"));
        ASSERT_TRUE(list) << c.name;
        const auto entry = OurEntry(*list, "file:///a.ico");
        ASSERT_TRUE(entry) << c.name << "\n" << *list;
        EXPECT_EQ(entry->count, "1") << c.name;
        EXPECT_FALSE(entry->mimeType.empty()) << c.name;
        EXPECT_EQ(Occurrences(*list, "<bookmark "), 1u) << c.name;
    }
}

TEST(RecentlyUsed, DeclaresItsNamespacesWhenTheRootLacksThem) {
    // A self-closing root and an empty root both get the namespace declarations added.
    for (const char* text : {"<xbel version=\"1.0\"/>", "<xbel version=\"1.0\"></xbel>"}) {
        const auto list = WithRecentUse(text, IconAt("/a.ico"));
        ASSERT_TRUE(list) << text;
        EXPECT_NE(list->find("xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\""),
                  std::string::npos) << *list;
        EXPECT_TRUE(OurEntry(*list, "file:///a.ico")) << *list;
    }
}

TEST(RecentlyUsed, WhatIsNotAnXbelListIsLeftAlone) {
    // These inputs must give nothing: an unclosed root, a root other than xbel, two roots, text
    // that is not XML, an unclosed child, an unknown entity, a repeated attribute and an unclosed
    // comment.
    for (const char* text : {"<xbel>", "<html></html>", "<xbel></xbel><xbel></xbel>", "not xml",
                             "<xbel><bookmark href='a'></xbel>", "<xbel>&unknown;</xbel>",
                             "<xbel a=\"1\" a=\"2\"></xbel>", "<xbel><!-- open </xbel>"})
        EXPECT_FALSE(WithRecentUse(text, IconAt("/a.ico"))) << text;
}

TEST(RecentlyUsed, CapDropsTheLongestUnusedOthers) {
    std::string text = "<xbel xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\" "
                       "xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    // Visited on days 5, 1, 4, 2, 3: the two oldest are days 1 and 2.
    for (int day : {5, 1, 4, 2, 3})
        text += "  <bookmark href=\"file:///d" + std::to_string(day) + "\" added=\"2026-01-0" + std::to_string(day) +
                "T00:00:00Z\"/>\n";
    text += "</xbel>\n";
    // The third argument caps the list at four. Five other bookmarks plus ours make six, so the
    // two with the oldest stamps, days 1 and 2, are dropped and the new one is kept.
    const auto list = WithRecentUse(text, IconAt("/a.ico"), 4);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->find("file:///d1"), std::string::npos);
    EXPECT_EQ(list->find("file:///d2"), std::string::npos);
    for (const char* kept : {"file:///d3\"", "file:///d4\"", "file:///d5\"", "file:///a.ico\""})
        EXPECT_NE(list->find(kept), std::string::npos) << kept;
    // A removed bookmark's line goes with its line break, leaving no blank lines.
    EXPECT_EQ(Occurrences(*list, "\n\n"), 0u) << "no empty lines where bookmarks were";
    // Adding to a full list again keeps the size.
    const auto again = WithRecentUse(*list, IconAt("/b.ico"), 4);
    ASSERT_TRUE(again);
    EXPECT_EQ(Occurrences(*again, "<bookmark "), 4u);
    EXPECT_EQ(again->find("file:///d3"), std::string::npos);
}

TEST(RecentlyUsed, UriAndTypes) {
    // Space, '%', '#', '?', ';' and each non-ASCII byte are percent-encoded, while the characters
    // in the second path are kept as they are.
    EXPECT_EQ(FileUri("/home/ann/a b/\xC3\xA4%#?;.ico"), "file:///home/ann/a%20b/%C3%A4%25%23%3F%3B.ico");
    EXPECT_EQ(FileUri("/x/it's (1)&@=+,$!~*.ico"), "file:///x/it's%20(1)&@=+,$!~*.ico");
    // The type follows the extension regardless of case; an unknown extension gets
    // application/octet-stream.
    EXPECT_EQ(RecentMimeType("/x/A.ICO"), "image/vnd.microsoft.icon");
    EXPECT_EQ(RecentMimeType("/x/a.cur"), "image/x-win-bitmap");
    EXPECT_EQ(RecentMimeType("/x/a.ani"), "application/x-navi-animation");
    EXPECT_EQ(RecentMimeType("/x/a"), "application/octet-stream");
}

class RecentlyUsedFile : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's of the pattern in place, so it gets the string's own buffer.
        // The "data" folder under the new directory does not exist yet, so the code under test
        // must create it.
        std::string pattern = (fs::temp_directory_path() / "gw-recent-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        list_ = root_ / "data" / "recently-used.xbel";
    }
    void TearDown() override { fs::remove_all(root_); }
    // Gives an empty string when the list file is missing.
    std::string read() const {
        std::ifstream in(list_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path root_, list_;
};

TEST_F(RecentlyUsedFile, CreatesAndUpdatesTheFile) {
    ASSERT_TRUE(AddToRecentlyUsed(IconAt("/home/ann/My Icons/smile.ico"), list_).ok());
    ASSERT_TRUE(AddToRecentlyUsed(IconAt("/home/ann/My Icons/smile.ico"), list_).ok());
    const auto entry = OurEntry(read(), "file:///home/ann/My%20Icons/smile.ico");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->count, "2");
    // Only the list remains, so any temporary file used for the write is gone afterwards.
    for (const auto& f : fs::directory_iterator(list_.parent_path()))
        EXPECT_EQ(f.path().filename(), "recently-used.xbel") << "no temporary file left behind";
}

TEST_F(RecentlyUsedFile, UnusableListsAreNeverReplaced) {
    fs::create_directories(list_.parent_path());
    std::ofstream(list_) << "<xbel><bookmark href='broken'></xbel>";
    // A list that fails to parse gives a Damaged error naming the list path, and the file keeps
    // its bytes.
    core::Status e = AddToRecentlyUsed(IconAt("/a.ico"), list_);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error().kind, core::ErrorKind::Damaged);
    EXPECT_EQ(e.error().field, list_.string());
    EXPECT_EQ(read(), "<xbel><bookmark href='broken'></xbel>");

    // Growing the file past the limit gives a TooLarge error, and the file keeps its size. The
    // damaged text at its start is not reached first.
    fs::resize_file(list_, kMaxRecentlyUsedBytes + 1);
    e = AddToRecentlyUsed(IconAt("/a.ico"), list_);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error().kind, core::ErrorKind::TooLarge);
    EXPECT_EQ(fs::file_size(list_), kMaxRecentlyUsedBytes + 1);

    // A relative path is refused with the message checked below.
    e = AddToRecentlyUsed(IconAt("relative.ico"), list_);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error().message(), "relative.ico: not an absolute path");
}

TEST_F(RecentlyUsedFile, AFifoInThePlaceOfTheListIsRefusedWithoutWaiting) {
    // Opening a FIFO for reading would wait for a writer that never comes.
    fs::create_directories(list_.parent_path());
    // A FIFO stands where the list should be. The error must say it is not a regular file, and the
    // FIFO must still be there afterwards.
    ASSERT_EQ(::mkfifo(list_.c_str(), 0600), 0);
    const core::Status e = AddToRecentlyUsed(IconAt("/a.ico"), list_);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error().kind, core::ErrorKind::NotAFile);
    EXPECT_EQ(e.error().field, list_.string());
    EXPECT_NE(e.error().reason.find("not a regular file"), std::string::npos) << e.error().reason;
    EXPECT_TRUE(fs::is_fifo(list_));
}

TEST_F(RecentlyUsedFile, EnvironmentOverloadUsesTheDataHome) {
    const std::string dataHome = (root_ / "data").string();
    // XDG_DATA_HOME points at root_/data, so the list resolves to list_. HOME points nowhere, so a
    // match there can only come from XDG_DATA_HOME.
    const GetEnv env = [&](const char* name) -> const char* {
        return std::string_view(name) == "XDG_DATA_HOME" ? dataHome.c_str()
               : std::string_view(name) == "HOME"        ? "/nonexistent"
                                                         : nullptr;
    };
    ASSERT_TRUE(AddToRecentlyUsed(IconAt("/a.ico"), env).ok());
    EXPECT_TRUE(OurEntry(read(), "file:///a.ico"));
}

}  // namespace
}  // namespace gw::settings
