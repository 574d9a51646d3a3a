/*
 * Checks that a strip order is taken from its file only when it is whole and valid, and that
 * reading leaves the disk as it was. FileBytes builds the file form of a list, ParseStripOrder or
 * ReadStripOrderFile turns bytes into an order, and Values flattens that for comparison. What is
 * rejected has to come back as the complete identity order, not as a partly used one.
 */
#include "screens/strips/StripOrderFile.h"
#include "support/FifoGuard.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <vector>

using namespace qz::strips;

namespace {

// Each value takes two bytes, low byte first, so 30 becomes 1E 00 and -2 becomes FE FF.
std::vector<uint8_t> FileBytes(const std::vector<int>& values)
{
    std::vector<uint8_t> bytes;
    for (int v : values) {
        bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    }
    return bytes;
}

std::vector<int> Values(const StripOrder& order)
{
    std::vector<int> values(order.input.begin(), order.input.end());
    values.insert(values.end(), order.efx.begin(), order.efx.end());
    return values;
}

std::vector<int> IdentityValues() { return Values(IdentityStripOrder()); }

// Input channels move as whole pairs with the even one first, while effects swap singly.
std::vector<int> ValidReordered()
{
    std::vector<int> v = IdentityValues();
    std::swap(v[0], v[2]); // 2, 3, 0, 1, ...
    std::swap(v[1], v[3]);
    std::swap(v[30], v[37]);
    return v;
}

TEST(StripOrderFile, OnlyValidOrdersAreUsed)
{
    struct Case {
        const char* name;
        std::vector<int> values;
        bool used;
    };
    std::vector<int> odd = ValidReordered();
    std::swap(odd[0], odd[1]); // odd channel first
    std::vector<int> split = IdentityValues();
    std::swap(split[1], split[2]); // pair 0 torn apart
    std::vector<int> repeated = ValidReordered();
    repeated[35] = repeated[36];
    std::vector<int> outOfRange = ValidReordered();
    // 30 and 31 still form an even-first pair, so only their range can get the order refused; -2
    // and -1 below do the same for the sign.
    outOfRange[28] = 30;
    outOfRange[29] = 31;
    std::vector<int> negative = ValidReordered();
    negative[0] = -2;
    negative[1] = -1;
    const Case cases[] = {
        {"valid", ValidReordered(), true},      {"odd first", odd, false},
        {"pair split", split, false},           {"effect repeated", repeated, false},
        {"out of range", outOfRange, false},    {"negative", negative, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StripOrder order = ParseStripOrder(FileBytes(c.values));
        EXPECT_EQ(Values(order), c.used ? c.values : IdentityValues());
    }
    // One byte short leaves the last value incomplete, and the whole order falls back.
    auto shortBytes = FileBytes(ValidReordered());
    shortBytes.pop_back();
    EXPECT_EQ(Values(ParseStripOrder(shortBytes)), IdentityValues());
    EXPECT_EQ(Values(ParseStripOrder({})), IdentityValues());
}

TEST(StripOrderFile, ReadingNeverCreatesOrChangesTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path folder = dir.path().toStdString();
    const auto path = folder / kStripOrderFileName;

    EXPECT_EQ(Values(ReadStripOrderFile(folder)), IdentityValues());
    EXPECT_FALSE(std::filesystem::exists(path));

    const auto bytes = FileBytes(ValidReordered());
    {
        // The inner scope closes the stream, so the bytes are written out before the write time is
        // taken.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const auto before = std::filesystem::last_write_time(path);
    EXPECT_EQ(Values(ReadStripOrderFile(folder)), ValidReordered());
    EXPECT_EQ(std::filesystem::file_size(path), bytes.size());
    EXPECT_EQ(std::filesystem::last_write_time(path), before);

    std::filesystem::resize_file(path, 10);
    EXPECT_EQ(Values(ReadStripOrderFile(folder)), IdentityValues());
    EXPECT_EQ(std::filesystem::file_size(path), 10u);

    // A FIFO by that name is a file that cannot be read: nothing waits for a writer.
    std::filesystem::remove(path);
    qz::test::FifoGuard fifo(path);
    // Without a FIFO the path would be missing, which also gives the identity order and would make
    // the next check meaningless.
    ASSERT_TRUE(fifo.Made());
    EXPECT_EQ(Values(ReadStripOrderFile(folder)), IdentityValues());
    EXPECT_FALSE(fifo.Released());
    EXPECT_TRUE(fifo.StillAFifo());
}

} // namespace
