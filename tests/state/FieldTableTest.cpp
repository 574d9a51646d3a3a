/*
 * Checks the tables that map each field of a state or setup record to its place in the record and
 * to its address in the device. Both sides give a field the same block of bytes, but a
 * two-dimensional field is ordered differently inside it: the first index runs fastest in the
 * record, the second in the device. The tests first prove that the tables have no gaps or
 * overlaps, then that the element formulas reach each byte once, and then pin single values. The
 * last ones tie the record structures and the two families to the tables.
 */
#include "state/SetupRecord.h"
#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace qz {
namespace {

// The size is that of the whole record in bytes, and the first address is where the record's block
// starts in the device.
struct TableCase {
    const char* label;
    std::span<const FieldInfo> fields;
    int recordSize;
    int firstAddress;
};

// State blocks start at device address 256 and setup blocks at 0. The old state28 record is 48
// bytes shorter than the present one.
const TableCase kTables[] = {
    {"state16", kStateFields16, 1792, 256},
    {"state28", kStateFields28, 3104, 256},
    {"old state28", kOldStateFields28, 3056, 256},
    {"setup16", kSetupFields16, 256, 0},
    {"setup28", kSetupFields28, 256, 0},
};

// Returns a reference into the table itself, so it stays valid as long as the table does.
const FieldInfo& Field(std::span<const FieldInfo> fields, std::string_view name)
{
    for (const FieldInfo& f : fields)
        if (name == f.name)
            return f;
    // A name missing from the table ends the test with an exception, so a misspelt case cannot
    // pass unnoticed.
    throw std::invalid_argument(std::string(name));
}

TEST(FieldTable, EachTableIsContiguousAndCoversItsRecordExactly)
{
    for (const TableCase& t : kTables) {
        SCOPED_TRACE(t.label);
        // Running total of the sizes so far, which is where the next field has to start; a gap or
        // an overlap makes the two differ.
        int next = 0;
        std::set<std::string_view> names;
        for (const FieldInfo& f : t.fields) {
            EXPECT_EQ(f.recordOffset, next) << f.name;
            // A field's first element has the same distance from the start on both sides, even
            // where its other elements are ordered differently.
            EXPECT_EQ(f.deviceAddress, t.firstAddress + f.recordOffset) << f.name;
            // Names must be unique because the lookup by name returns the first match.
            EXPECT_TRUE(names.insert(f.name).second) << "duplicate " << f.name;
            next += f.Size();
        }
        // Without this a table that lacks its last fields would still pass as contiguous.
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
            // A dimension of 0 means the field does not have it. Counting it as 1 lets single
            // values and plain arrays go through the same two loops.
            const int rows = f.dimA == 0 ? 1 : f.dimA;
            const int cols = f.dimB == 0 ? 1 : f.dimB;
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < cols; ++j) {
                    const int off = f.RecordOffsetOf(i, j);
                    // Taking off the first address makes the device side count from 0, so both
                    // sides can use arrays of the record's size.
                    const int addr = f.DeviceAddressOf(i, j) - t.firstAddress;
                    // These bounds keep an element inside its own field, and they must stop the
                    // test before the counters are indexed with a bad value.
                    ASSERT_GE(off, f.recordOffset);
                    ASSERT_LT(off, f.recordOffset + f.Size());
                    ASSERT_GE(addr, f.recordOffset);
                    ASSERT_LT(addr, f.recordOffset + f.Size());
                    ++offsetHits[static_cast<std::size_t>(off)];
                    ++addressHits[static_cast<std::size_t>(addr)];
                }
        }
        // A count of 0 is a byte no element reaches, and 2 or more means elements share one.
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
    // For shape [A][B], element [i][j] lies i + j * A bytes into the field in the record and i * B
    // + j in the device. EfxSend of the 16 family is [4][16] and starts at offset 813, address
    // 1069, so [2][5] is at 813 + 2 + 20 = 835 and at 1069 + 32 + 5 = 1106. Fields with one
    // dimension have the same distance on both sides.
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

// Every two-dimensional field of both families with its shape [A][B] and first device address:
// element [1][0] lies B addresses on in the mixer and one byte on in the record, element [0][1]
// one address on in the mixer and A bytes on in the record. A swapped shape keeps the field's
// size and offsets but sends every element to the wrong address.
TEST(FieldTable, TwoDimensionalFieldsHaveTheirShapesAndAddresses)
{
    struct Case {
        std::span<const FieldInfo> fields;
        const char* name;
        int a, b;
        int address;
    };
    const Case cases[] = {
        {kStateFields16, "InName", 16, 8, 256},
        {kStateFields16, "InEqType", 16, 4, 558},
        {kStateFields16, "InEqFreqHi", 16, 4, 622},
        {kStateFields16, "InEqFreqLo", 16, 4, 686},
        {kStateFields16, "InEqQ", 16, 4, 750},
        {kStateFields16, "InEqGain", 16, 4, 814},
        {kStateFields16, "InEqMorphGain", 16, 4, 878},
        {kStateFields16, "EfxSendPaflMask", 4, 2, 1061},
        {kStateFields16, "EfxSend", 4, 16, 1069},
        {kStateFields16, "AuxSendPaflMask", 4, 2, 1133},
        {kStateFields16, "AuxSend", 4, 16, 1141},
        {kStateFields16, "EfxName", 4, 8, 1209},
        {kStateFields16, "EfxRtnAux", 4, 4, 1259},
        {kStateFields16, "AuxName", 4, 8, 1383},
        {kStateFields16, "AuxEqType", 4, 3, 1428},
        {kStateFields16, "AuxEqFreqHi", 4, 3, 1440},
        {kStateFields16, "AuxEqFreqLo", 4, 3, 1452},
        {kStateFields16, "AuxEqQ", 4, 3, 1464},
        {kStateFields16, "AuxEqGain", 4, 3, 1476},
        {kStateFields16, "AuxGeq", 4, 31, 1489},
        {kStateFields16, "InMuteGroupMask", 4, 2, 1678},
        {kStateFields16, "EfxRtnAuxMuteGroupMask", 4, 4, 1690},
        {kStateFields16, "DcaMask", 4, 2, 1715},
        {kStateFields16, "DcaName", 4, 8, 1834},
        {kStateFields16, "InSoloGroupMask", 4, 2, 1866},
        {kStateFields28, "InName", 32, 8, 256},
        {kStateFields28, "InEqType", 32, 4, 860},
        {kStateFields28, "InEqFreqHi", 32, 4, 988},
        {kStateFields28, "InEqFreqLo", 32, 4, 1116},
        {kStateFields28, "InEqQ", 32, 4, 1244},
        {kStateFields28, "InEqGain", 32, 4, 1372},
        {kStateFields28, "InEqMorphGain", 32, 4, 1500},
        {kStateFields28, "EfxSendPaflMask", 8, 2, 1861},
        {kStateFields28, "EfxSend", 8, 16, 1877},
        {kStateFields28, "AuxSendPaflMask", 6, 4, 2005},
        {kStateFields28, "AuxSend", 6, 32, 2029},
        {kStateFields28, "EfxName", 8, 8, 2229},
        {kStateFields28, "EfxRtnAux", 6, 8, 2326},
        {kStateFields28, "AuxName", 6, 8, 2482},
        {kStateFields28, "AuxEqType", 6, 3, 2547},
        {kStateFields28, "AuxEqFreqHi", 6, 3, 2565},
        {kStateFields28, "AuxEqFreqLo", 6, 3, 2583},
        {kStateFields28, "AuxEqQ", 6, 3, 2601},
        {kStateFields28, "AuxEqGain", 6, 3, 2619},
        {kStateFields28, "AuxGeq", 6, 31, 2638},
        {kStateFields28, "InMuteGroupMask", 4, 4, 2919},
        {kStateFields28, "EfxRtnAuxMuteGroupMask", 6, 4, 2939},
        {kStateFields28, "DcaMask", 4, 4, 2972},
        {kStateFields28, "Efx1EqGain", 2, 4, 3066},
        {kStateFields28, "Efx1EqFreqHi", 2, 4, 3074},
        {kStateFields28, "Efx1EqFreqLo", 2, 4, 3082},
        {kStateFields28, "Efx1EqQ", 2, 4, 3090},
        {kStateFields28, "DcaName", 4, 8, 3190},
        {kStateFields28, "InSoloGroupMask", 4, 4, 3222},
        {kSetupFields16, "UsbInMask", 2, 2, 209},
        {kSetupFields28, "UsbInMask", 2, 4, 209},
    };
    // The table's address is part of the key because names such as InName occur in both families.
    // The closing loop uses this set to find grids that have no case here.
    std::set<std::pair<const FieldInfo*, std::string_view>> listed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldInfo& f = Field(c.fields, c.name);
        listed.insert({c.fields.data(), c.name});
        EXPECT_EQ(f.dimA, c.a);
        EXPECT_EQ(f.dimB, c.b);
        EXPECT_EQ(f.deviceAddress, c.address);
        // One step of the first index skips a whole row of B elements in the device: AuxEqType of
        // the 16 family, [4][3] at 1428, has [1][0] at 1431, where a swapped shape would give
        // 1432.
        EXPECT_EQ(f.DeviceAddressOf(1, 0), c.address + c.b);
        EXPECT_EQ(f.RecordOffsetOf(1, 0), f.recordOffset + 1);
        EXPECT_EQ(f.DeviceAddressOf(0, 1), c.address + 1);
        // In the record a step of the second index skips A elements, the mirror image of the
        // device's order.
        EXPECT_EQ(f.RecordOffsetOf(0, 1), f.recordOffset + c.a);
        // The last element is the field's last byte in both orders. This confirms the size but
        // cannot reveal a swapped shape; the steps above do that.
        EXPECT_EQ(f.DeviceAddressOf(c.a - 1, c.b - 1), c.address + c.a * c.b - 1);
        EXPECT_EQ(f.RecordOffsetOf(c.a - 1, c.b - 1), f.recordOffset + c.a * c.b - 1);
    }
    // No other field of these tables is two-dimensional.
    for (std::span<const FieldInfo> fields : {std::span<const FieldInfo>(kStateFields16),
                                              std::span<const FieldInfo>(kStateFields28),
                                              std::span<const FieldInfo>(kSetupFields16),
                                              std::span<const FieldInfo>(kSetupFields28)})
        for (const FieldInfo& f : fields)
            EXPECT_EQ(f.IsGrid(), listed.count({fields.data(), f.name}) == 1) << f.name;
}

