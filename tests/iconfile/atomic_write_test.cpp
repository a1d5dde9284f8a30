/*
 * Tests WriteFileAtomically and AtomicWriteBatch in a real temporary folder. Each test writes
 * through the code under test, reads the files back, checks permissions or links with POSIX calls,
 * and counts the folder's entries to show that no temporary file was left. Failures are forced in
 * two ways: by taking write permission from the folder, or by lowering the file-size limit. Both
 * failure tests put the mode, limit and signal handler back before any assertion, because a failed
 * ASSERT returns at once. The batch tests check three things: nothing lands before commit, an
 * uncommitted batch leaves nothing, and commit names a failed file by the id given to add.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "iconfile/atomic_write.h"
#include "test_support.h"

namespace gw::iconfile {
namespace {

namespace fs = std::filesystem;

// Counts the entries directly in the folder, files and subfolders alike, without recursing; a
// count above the expected files means a temporary file survived.
std::size_t EntriesIn(const std::string& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// The second write is shorter than the first, so only a whole replacement, not an in-place
// overwrite, leaves exactly three bytes.
TEST(AtomicWrite, CreatesAndReplacesWholeFiles) {
    test::TempDir dir;
    const std::string path = dir.path("a.ico");
    ASSERT_TRUE(WriteFileAtomically(path, Bytes(100, 1)).ok());
    EXPECT_EQ(test::ReadFile(path), Bytes(100, 1));
    ASSERT_TRUE(WriteFileAtomically(path, Bytes(3, 2)).ok());
    EXPECT_EQ(test::ReadFile(path), Bytes(3, 2));  // no stale tail of the longer file
    EXPECT_EQ(EntriesIn(dir.dir()), 1u);           // no temporary file left
}

// Only the low nine permission bits are compared, so the file-type bits in st_mode do not matter;
// 0640 must carry over from the old file to its replacement.
TEST(AtomicWrite, KeepsThePermissionsOfAReplacedFile) {
    test::TempDir dir;
    const std::string path = dir.path("p.bmp");
    test::WriteFile(path, Bytes(1, 0));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(path, Bytes(2, 0)).ok());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// The link target is relative and resolves inside the same folder; afterwards the name must still
// be a link and the new bytes must reach the file it names.
TEST(AtomicWrite, ReplacesTheFileBehindASymbolicLink) {
    test::TempDir dir;
    test::WriteFile(dir.path("real.ico"), Bytes(1, 0));
    fs::create_symlink("real.ico", dir.path("link.ico"));
    ASSERT_TRUE(WriteFileAtomically(dir.path("link.ico"), Bytes(5, 9)).ok());
    EXPECT_TRUE(fs::is_symlink(dir.path("link.ico")));
    EXPECT_EQ(test::ReadFile(dir.path("real.ico")), Bytes(5, 9));
}

TEST(AtomicWrite, AFailureLeavesTheOldFileAndNoTemporaryFile) {
    // Root ignores the 0555 folder mode, so the write would succeed and the test would show
    // nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    test::TempDir dir;
    const std::string path = dir.path("keep.ico");
    test::WriteFile(path, Bytes(7, 7));
    // A folder without write permission refuses any new entry, such as a temporary file, while the
    // old file stays readable.
    ASSERT_EQ(::chmod(dir.dir().c_str(), 0555), 0);
    const Status s = WriteFileAtomically(path, Bytes(1, 1));
    ::chmod(dir.dir().c_str(), 0755);
    // The status is checked only after the mode is restored above, because a failing ASSERT would
    // otherwise leave the folder read-only.
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(test::ReadFile(path), Bytes(7, 7));
    // One entry means only keep.ico remains and the refused write left nothing behind.
    EXPECT_EQ(EntriesIn(dir.dir()), 1u);
}

TEST(AtomicWrite, AFailedWriteLeavesTheOldFile) {
    test::TempDir dir;
    const std::string path = dir.path("keep.ico");
    test::WriteFile(path, Bytes(7, 7));
    // A file-size limit makes the write itself fail, whoever runs the test.
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Sixteen bytes is far below the 4096 about to be written, so the write crosses the limit.
    small.rlim_cur = 16;
    // Crossing RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignored, it makes
    // the write return an error instead. The old handler is kept so it can be put back.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, so the old limits can be set again without privilege.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Status s = WriteFileAtomically(path, Bytes(4096, 1));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_FALSE(s.ok());
    // The message must contain "cannot write", which ties the failure to writing the data.
    EXPECT_NE(s.error().message().find("cannot write"), std::string::npos) << s.error().message();
    EXPECT_EQ(test::ReadFile(path), Bytes(7, 7));
    EXPECT_EQ(EntriesIn(dir.dir()), 1u);
}

// Three refusals: the path is the folder itself, the parent folders do not exist, and a folder
// stands at the target name, which must survive the attempt.
TEST(AtomicWrite, RefusesFoldersAndMissingFolders) {
    test::TempDir dir;
    EXPECT_FALSE(WriteFileAtomically(dir.dir(), Bytes(1, 0)).ok());
    EXPECT_FALSE(WriteFileAtomically(dir.path("no/such/dir/x.ico"), Bytes(1, 0)).ok());
    fs::create_directory(dir.path("sub.ico"));
    EXPECT_FALSE(WriteFileAtomically(dir.path("sub.ico"), Bytes(1, 0)).ok());
    EXPECT_TRUE(fs::is_directory(dir.path("sub.ico")));
}

}  // namespace
}  // namespace gw::iconfile

namespace gw::iconfile {
namespace {

// add takes a path, the bytes and an id. The third add fails at once because its folder is
// missing, and commit does not report it again.
TEST(AtomicWriteBatch, ReplacesEveryFileAtCommitAndLeavesNoTemporaryFile) {
    test::TempDir dir;
    test::WriteFile(dir.path("old.ico"), Bytes(5, 5));
    AtomicWriteBatch batch;
    ASSERT_TRUE(batch.add(dir.path("old.ico"), Bytes(2, 1), 7).ok());
    ASSERT_TRUE(batch.add(dir.path("new.ico"), Bytes(3, 2), 8).ok());
    const Status missingFolder = batch.add(dir.path("none/x.ico"), Bytes(1, 1), 9);
    EXPECT_FALSE(missingFolder.ok());
    // Staging must not touch the target, so a failed commit or no commit leaves the old bytes.
    EXPECT_EQ(test::ReadFile(dir.path("old.ico")), Bytes(5, 5));  // nothing replaced before the commit
    EXPECT_FALSE(fs::exists(dir.path("new.ico")));
    EXPECT_TRUE(batch.commit().empty());
    EXPECT_EQ(test::ReadFile(dir.path("old.ico")), Bytes(2, 1));
    EXPECT_EQ(test::ReadFile(dir.path("new.ico")), Bytes(3, 2));
    // Two entries, old.ico and new.ico, show that every staged temporary file was renamed away.
    EXPECT_EQ(EntriesIn(dir.dir()), 2u);
}

// Leaving the block destroys the batch without a commit, and the file staged for a.png must go
// with it.
TEST(AtomicWriteBatch, FilesNotCommittedLeaveNothing) {
    test::TempDir dir;
    {
        AtomicWriteBatch batch;
        ASSERT_TRUE(batch.add(dir.path("a.png"), Bytes(4, 4)).ok());
    }
    EXPECT_EQ(EntriesIn(dir.dir()), 0u);
}

// The folder appears only after both adds succeed, so staging works and only the final rename for
// b.png can fail.
TEST(AtomicWriteBatch, AFailedRenameIsReportedForItsFile) {
    test::TempDir dir;
    AtomicWriteBatch batch;
    ASSERT_TRUE(batch.add(dir.path("a.png"), Bytes(4, 4), 1).ok());
    ASSERT_TRUE(batch.add(dir.path("b.png"), Bytes(4, 4), 2).ok());
    fs::create_directory(dir.path("b.png"));  // a folder now stands where b.png goes
    fs::create_directory(dir.path("b.png/inside"));
    const std::vector<AtomicWriteBatch::Failure> failures = batch.commit();
    // Only b.png fails, reported by the id 2 passed to its add; a.png, added first, is still
    // committed.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].id, 2u);
    EXPECT_EQ(test::ReadFile(dir.path("a.png")), Bytes(4, 4));
    EXPECT_EQ(EntriesIn(dir.dir()), 2u);  // a.png and the folder, no temporary file
}

}  // namespace
}  // namespace gw::iconfile
