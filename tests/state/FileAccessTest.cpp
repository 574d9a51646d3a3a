// The one reader and writer of the program's files: only regular files are read, and a write
// replaces the file whole without touching anything else of the user's.

#include "state/FileAccess.h"
#include "support/FifoGuard.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <set>

#include <sys/stat.h>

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
