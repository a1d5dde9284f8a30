/*
 * Checks WriteFileAtomically and AtomicWriteBatch, which fill a temporary file beside the target
 * and rename it over the target. The tests cover whole-file replacement, the modes, owners and
 * links that are kept, the inputs refused with their error kinds, and a batch that writes at add
 * and replaces only at commit. TempHook installs LookAtTemp, which records each temporary into the
 * shared tempSeen. Under root, where permissions stop nothing, helpers fork and drop to user and
 * group 65534 so that permission checks still bite.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "core/atomic_replace.h"
#include "core/file_test_support.h"

namespace gw::core {
namespace {

namespace fs = std::filesystem;

// A batch removes the temporaries of writers that have ended, found by name:
// only names the writer makes may give a process id.
TEST(TemporaryName, NamesTheWriterAndNoOtherNameDoes) {
    // The form the cases trace is a leading dot, the file's name, .tmp, the writer's process id,
    // then two dash-separated numbers; dropping the dot, the name, the id or a trailing number
    // gives 0, so no user file passes for a temporary.
    EXPECT_EQ(TemporaryWriterOf(TemporaryNameFor("icon.png", 3)), static_cast<long>(::getpid()));
    EXPECT_EQ(TemporaryWriterOf(".icon.png.tmp42-7-0"), 42);
    for (const char* other : {"icon.png", ".icon.png", ".icon.png.tmp42", ".icon.png.tmp42-7", "icon.png.tmp42-7-0",
                              ".icon.png.tmp-7-0", ".tmp42-7-0"}) {
        EXPECT_EQ(TemporaryWriterOf(other), 0) << other;
    }
}

// Used after writes to show that no temporary file was left beside the target.
std::size_t EntriesIn(const std::string& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Runs `write` as the user nobody when the tests run as root (permissions do
// not stop root), else in this process. `message` receives what a failing
// child had to say.
bool AsAnotherUserIfRoot(const std::function<bool()>& write, std::string& message) {
    // Without root the write runs in this process, and message stays as write leaves it.
    if (::geteuid() != 0) return write();
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return false;
    // The child sets the group before the user, since after setuid it could no longer change its
    // group, and exits 2 if either fails; message, filled in the child's copy of memory, reaches
    // the parent only through the pipe.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        const bool ok = write();
        (void)!::write(pipeFds[1], message.data(), message.size());
        ::_exit(ok ? 0 : 1);
    }
    ::close(pipeFds[1]);
    // The parent closed its own write end first, so read returns 0 once the child exits and the
    // loop ends; only then is the child reaped.
    char buffer[512];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) message.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    // If fork failed, the pipe had no writer left and the read loop ended at once, so false comes
    // back here.
    if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
    // Exit 0 only when write returned true; 1 is a failed write, 2 a failed user switch.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What the test hook saw of a temporary file once its content was written.
struct TempSeen {
    // Reset by each TempHook; calls counts the temporaries written, and mode and anotherUserRead
    // describe the latest one.
    int calls = 0;
    mode_t mode = 0;
    bool anotherUserRead = false;
};
TempSeen tempSeen;

// True when the user nobody can open `file` for reading (checked only as
// root, which can become another user).
bool AnotherUserCanRead(const fs::path& file) {
    // Outside root this always answers false, so the anotherUserRead checks only have force as
    // root; the child's exit code says whether open succeeded.
    if (::geteuid() != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        ::_exit(::open(file.c_str(), O_RDONLY) >= 0 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void LookAtTemp(const fs::path& temp) {
    // Only the permission bits are kept; a failed stat leaves the previous mode in place.
    ++tempSeen.calls;
    struct stat st {};
    if (::stat(temp.c_str(), &st) == 0) tempSeen.mode = st.st_mode & 07777;
    tempSeen.anotherUserRead = AnotherUserCanRead(temp);
}

// Resets tempSeen before installing the hook so counts start at 0; the destructor removes the hook
// so later writes record nothing.
class TempHook {
public:
    TempHook() {
        tempSeen = {};
        SetTempWrittenHookForTesting(&LookAtTemp);
    }
    ~TempHook() { SetTempWrittenHookForTesting(nullptr); }
};

mode_t Umask() {
    // umask cannot be read without setting it, so 022 is set briefly and the old mask put back;
    // with a mask of 022, 0666 & ~mask gives 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    // 0 for a missing file, which no expected mode equals.
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(AtomicWrite, TheTemporaryFileIsPrivateUntilItHasItsFinalMode) {
    // The folder is open to all, so only the temporary file's own mode keeps others out.
    struct Case {
        const char* name;
        mode_t oldMode;  // 0: a new file
        mode_t expected;
    };
    // A new file gets 0666 less the umask and an existing one keeps its own mode, 0600 included,
    // yet each temporary must show no group or other bits.
    const Case cases[] = {
        {"new.ico", 0, static_cast<mode_t>(0666 & ~Umask())},
        {"private.ico", 0600, 0600},
        {"shared.ico", 0644, 0644},
        {"group.ico", 0640, 0640},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        // 0755 lets any user enter the folder, so only a file's own mode can keep others out.
        ASSERT_EQ(::chmod(dir.dir().c_str(), 0755), 0);
        const std::string path = dir.path(c.name);
        if (c.oldMode != 0) {
            test::WriteFile(path, Bytes(3, 3));
            ASSERT_EQ(::chmod(path.c_str(), c.oldMode), 0);
        }
        // Installed after the old file is set up, so only the atomic write is counted: one
        // temporary per call.
        TempHook hook;
        ASSERT_TRUE(WriteFileAtomically(path, Bytes(8, 1)).ok()) << c.name;
        EXPECT_EQ(tempSeen.calls, 1) << c.name;
        EXPECT_EQ(tempSeen.mode & 077, 0u) << c.name << ": mode " << std::oct << tempSeen.mode;
        EXPECT_FALSE(tempSeen.anotherUserRead) << c.name;
        EXPECT_EQ(ModeOf(path), c.expected) << c.name << ": mode " << std::oct << ModeOf(path);
        EXPECT_EQ(test::ReadFile(path), Bytes(8, 1));
    }
}

TEST(AtomicWriteBatch, TheTemporaryFilesArePrivateUntilTheyHaveTheirFinalMode) {
    test::TempDir dir;
    ASSERT_EQ(::chmod(dir.dir().c_str(), 0755), 0);
    test::WriteFile(dir.path("old.png"), Bytes(1, 1));
    ASSERT_EQ(::chmod(dir.path("old.png").c_str(), 0644), 0);
    TempHook hook;
    AtomicWriteBatch batch;
    // add writes its temporary at once, so the hook sees each one before commit; the second add
    // makes calls 2.
    ASSERT_TRUE(batch.add(dir.path("old.png"), Bytes(2, 2)).ok());
    EXPECT_EQ(tempSeen.mode & 077, 0u) << std::oct << tempSeen.mode;
    EXPECT_FALSE(tempSeen.anotherUserRead);
    ASSERT_TRUE(batch.add(dir.path("new.png"), Bytes(2, 2)).ok());
    EXPECT_EQ(tempSeen.calls, 2);
    EXPECT_EQ(tempSeen.mode & 077, 0u) << std::oct << tempSeen.mode;
    EXPECT_FALSE(tempSeen.anotherUserRead);
    EXPECT_TRUE(batch.commit().empty());
    EXPECT_EQ(ModeOf(dir.path("old.png")), 0644u);
    // The replaced file keeps 0644 and the new one gets the umask default.
    EXPECT_EQ(ModeOf(dir.path("new.png")), static_cast<mode_t>(0666 & ~Umask()));
}

TEST(AtomicWrite, CreatesAndReplacesWholeFiles) {
    test::TempDir dir;
    const std::string path = dir.path("a.ico");
    ASSERT_TRUE(WriteFileAtomically(path, Bytes(100, 1)).ok());
    EXPECT_EQ(test::ReadFile(path), Bytes(100, 1));
    ASSERT_TRUE(WriteFileAtomically(path, Bytes(3, 2)).ok());
    EXPECT_EQ(test::ReadFile(path), Bytes(3, 2));  // no stale tail of the longer file
    EXPECT_EQ(EntriesIn(dir.dir()), 1u);           // no temporary file left
}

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

TEST(AtomicWrite, ReplacesTheFileBehindASymbolicLink) {
    test::TempDir dir;
    test::WriteFile(dir.path("real.ico"), Bytes(1, 0));
    fs::create_symlink("real.ico", dir.path("link.ico"));
    ASSERT_TRUE(WriteFileAtomically(dir.path("link.ico"), Bytes(5, 9)).ok());
    EXPECT_TRUE(fs::is_symlink(dir.path("link.ico")));
    EXPECT_EQ(test::ReadFile(dir.path("real.ico")), Bytes(5, 9));
}

TEST(AtomicWrite, FollowsAWholeChainOfLinksAndKeepsEveryLink) {
    test::TempDir dir;
    fs::create_directory(dir.path("sub"));
    test::WriteFile(dir.path("sub/real.ico"), Bytes(1, 0));
    fs::create_symlink("sub/real.ico", dir.path("middle.ico"));
    // Each relative link is resolved against the folder of the link that holds it: middle.ico
    // names sub/real.ico relative to the temporary folder.
    fs::create_symlink(dir.path("middle.ico"), dir.path("top.ico"));  // absolute, then relative
    ASSERT_TRUE(WriteFileAtomically(dir.path("top.ico"), Bytes(4, 3)).ok());
    EXPECT_TRUE(fs::is_symlink(dir.path("top.ico")));
    EXPECT_TRUE(fs::is_symlink(dir.path("middle.ico")));
    EXPECT_EQ(test::ReadFile(dir.path("sub/real.ico")), Bytes(4, 3));
}

TEST(AtomicWrite, ADanglingLinkCreatesTheFileItNames) {
    test::TempDir dir;
    fs::create_symlink("new.ico", dir.path("link.ico"));
    // The link's target does not exist yet; the write creates it and leaves the link in place.
    ASSERT_TRUE(WriteFileAtomically(dir.path("link.ico"), Bytes(2, 1)).ok());
    EXPECT_TRUE(fs::is_symlink(dir.path("link.ico")));
    EXPECT_EQ(test::ReadFile(dir.path("new.ico")), Bytes(2, 1));
}

TEST(AtomicWrite, RefusesLinkLoopsAndAnythingButARegularFile) {
    test::TempDir dir;
    fs::create_symlink("b.ico", dir.path("a.ico"));
    fs::create_symlink("a.ico", dir.path("b.ico"));
    // a.ico and b.ico point at each other, so following them never ends and the write must refuse.
    const Status loop = WriteFileAtomically(dir.path("a.ico"), Bytes(1, 0));
    ASSERT_FALSE(loop.ok());
    EXPECT_NE(loop.error().message().find("symbolic links"), std::string::npos) << loop.error().message();

    ASSERT_EQ(::mkfifo(dir.path("pipe.ico").c_str(), 0600), 0);
    fs::create_symlink("pipe.ico", dir.path("to-pipe.ico"));
    // The FIFO is refused whether named directly or through a link, and neither one is replaced
    // afterwards.
    for (const char* name : {"pipe.ico", "to-pipe.ico"}) {
        const Status s = WriteFileAtomically(dir.path(name), Bytes(1, 0));
        ASSERT_FALSE(s.ok()) << name;
        EXPECT_NE(s.error().message().find("not a regular file"), std::string::npos) << s.error().message();
        EXPECT_EQ(s.error().kind, ErrorKind::NotAFile);
    }
    EXPECT_TRUE(fs::is_fifo(dir.path("pipe.ico")));
    EXPECT_TRUE(fs::is_symlink(dir.path("to-pipe.ico")));
    // A link to a character device is refused too.
    fs::create_symlink("/dev/null", dir.path("null.ico"));
    EXPECT_FALSE(WriteFileAtomically(dir.path("null.ico"), Bytes(1, 0)).ok());
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(AtomicWrite, KeepsOwnerAndGroupWherePermitted) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    test::TempDir dir;
    const std::string path = dir.path("theirs.ico");
    test::WriteFile(path, Bytes(1, 0));
    // Ids with no matching user; only root can hand the file to them.
    ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(path, Bytes(2, 0)).ok());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicWrite, DropsSetIdBitsWhenTheOwnerChanges) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to write as another user";
    test::TempDir dir;
    // 0777 lets the user nobody create a temporary in the folder.
    ASSERT_EQ(::chmod(dir.dir().c_str(), 0777), 0);
    const std::string path = dir.path("tool.ico");
    test::WriteFile(path, Bytes(1, 0));
    ASSERT_EQ(::chmod(path.c_str(), 06755), 0);  // owned by root, set-user-id and set-group-id
    // Another user replaces it: the new file is theirs and must not carry root's set-id bits.
    std::string message;
    ASSERT_TRUE(AsAnotherUserIfRoot([&] { return WriteFileAtomically(path, Bytes(2, 0)).ok(); }, message)) << message;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The replacement belongs to its writer, nobody, and keeps the 0755 permissions without the
    // 04000 and 02000 bits.
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_mode & 07000, 0u);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
}

TEST(AtomicWrite, AReadOnlyFolderLeavesTheOldFileAndSaysWhy) {
    test::TempDir dir;
    const std::string path = dir.path("keep.ico");
    test::WriteFile(path, Bytes(7, 7));
    // 0555 lets no one but root create a temporary here; as root the write runs as nobody, because
    // root ignores folder permissions.
    ASSERT_EQ(::chmod(dir.dir().c_str(), 0555), 0);
    std::string message;
    const bool written = AsAnotherUserIfRoot([&] {
        const Status s = WriteFileAtomically(path, Bytes(1, 1));
        // The error kind is folded into the text so it can cross the pipe from a child process.
        if (!s.ok()) message = (s.error().kind == ErrorKind::NoPermission ? "[no permission] " : "") + s.error().message();
        return s.ok();
    }, message);
    ::chmod(dir.dir().c_str(), 0755);
    ASSERT_FALSE(written);
    EXPECT_NE(message.find("the folder must be writable"), std::string::npos) << message;
    EXPECT_EQ(message.rfind("[no permission] ", 0), 0u) << message;
    EXPECT_EQ(test::ReadFile(path), Bytes(7, 7));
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
    // A soft limit of 16 bytes, far below the 4096 bytes written.
    small.rlim_cur = 16;
    // With SIGXFSZ ignored, an oversized write fails with an error instead of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Status s = WriteFileAtomically(path, Bytes(4096, 1));
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The limit and the handler are both back before any assert can return early.
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.error().message().find("cannot write"), std::string::npos) << s.error().message();
    EXPECT_EQ(s.error().kind, ErrorKind::NoSpace) << "a file too large for the limit, as for a full disk";
    EXPECT_EQ(test::ReadFile(path), Bytes(7, 7));
    EXPECT_EQ(EntriesIn(dir.dir()), 1u);
}

TEST(AtomicWrite, RefusesFoldersAndMissingFolders) {
    test::TempDir dir;
    const Status folder = WriteFileAtomically(dir.dir(), Bytes(1, 0));
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error().kind, ErrorKind::NotAFile);
    const Status missing = WriteFileAtomically(dir.path("no/such/dir/x.ico"), Bytes(1, 0));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, ErrorKind::NotFound);
    // A folder carrying a file extension is refused the same way and stays a folder.
    fs::create_directory(dir.path("sub.ico"));
    const Status sub = WriteFileAtomically(dir.path("sub.ico"), Bytes(1, 0));
    ASSERT_FALSE(sub.ok());
    EXPECT_EQ(sub.error().kind, ErrorKind::NotAFile);
    EXPECT_TRUE(fs::is_directory(dir.path("sub.ico")));
}

}  // namespace
}  // namespace gw::core

namespace gw::core {
namespace {

TEST(AtomicWriteBatch, ReplacesEveryFileAtCommitAndLeavesNoTemporaryFile) {
    test::TempDir dir;
    test::WriteFile(dir.path("old.ico"), Bytes(5, 5));
    AtomicWriteBatch batch;
    // The third argument is an id that failures report; a failed add, like the missing folder
    // below, does not spoil the entries already added.
    ASSERT_TRUE(batch.add(dir.path("old.ico"), Bytes(2, 1), 7).ok());
    ASSERT_TRUE(batch.add(dir.path("new.ico"), Bytes(3, 2), 8).ok());
    const Status missingFolder = batch.add(dir.path("none/x.ico"), Bytes(1, 1), 9);
    EXPECT_FALSE(missingFolder.ok());
    EXPECT_EQ(test::ReadFile(dir.path("old.ico")), Bytes(5, 5));  // nothing replaced before the commit
    EXPECT_FALSE(fs::exists(dir.path("new.ico")));
    EXPECT_TRUE(batch.commit().empty());
    EXPECT_EQ(test::ReadFile(dir.path("old.ico")), Bytes(2, 1));
    EXPECT_EQ(test::ReadFile(dir.path("new.ico")), Bytes(3, 2));
    EXPECT_EQ(EntriesIn(dir.dir()), 2u);
}

TEST(AtomicWriteBatch, FilesNotCommittedLeaveNothing) {
    test::TempDir dir;
    {
        // Destroyed without a commit, so its temporary must be removed.
        AtomicWriteBatch batch;
        ASSERT_TRUE(batch.add(dir.path("a.png"), Bytes(4, 4)).ok());
    }
    EXPECT_EQ(EntriesIn(dir.dir()), 0u);
}

TEST(AtomicWriteBatch, AFailedRenameIsReportedForItsFile) {
    test::TempDir dir;
    AtomicWriteBatch batch;
    ASSERT_TRUE(batch.add(dir.path("a.png"), Bytes(4, 4), 1).ok());
    ASSERT_TRUE(batch.add(dir.path("b.png"), Bytes(4, 4), 2).ok());
    fs::create_directory(dir.path("b.png"));  // a folder now stands where b.png goes
    fs::create_directory(dir.path("b.png/inside"));
    // The failed rename is reported by its id alone; a.png is still replaced and b.png's temporary
    // is not left behind.
    const std::vector<AtomicWriteBatch::Failure> failures = batch.commit();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].id, 2u);
    EXPECT_EQ(test::ReadFile(dir.path("a.png")), Bytes(4, 4));
    EXPECT_EQ(EntriesIn(dir.dir()), 2u);  // a.png and the folder, no temporary file
}

}  // namespace
}  // namespace gw::core
