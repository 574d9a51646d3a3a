// The one reader and writer of the program's files: only regular files are read, and a write
// replaces the file whole without touching anything else of the user's.

#include "state/FileAccess.h"
#include "support/FifoGuard.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

#include <grp.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qz::test {
namespace {

namespace fs = std::filesystem;

const std::vector<uint8_t> kOld{'o', 'l', 'd', ' ', 'l', 'i', 's', 't'};
const std::vector<uint8_t> kNew{'n', 'e', 'w'};

mode_t ModeOf(const fs::path& file)
{
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
}

std::set<std::string> NamesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& item : fs::directory_iterator(folder))
        names.insert(item.path().filename().string());
    return names;
}

TEST(FileAccessRead, OnlyARegularFileIsReadAndNothingWaits)
{
    TempFolder dir;
    WriteBytes(dir / "plain.lst", kOld);
    fs::create_symlink("plain.lst", dir / "link.lst");
    fs::create_directory(dir / "folder.lst");
    fs::create_symlink("/dev/zero", dir / "device.lst");
    FifoGuard fifo(dir / "fifo.lst");
    ASSERT_TRUE(fifo.Made());

    const struct {
        const char* name;
        FileReadStatus status;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"plain.lst", FileReadStatus::Ok, kOld},
        {"link.lst", FileReadStatus::Ok, kOld},
        {"fifo.lst", FileReadStatus::Failed, {}},
        {"folder.lst", FileReadStatus::Failed, {}},
        {"device.lst", FileReadStatus::Failed, {}},
        {"none.lst", FileReadStatus::Missing, {}},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes{1, 2, 3};
        EXPECT_EQ(ReadFileBytes(dir / c.name, bytes, 64), c.status) << c.name;
        EXPECT_EQ(bytes, c.bytes) << c.name;
    }
    EXPECT_FALSE(fifo.Released());
    EXPECT_TRUE(fifo.StillAFifo());
}

TEST(FileAccessRead, AtMostTheAskedBytesAreRead)
{
    TempFolder dir;
    WriteBytes(dir / "long.lst", std::vector<uint8_t>(10000, 7));
    std::vector<uint8_t> bytes;
    ASSERT_EQ(ReadFileBytes(dir / "long.lst", bytes, 5000), FileReadStatus::Ok);
    EXPECT_EQ(bytes, std::vector<uint8_t>(5000, 7));
}

TEST(FileAccessWrite, AUsersOwnTempFileIsKeptAndNoTempIsLeft)
{
    TempFolder dir;
    WriteBytes(dir / "StartPrj.lst", kOld);
    WriteBytes(dir / "StartPrj.lst.tmp", {'m', 'i', 'n', 'e'});

    ASSERT_TRUE(WriteFileReplacing(dir / "StartPrj.lst", kNew));

    EXPECT_EQ(ReadBytes(dir / "StartPrj.lst"), kNew);
    EXPECT_EQ(ReadBytes(dir / "StartPrj.lst.tmp"), (std::vector<uint8_t>{'m', 'i', 'n', 'e'}));
    EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"StartPrj.lst", "StartPrj.lst.tmp"}));
}

// The names of the files made in the folder while `save` runs.
std::vector<std::string> MadeDuring(const fs::path& folder, const std::function<void()>& save)
{
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(watch, 0);
    EXPECT_GE(::inotify_add_watch(watch, folder.c_str(), IN_CREATE), 0);
    save();
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0)
                names.emplace_back(event->name);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    return names;
}

// A hidden file of the user's under the very name a save gives its temporary file survives the
// next save that would choose that name first: the temporary file is made only under a name that
// no file has. Both saves try the same names in the same order.
TEST(FileAccessWrite, AUsersFileNamedLikeTheTemporaryFileSurvivesASave)
{
    TempFolder dir;
    const fs::path file = dir / "StartPrj.lst";
    WriteBytes(file, kOld);
    const auto sameNames = [] { return [n = 0]() mutable { return std::string(8, static_cast<char>('a' + n++)); }; };
    const std::vector<uint8_t> mine{'m', 'i', 'n', 'e'};

    const std::vector<std::string> made =
        MadeDuring(dir.path(), [&] { EXPECT_TRUE(WriteFileReplacing(file, kNew, sameNames())); });
    ASSERT_EQ(made.size(), 1u) << "the temporary file";
    WriteBytes(dir / made[0], mine);

    ASSERT_TRUE(WriteFileReplacing(file, kOld, sameNames()));
    EXPECT_EQ(ReadBytes(dir / made[0]), mine);
    EXPECT_EQ(ReadBytes(file), kOld);
    EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"StartPrj.lst", made[0]}));
}

TEST(FileAccessWrite, ASymbolicLinkStaysAndItsTargetIsWritten)
{
    TempFolder dir;
    fs::create_directory(dir / "shared");
    WriteBytes(dir / "shared" / "list.lst", kOld);
    fs::create_symlink(fs::path("shared") / "list.lst", dir / "link.lst");
    fs::create_symlink("link.lst", dir / "chain.lst");
    fs::create_symlink(fs::path("shared") / "later.lst", dir / "dangling.lst");

    for (const char* name : {"link.lst", "chain.lst"}) {
        ASSERT_TRUE(WriteFileReplacing(dir / name, kNew)) << name;
        EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
        EXPECT_EQ(ReadBytes(dir / "shared" / "list.lst"), kNew) << name;
        WriteBytes(dir / "shared" / "list.lst", kOld);
    }
    EXPECT_EQ(fs::read_symlink(dir / "chain.lst"), fs::path("link.lst"));
    // A link to a file not yet there: the file is made where the link points.
    ASSERT_TRUE(WriteFileReplacing(dir / "dangling.lst", kNew));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.lst"));
    EXPECT_EQ(ReadBytes(dir / "shared" / "later.lst"), kNew);
    EXPECT_EQ(NamesIn(dir / "shared"), (std::set<std::string>{"list.lst", "later.lst"}));
}

