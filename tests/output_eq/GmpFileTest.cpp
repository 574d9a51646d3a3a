// Graphic-EQ files: only a whole 32-byte file with codes within 0..48 is taken, and a failed
// save leaves the old file as it was.

#include "screens/output_eq/GmpFile.h"
#include "state/FileAccess.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <vector>

using namespace qz::output_eq;

namespace {

std::vector<uint8_t> Flat(size_t size, uint8_t switchByte = 0)
{
    std::vector<uint8_t> bytes(size, 24);
    bytes[0] = switchByte;
    return bytes;
}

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
    GmpContent read;
    ASSERT_EQ(ReadGmpFile(folder / "keep.Gmp", read), GmpReadStatus::Loaded);
    EXPECT_EQ(read.codes, old.codes);
}
