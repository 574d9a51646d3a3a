/*
 * Brings the held record R into line with the newly read record T over a range of offsets, and
 * tells the rest of the program what changed. RunSection walks the row table in order and hands
 * each row to the runner for its form, which compares the two records, copies if the row asks for
 * it and calls the row's action. Rows share R, so a byte copied by one row no longer differs for a
 * later one. Once the rows are done, the whole range is copied, which covers bytes that no row
 * took over.
 */
#include "sync/RefreshEngine.h"

#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <cstdlib>

namespace qz::sync {

namespace {

int ElementsOf(const FieldInfo& f) { return f.dimA == 0 ? 1 : f.dimA; }
int InnerOf(const FieldInfo& f) { return f.IsGrid() ? f.dimB : 1; }

// Copies each differing byte whatever row.copy says, then calls the action once for the row,
// however many bytes changed. The action gets an empty hit, so it cannot tell which one it was.
void RunBytes(RefreshCall& call, const RefreshRow& row)
{
    bool changed = false;
    for (const FieldInfo* f : row.fields)
        for (int i = 0; i < ElementsOf(*f); ++i)
            for (int j = 0; j < InnerOf(*f); ++j)
                if (call.Differs(*f, i, j)) {
                    call.Copy(*f, i, j);
                    changed = true;
                }
    if (changed && row.action != nullptr)
        row.action(call, row, {});
}

void RunMask(RefreshCall& call, const RefreshRow& row)
{
    for (int m = 0; m < MaskCount(row); ++m) {
        const MaskRef ref = MaskOf(row, m);
        const uint32_t old = ReadMask(call.R, ref);
        const uint32_t now = ReadMask(call.T, ref);
        if (old == now)
            continue;
        // Old and new masks are already held in locals, so writing R first does not disturb the
        // bit comparison below, and the action finds the new mask in R. With copy off, R still
        // holds the old mask during the action.
        if (row.copy)
            WriteMask(call.R, ref, now);
        if (row.action == nullptr)
            continue;
        if (row.whole) {
            row.action(call, row, {0, 0, m, 0, now});
            continue;
        }
        // Without a count, all bits of the mask are compared. A change from 0101 to 0110 gives two
        // calls, bit 0 with value 0 and bit 1 with value 1. Bits past row.count cause no call.
        const int bits = row.count > 0 ? row.count : ref.bytes * 8;
        for (int b = 0; b < bits; ++b)
            if (MaskBit(old, b) != MaskBit(now, b))
                row.action(call, row, {b, 0, m, MaskBit(now, b) ? 1 : 0, now});
    }
}

void RunElements(RefreshCall& call, const RefreshRow& row)
{
    // The first field gives the shape for the row, and the others are read at the same i and j, so
    // they need at least that many elements unless count and inner set smaller limits.
    const FieldInfo& shape = *row.fields.front();
    const int outer = row.count > 0 ? row.count : ElementsOf(shape);
    const int inner = row.inner > 0 ? row.inner : InnerOf(shape);
    for (int i = 0; i < outer; ++i)
        for (int j = 0; j < inner; ++j) {
            bool differs = false;
            for (const FieldInfo* f : row.fields)
                differs = differs || call.Differs(*f, i, j);
            if (!differs)
                continue;
            // All fields of the element are copied before the action, not just the one that
            // differed, so the action sees a consistent set.
            if (row.copy)
                for (const FieldInfo* f : row.fields)
                    call.Copy(*f, i, j);
            row.action(call, row, {i, j, 0, 0, 0});
        }
}

// Treats its fields as one unit: a difference in any byte copies them all and gives a single
// action call, with no index.
void RunGroup(RefreshCall& call, const RefreshRow& row)
{
    bool differs = false;
    for (const FieldInfo* f : row.fields)
        differs = differs || call.FieldDiffers(*f);
    if (!differs)
        return;
    if (row.copy)
        for (const FieldInfo* f : row.fields)
            call.CopyField(*f);
    if (row.action != nullptr)
        row.action(call, row, {});
}

}  // namespace

void RefreshCall::Copy(const FieldInfo& f, int i, int j)
{
    const auto k = static_cast<std::size_t>(f.RecordOffsetOf(i, j));
    R[k] = T[k];
}

void RefreshCall::CopyField(const FieldInfo& f)
{
    for (int k = 0; k < f.Size(); ++k)
        R[static_cast<std::size_t>(f.recordOffset + k)] = T[static_cast<std::size_t>(f.recordOffset + k)];
}

bool RefreshCall::FieldDiffers(const FieldInfo& f) const
{
    for (int k = 0; k < f.Size(); ++k)
        if (R[static_cast<std::size_t>(f.recordOffset + k)] != T[static_cast<std::size_t>(f.recordOffset + k)])
            return true;
    return false;
}

const FieldInfo& RefreshCall::Field(std::string_view name) const
{
    return RecordField(family, name);
}

const FieldInfo& RecordField(int family, std::string_view name)
{
    const std::span<const FieldInfo> fields =
        family == 1 ? std::span<const FieldInfo>(kStateFields28) : std::span<const FieldInfo>(kStateFields16);
    for (const FieldInfo& f : fields)
        if (name == f.name)
            return f;
    // A reference must be returned, so a name missing from the family's table ends the program.
    // Names passed here have to match the table exactly.
    std::abort();
}

// A grid [A][B] holds A masks of B bytes, byte k of mask m at m + A * k; a row of bytes is one
// mask, high byte first.
int MaskCount(const RefreshRow& row)
{
    const FieldInfo& f = *row.fields.front();
    if (row.byteMasks)
        return f.Size();
    return f.IsGrid() ? f.dimA : 1;
}

MaskRef MaskOf(const RefreshRow& row, int mask)
{
    const FieldInfo& f = *row.fields.front();
    if (row.byteMasks)
        return {f.recordOffset + mask, 1, 1};
    // The result is first byte, step between bytes, and byte count. A [4][2] grid at offset 100
    // gives mask 1 as {101, 4, 2}, that is bytes 101 and 105.
    if (f.IsGrid())
        return {f.recordOffset + mask, f.dimA, f.dimB};
    return {f.recordOffset, 1, f.dimA == 0 ? 1 : f.dimA};
}

void RunSection(RefreshCall& call, const RowTable& rows, int firstOffset, int lastOffset)
{
    for (const RefreshRow& row : rows) {
        // Only the first field's offset decides whether the row belongs to this range, both ends
        // included. Its other fields may lie outside and are handled all the same.
        const int at = row.fields.front()->recordOffset;
        if (at < firstOffset || at > lastOffset)
            continue;
        switch (row.form) {
        case Form::Bytes: RunBytes(call, row); break;
        case Form::Mask: RunMask(call, row); break;
        case Form::Element: RunElements(call, row); break;
        case Form::Group: RunGroup(call, row); break;
        case Form::Custom: row.action(call, row, {}); break;
        }
    }
    // This must come after the rows: copying earlier would make R equal to T and hide every
    // difference in the range.
    for (int k = firstOffset; k <= lastOffset; ++k)
        call.R[static_cast<std::size_t>(k)] = call.T[static_cast<std::size_t>(k)];
}

}  // namespace qz::sync
