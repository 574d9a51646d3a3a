#pragma once
// The section refresh: one engine driven by a row table per family. Each row names its fields
// (from the state record's field table), how they are compared, whether the refresh copies them,
// and what it calls for each difference. After its rows every section copies, without a repaint,
// each byte that still differs, so that after a refresh the section equals the received image.

#include "state/ChannelMask.h"
#include "state/RecordField.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qz::sync {

class ReceivedParameters;
class RefreshHost;
class SyncHost;
struct RefreshRow;

// One refresh call: the selected slot's record R and the received image T, both in record order;
// the screens of received messages, the refresh's own screens and the leaves that store a value
// and repaint it.
struct RefreshCall {
    SyncHost& host;
    RefreshHost& refresh;
    ReceivedParameters& leaves;
    int family;
    int slot;
    std::span<uint8_t> R;
    std::span<const uint8_t> T;

    uint8_t r(const FieldInfo& f, int i = 0, int j = 0) const { return R[static_cast<std::size_t>(f.RecordOffsetOf(i, j))]; }
    uint8_t t(const FieldInfo& f, int i = 0, int j = 0) const { return T[static_cast<std::size_t>(f.RecordOffsetOf(i, j))]; }
    bool Differs(const FieldInfo& f, int i = 0, int j = 0) const { return r(f, i, j) != t(f, i, j); }
    void Copy(const FieldInfo& f, int i = 0, int j = 0);
    void CopyField(const FieldInfo& f);
    bool FieldDiffers(const FieldInfo& f) const;
    // Another field of the family's record, by name.
    const FieldInfo& Field(std::string_view name) const;
};

// What a row hands its action: the element (i, j) or the mask index `mask` with the element's
// bit and the mask's new value.
struct RowHit {
    int i = 0;
    int j = 0;
    int mask = 0;
    int bit = 0;
    uint32_t value = 0;
};

using RowAction = void (*)(RefreshCall&, const RefreshRow&, const RowHit&);

enum class Form {
    Bytes,    // every byte on its own, differing ones copied; the action once after the loop
    Mask,     // each switch mask compared whole; the action per changed bit (or once, `whole`)
    Element,  // per element (i, j) of the fields, any field differing
    Group,    // all bytes of all fields as one unit
    Custom,   // the action compares for itself
};

struct RefreshRow {
    Form form;
    std::vector<const FieldInfo*> fields;
    bool copy = false;         // the refresh copies the compared bytes before the action
    RowAction action = nullptr;
    int count = 0;             // elements of the first index visited (Mask: bits acted on); 0 = all
    int inner = 0;             // elements of the second index visited; 0 = all
    bool whole = false;        // Mask: the action once with the new mask, not per changed bit
    bool byteMasks = false;    // Mask: every byte of the field is a mask of its own, in record order
};

using RowTable = std::vector<RefreshRow>;

// The field of the family's state record with this name; the program stops on a name the
// record does not have (a mistake in a row table, found by the first refresh test).
const FieldInfo& RecordField(int family, std::string_view name);

// The masks a Mask row compares: `mask` 0 .. MaskCount-1.
int MaskCount(const RefreshRow& row);
MaskRef MaskOf(const RefreshRow& row, int mask);

// Runs the rows whose first field lies in the section, in table order, then the section's
// convergence copy.
void RunSection(RefreshCall& call, const RowTable& rows, int firstOffset, int lastOffset);

}  // namespace qz::sync
