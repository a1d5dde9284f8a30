/*
 * Tests of the bounded file readers. ReadWholeFile returns a file's bytes as a Result and refuses
 * anything not a regular file, a missing path, or a file past the byte limit unless asked for only
 * its first part. ReadOnlyFile::Open makes the same checks with the same messages. Its readAt then
 * reads parts at offsets and reports CutShort when the file has shrunk beneath it.
 */
#include "core/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/file_test_support.h"

namespace gw::core {
namespace {

namespace fs = std::filesystem;

TEST(ReadWholeFile, ReadsARegularFileWithinItsLimit) {
    test::TempDir dir;
    test::WriteFile(dir.path("a.ico"), Bytes{1, 2, 3});
    // The limit is inclusive, so a 3-byte file passes a limit of 3. An empty file under the
    // default limit gives empty bytes, not an error.
    const Result<Bytes> read = ReadWholeFile(dir.path("a.ico"), 3);
    ASSERT_TRUE(read.ok()) << read.error().message();
    EXPECT_EQ(read.value(), (Bytes{1, 2, 3}));
    test::WriteFile(dir.path("empty.ico"), Bytes{});
    EXPECT_TRUE(ReadWholeFile(dir.path("empty.ico")).value().empty());
}

TEST(ReadWholeFile, ReadsTheFirstPartOfALargerFileWhenAskedTo) {
    test::TempDir dir;
    test::WriteFile(dir.path("a.ini"), Bytes{1, 2, 3, 4, 5});
    // With ReadFirstPart the limit becomes the count read, 3 of the 5 bytes. A limit above the
    // size returns the whole file. Without the option the same file under a limit of 3 is
    // TooLarge.
    const Result<Bytes> start = ReadWholeFile(dir.path("a.ini"), 3, PastLimit::ReadFirstPart);
    ASSERT_TRUE(start.ok()) << start.error().message();
    EXPECT_EQ(start.value(), (Bytes{1, 2, 3}));
    EXPECT_EQ(ReadWholeFile(dir.path("a.ini"), 9, PastLimit::ReadFirstPart).value(), (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(ReadWholeFile(dir.path("a.ini"), 3).error().kind, ErrorKind::TooLarge) << "refused by default";
}

TEST(ReadWholeFile, RefusesAtOnceWhatIsNotARegularFile) {
    // A FIFO with no writer would block an ordinary open() for ever; the
    // reader returns at once with NotAFile, for it as for a folder or device.
    test::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.path("pipe.xbel").c_str(), 0600), 0);
    fs::create_directory(dir.path("folder.ico"));
    // big.ico holds 100 bytes, so a limit of 99 is one short. Used as a path prefix, it is a
    // regular file where a folder would be needed.
    test::WriteFile(dir.path("big.ico"), Bytes(100, 0));
    struct Case {
        std::string path;
        std::uint64_t maxBytes;
        ErrorKind kind;
    };
    const Case cases[] = {
        {dir.path("pipe.xbel"), kMaxFileBytes, ErrorKind::NotAFile},
        {dir.path("folder.ico"), kMaxFileBytes, ErrorKind::NotAFile},
        {"/dev/null", kMaxFileBytes, ErrorKind::NotAFile},
        {dir.path("missing.ico"), kMaxFileBytes, ErrorKind::NotFound},
        {dir.path("missing/x.ico"), kMaxFileBytes, ErrorKind::NotFound},
        {dir.path("big.ico/x.ico"), kMaxFileBytes, ErrorKind::NotFound},  // a file where a folder was meant
        {dir.path("big.ico"), 99, ErrorKind::TooLarge},
    };
    for (const Case& c : cases) {
        const Result<Bytes> read = ReadWholeFile(c.path, c.maxBytes);
        ASSERT_FALSE(read.ok()) << c.path;
        EXPECT_EQ(read.error().kind, c.kind) << c.path << ": " << read.error().message();
        EXPECT_FALSE(read.error().message().empty());
        // Opened for reading in parts, the same file is refused alike.
        const Result<ReadOnlyFile> opened = ReadOnlyFile::Open(c.path, c.maxBytes);
        ASSERT_FALSE(opened.ok()) << c.path;
        EXPECT_EQ(opened.error().message(), read.error().message());
    }
    // The FIFO's message names the reason, and the path is still a FIFO afterwards.
    EXPECT_NE(ReadWholeFile(dir.path("pipe.xbel")).error().message().find("not a regular file"), std::string::npos);
    EXPECT_TRUE(fs::is_fifo(dir.path("pipe.xbel")));
}

TEST(ReadOnlyFile, ReadsPartsAndSaysWhenTheFileShrank) {
    test::TempDir dir;
    test::WriteFile(dir.path("p.exe"), Bytes{1, 2, 3, 4, 5, 6});
    Result<ReadOnlyFile> file = ReadOnlyFile::Open(dir.path("p.exe"));
    ASSERT_TRUE(file.ok()) << file.error().message();
    EXPECT_EQ(file->size(), 6u);
    Bytes part(3);
    // readAt takes an offset, a count and a destination, so offset 2 and count 3 give the third to
    // fifth bytes. After the file is cut to 4 bytes only two remain there, and the same request
    // fails instead of returning fewer.
    ASSERT_TRUE(file->readAt(2, 3, part.data()).ok());
    EXPECT_EQ(part, (Bytes{3, 4, 5}));
    fs::resize_file(dir.path("p.exe"), 4);
    const Status cut = file->readAt(2, 3, part.data());
    ASSERT_FALSE(cut.ok());
    EXPECT_EQ(cut.error().kind, ErrorKind::CutShort) << cut.error().message();
}

}  // namespace
}  // namespace gw::core