// Read-only is what the mode bits say, so the case holds for the superuser too, whom the
// system would let write anything.
TEST(FileAccessWrite, AReadOnlyFileIsNotReplaced)
{
    TempFolder dir;
    const fs::path file = dir / "locked.lst";
    WriteBytes(file, kOld);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);

    EXPECT_FALSE(WriteFileReplacing(file, kNew));

    EXPECT_EQ(ModeOf(file), 0444u);
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(ReadBytes(file), kOld);
    EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"locked.lst"});
}

// An ordinary user: nobody (65534) when the tests run as the superuser, else the test's own user.
constexpr uid_t kNobody = 65534;
constexpr int kCouldNotSwitch = 2;

// Runs the write in a child process as the ordinary user; its result, or nothing when the child
// could not become that user.
std::optional<bool> WriteAsOrdinaryUser(const fs::path& file)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(kCouldNotSwitch);
        ::_exit(WriteFileReplacing(file, kNew) ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == kCouldNotSwitch)
        return std::nullopt;
    return WEXITSTATUS(status) == 1;
}

// For an ordinary user the system decides from the mode bits and the owner: a file is replaced
// when the user may write it, whether or not the user may read it, and only then, even in a
// folder of the user's own where the rename would go through.
TEST(FileAccessWrite, AnOrdinaryUserReplacesOnlyAFileTheUserMayWrite)
{
    const bool superuser = ::geteuid() == 0;
    TempFolder dir;
    if (superuser) {
        ASSERT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
    }
    const struct {
        const char* name;
        mode_t mode;
        bool usersOwn;  // else the superuser's
        bool replaced;
    } cases[] = {
        {"own.lst", 0644, true, true},
        {"own-read-only.lst", 0444, true, false},
        {"own-write-only.lst", 0222, true, true},
        {"others.lst", 0644, false, false},
        {"others-shared.lst", 0666, false, true},
        {"others-private.lst", 0600, false, false},
    };
    int skipped = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.usersOwn && !superuser) {
            ++skipped;  // another user's file takes the superuser to make
            continue;
        }
        const fs::path file = dir / c.name;
        WriteBytes(file, kOld);
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        if (superuser && c.usersOwn) {
            ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
        }

        const std::optional<bool> written = WriteAsOrdinaryUser(file);
        if (!written) {
            GTEST_SKIP() << "this machine does not let the tests run as user " << kNobody;
        }

        EXPECT_EQ(*written, c.replaced);
        EXPECT_EQ(ReadBytes(file), c.replaced ? kNew : kOld);
        EXPECT_EQ(ModeOf(file), c.mode);
    }
    EXPECT_EQ(NamesIn(dir.path()).size(), std::size(cases) - static_cast<std::size_t>(skipped)) << "no temporary file left";
    if (skipped > 0) {
        GTEST_SKIP() << "another user's files take the superuser to make";
    }
}

TEST(FileAccessWrite, TheOldPermissionsAreKeptAndANewFileFollowsTheUmask)
{
    TempFolder dir;
    for (const mode_t mode : {0600u, 0604u, 0640u, 0664u}) {
        const fs::path file = dir / ("mode" + std::to_string(mode) + ".lst");
        WriteBytes(file, kOld);
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ASSERT_TRUE(WriteFileReplacing(file, kNew)) << mode;
        EXPECT_EQ(ModeOf(file), mode);
        EXPECT_EQ(ReadBytes(file), kNew);
    }
    const mode_t mask = ::umask(027);
    const bool written = WriteFileReplacing(dir / "fresh.lst", kNew);
    ::umask(mask);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(dir / "fresh.lst"), 0640u);
}

TEST(FileAccessWrite, WhatIsNoRegularFileIsLeftAsItIs)
{
    TempFolder dir;
    fs::create_directory(dir / "folder.lst");
    FifoGuard fifo(dir / "fifo.lst");
    ASSERT_TRUE(fifo.Made());

    EXPECT_FALSE(WriteFileReplacing(dir / "folder.lst", kNew));
    EXPECT_FALSE(WriteFileReplacing(dir / "fifo.lst", kNew));
    EXPECT_FALSE(WriteFileReplacing(dir / "no-such-folder" / "x.lst", kNew));

    EXPECT_TRUE(fs::is_empty(dir / "folder.lst"));
    EXPECT_TRUE(fifo.StillAFifo());
    EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"folder.lst", "fifo.lst"}));
}

TEST(FileAccessCreate, AMissingFileIsCreatedEmptyAndNothingElseIsOpened)
{
    TempFolder dir;
    fs::create_directory(dir / "folder.lst");
    FifoGuard fifo(dir / "fifo.lst");
    ASSERT_TRUE(fifo.Made());
    fs::create_symlink("made.lst", dir / "link.lst");

    EXPECT_TRUE(EnsureFileExists(dir / "new.lst"));
    EXPECT_TRUE(EnsureFileExists(dir / "link.lst"));
    EXPECT_FALSE(EnsureFileExists(dir / "folder.lst"));
    EXPECT_FALSE(EnsureFileExists(dir / "fifo.lst"));

    EXPECT_EQ(fs::file_size(dir / "new.lst"), 0u);
    EXPECT_TRUE(fs::is_symlink(dir / "link.lst"));
    EXPECT_EQ(fs::file_size(dir / "made.lst"), 0u);
    EXPECT_FALSE(fifo.Released());
}

}  // namespace
}  // namespace qz::test
