// Graphic-EQ files: only a whole 32-byte file with codes within 0..48 is taken, and a failed
// save leaves the old file as it was.

#include "screens/output_eq/GmpFile.h"
#include "state/FileAccess.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>
#include <filesystem>
#include <vector>

#include <sys/resource.h>

using namespace qz::output_eq;

namespace {

std::vector<uint8_t> Flat(size_t size, uint8_t switchByte = 0)
{
    std::vector<uint8_t> bytes(size, 24);
    bytes[0] = switchByte;
    return bytes;
}

// While it lives, a file this process writes cannot grow beyond a few bytes: a write fails
// half-way, as on a full disk, whoever runs the test (a folder's permissions do not stop root).
class SmallFileLimit {
public:
    SmallFileLimit()
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        // A write beyond the limit then fails with an error instead of ending the process.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = kLimit;
        ok_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~SmallFileLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    SmallFileLimit(const SmallFileLimit&) = delete;
    SmallFileLimit& operator=(const SmallFileLimit&) = delete;
    bool Ok() const { return ok_; }

    static constexpr rlim_t kLimit = 16;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool ok_ = false;
};

} // namespace

TEST(GmpFile, OnlyAWholeFileOfValidCodesIsTaken)
{
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    std::vector<uint8_t> high = Flat(32);
    high[31] = 49;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        GmpReadStatus status;
    } cases[] = {
        {"nine.Gmp", Flat(9), GmpReadStatus::BadFormat},
        {"short.Gmp", Flat(31), GmpReadStatus::BadFormat},
        {"long.Gmp", Flat(33), GmpReadStatus::BadFormat},
        {"high.Gmp", high, GmpReadStatus::BadFormat},
        {"good.Gmp", Flat(32, 3), GmpReadStatus::Loaded},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(qz::WriteFileReplacing(folder / c.name, c.bytes));
        GmpContent content;
        content.switchByte = 77;
        EXPECT_EQ(ReadGmpFile(folder / c.name, content), c.status) << c.name;
        if (c.status != GmpReadStatus::Loaded) {
            EXPECT_EQ(content.switchByte, 77) << c.name;
        }
    }
    GmpContent content;
    EXPECT_EQ(ReadGmpFile(folder / "none.Gmp", content), GmpReadStatus::Missing);
}

TEST(GmpFile, SwitchByteReadings)
{
    // Byte 2: on for the main editor (bit 0 clear), off for the aux one.
    EXPECT_FALSE(GmpMainOff(2));
    EXPECT_TRUE(GmpAuxOff(2));
    EXPECT_TRUE(GmpMainOff(3));
    EXPECT_TRUE(GmpMainOff(1));
    EXPECT_FALSE(GmpAuxOff(0));
}

TEST(GmpFile, AFailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    GmpContent old;
    old.codes.fill(10);
    ASSERT_TRUE(WriteGmpFile(folder / "keep.Gmp", old));
    // A name that is a folder cannot be replaced, nor a file in a folder that does not exist.
    std::filesystem::create_directory(folder / "folder.Gmp");
    EXPECT_FALSE(WriteGmpFile(folder / "folder.Gmp", GmpContent{}));
    EXPECT_FALSE(WriteGmpFile(folder / "missing" / "x.Gmp", GmpContent{}));
    // A save over the kept file itself that fails half-way through its bytes.
    bool saved = true;
    {
        SmallFileLimit limit;
        ASSERT_TRUE(limit.Ok());
        static_assert(SmallFileLimit::kLimit < kGmpFileSize);
        saved = WriteGmpFile(folder / "keep.Gmp", GmpContent{});
    }
    EXPECT_FALSE(saved);
    GmpContent read;
    ASSERT_EQ(ReadGmpFile(folder / "keep.Gmp", read), GmpReadStatus::Loaded);
    EXPECT_EQ(read.codes, old.codes);
    EXPECT_EQ(std::filesystem::file_size(folder / "keep.Gmp"), kGmpFileSize);
}