// The named accessors reach the bytes the table names.
TEST(FieldTable, AccessorsWriteTheTablesRecordBytes)
{
    StateRecord16 r16{};
    // The accessor gives a reference to the byte, and writing through it must land at offset 835,
    // the same place the table gives for this element.
    r16.EfxSend(2, 5) = 0xA5;
    r16.MainMaster = 0x5A;
    EXPECT_EQ(RecordBytes(r16)[835], 0xA5);
    EXPECT_EQ(RecordBytes(r16)[Field(kStateFields16, "MainMaster").recordOffset], 0x5A);

    StateRecord28 r28{};
    // AuxSend is [6][32] and starts at offset 1773, so this element lies at 1773 + 5 + 31 * 6 =
    // 1964.
    r28.AuxSend(5, 31) = 0x77;
    r28.RevDecayIdx[1] = 0x66;
    EXPECT_EQ(RecordBytes(r28)[1964], 0x77);
    // A field with one dimension keeps its elements side by side, so element 1 is one byte after
    // the field's start.
    EXPECT_EQ(RecordBytes(r28)[Field(kStateFields28, "RevDecayIdx").recordOffset + 1], 0x66);
}

// The two families share the order of their common fields.
TEST(FieldTable, CommonFieldsComeInTheSameOrderInBothFamilies)
{
    // Both lists hold the names the families share, each in the order of its own outer loop, so
    // they are equal only if the order agrees.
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
    // The count keeps two empty or short lists from passing as equal.
    EXPECT_EQ(common16.size(), kStateFields16.size() - 1);  // all but ReservedTail16
}

}  // namespace
}  // namespace qz
