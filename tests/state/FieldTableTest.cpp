#include "state/SetupRecord.h"
#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string_view>
#include <vector>

namespace qz {
namespace {

struct TableCase {
    const char* label;
    std::span<const FieldInfo> fields;
    int recordSize;
    int firstAddress;
};

const TableCase kTables[] = {
    {"state16", kStateFields16, 1792, 256},
    {"state28", kStateFields28, 3104, 256},
    {"old state28", kOldStateFields28, 3056, 256},
    {"setup16", kSetupFields16, 256, 0},
    {"setup28", kSetupFields28, 256, 0},
};

const FieldInfo& Field(std::span<const FieldInfo> fields, std::string_view name)
{
    for (const FieldInfo& f : fields)
        if (name == f.name)
            return f;
    throw std::invalid_argument(std::string(name));
}

TEST(FieldTable, EachTableIsContiguousAndCoversItsRecordExactly)
{
    for (const TableCase& t : kTables) {
        SCOPED_TRACE(t.label);
        int next = 0;
        std::set<std::string_view> names;
        for (const FieldInfo& f : t.fields) {
            EXPECT_EQ(f.recordOffset, next) << f.name;
            EXPECT_EQ(f.deviceAddress, t.firstAddress + f.recordOffset) << f.name;
            EXPECT_TRUE(names.insert(f.name).second) << "duplicate " << f.name;
            next += f.Size();
        }
        EXPECT_EQ(next, t.recordSize);
    }
}

// Every record byte goes to exactly one device address, and together they fill the block.
TEST(FieldTable, RecordOffsetToDeviceAddressIsABijectionOntoTheBlock)
{
    for (const TableCase& t : kTables) {
        SCOPED_TRACE(t.label);
        std::vector<int> offsetHits(static_cast<std::size_t>(t.recordSize), 0);
        std::vector<int> addressHits(static_cast<std::size_t>(t.recordSize), 0);
        for (const FieldInfo& f : t.fields) {
            const int rows = f.dimA == 0 ? 1 : f.dimA;
            const int cols = f.dimB == 0 ? 1 : f.dimB;
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < cols; ++j) {
                    const int off = f.RecordOffsetOf(i, j);
                    const int addr = f.DeviceAddressOf(i, j) - t.firstAddress;
                    ASSERT_GE(off, f.recordOffset);
                    ASSERT_LT(off, f.recordOffset + f.Size());
                    ASSERT_GE(addr, f.recordOffset);
                    ASSERT_LT(addr, f.recordOffset + f.Size());
                    ++offsetHits[static_cast<std::size_t>(off)];
                    ++addressHits[static_cast<std::size_t>(addr)];
                }
        }
        for (int k = 0; k < t.recordSize; ++k) {
            ASSERT_EQ(offsetHits[static_cast<std::size_t>(k)], 1) << "offset " << k;
            ASSERT_EQ(addressHits[static_cast<std::size_t>(k)], 1) << "address " << k;
        }
    }
}

TEST(FieldTable, WorkedExamplesOfTheMap)
{
    struct Case {
        std::span<const FieldInfo> fields;
        const char* name;
        int i, j;
        int offset, address;
    };
    const Case cases[] = {
        {kStateFields16, "InName", 0, 0, 0, 256},
        {kStateFields16, "InName", 1, 0, 1, 264},
        {kStateFields16, "InName", 0, 1, 16, 257},
        {kStateFields16, "InName", 15, 7, 127, 383},
        {kStateFields16, "EfxSend", 2, 5, 835, 1106},
        {kStateFields16, "InMuteMask", 1, 0, 151, 407},
        {kStateFields16, "ReservedTail16", 81, 0, 1791, 2047},
        {kStateFields28, "AuxSend", 5, 31, 1964, 2220},
        {kStateFields28, "Efx1EqGain", 1, 0, 2811, 3070},
        {kStateFields28, "ReservedJ28", 3, 0, 3103, 3359},
        {kStateFields28, "ReservedF28", 5, 0, 3054, 3310},
        {kOldStateFields28, "OldReservedTail28", 0, 0, 3055, 3311},
        {kSetupFields16, "UsbInMask", 0, 1, 211, 210},
        {kSetupFields16, "UsbInMask", 1, 0, 210, 211},
        {kSetupFields28, "UsbInMask", 0, 3, 215, 212},
        {kSetupFields28, "UsbInMask", 1, 0, 210, 213},
        {kSetupFields28, "PresetNumber", 0, 0, 222, 222},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << "[" << c.i << "][" << c.j << "]");
        const FieldInfo& f = Field(c.fields, c.name);
        EXPECT_EQ(f.RecordOffsetOf(c.i, c.j), c.offset);
        EXPECT_EQ(f.DeviceAddressOf(c.i, c.j), c.address);
    }
}

// The named accessors reach the bytes the table names.
TEST(FieldTable, AccessorsWriteTheTablesRecordBytes)
{
    StateRecord16 r16{};
    r16.EfxSend(2, 5) = 0xA5;
    r16.MainMaster = 0x5A;
    EXPECT_EQ(RecordBytes(r16)[835], 0xA5);
    EXPECT_EQ(RecordBytes(r16)[Field(kStateFields16, "MainMaster").recordOffset], 0x5A);

    StateRecord28 r28{};
    r28.AuxSend(5, 31) = 0x77;
    r28.RevDecayIdx[1] = 0x66;
    EXPECT_EQ(RecordBytes(r28)[1964], 0x77);
    EXPECT_EQ(RecordBytes(r28)[Field(kStateFields28, "RevDecayIdx").recordOffset + 1], 0x66);
}

// The two families share the order of their common fields.
TEST(FieldTable, CommonFieldsComeInTheSameOrderInBothFamilies)
{
    std::vector<std::string_view> common16, common28;
    for (const FieldInfo& f : kStateFields16)
        for (const FieldInfo& g : kStateFields28)
            if (std::string_view(f.name) == g.name)
                common16.push_back(f.name);
    for (const FieldInfo& g : kStateFields28)
        for (const FieldInfo& f : kStateFields16)
            if (std::string_view(f.name) == g.name)
                common28.push_back(g.name);
    EXPECT_EQ(common16, common28);
    EXPECT_EQ(common16.size(), kStateFields16.size() - 1);  // all but ReservedTail16
}

}  // namespace
}  // namespace qz
