#pragma once
// What the row tables of the section refresh share: the family's counts, the view tests, the
// replayed payload, the output filter and graphic-EQ steps, and the builder of a table.

#include "sync/RefreshEngine.h"
#include "sync/SyncHost.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace qz::sync {

struct FamilyCounts {
    int channels;         // input channels with a strip
    int aux;
    int fx;
    int pairs;            // linkable channel pairs with strips
    int phantomChannels;
    int maskBytes;        // bytes of a channel mask
    int firstEffectView;  // StripView of the first effect's send view
};

FamilyCounts CountsOf(int family);
inline FamilyCounts Counts(const RefreshCall& c) { return CountsOf(c.family); }

// The channel editor is the EDIT panel's shown page (and shows channel ch).
bool EditorShown(RefreshCall& c);
bool EditorShowsChannel(RefreshCall& c, int ch);
// The aux processing page shows this aux.
bool AuxShown(RefreshCall& c, int aux);

// A payload laid out like a received 13-byte frame: the bytes from [4] (the target, then the
// arguments), the rest 0, [12] F7; the long form of code 40 has 17 bytes.
using RefreshPayload = std::array<uint8_t, 13>;
using LongPayload = std::array<uint8_t, 17>;
RefreshPayload Replay(std::initializer_list<int> fromTarget);

// A graphic-EQ band of the main or an aux output: the open editor's slider and curve, else the
// processing page's curve.
void GeqBandSteps(RefreshCall& c, EqEditor editor, bool editorOpen, int band, int code);
// The high-pass (0) or low-pass (1) filter of the shown main or aux page, and of its open editor.
void OutputFilterSteps(RefreshCall& c, OutputPage page, int filter, int hi, int lo, int type);

class RowBuilder {
public:
    explicit RowBuilder(int family) : family_(family) {}

    void Bytes(std::initializer_list<std::string_view> names, RowAction action);
    void Mask(std::string_view name, bool copy, int bits, RowAction action);
    void WholeMask(std::string_view name, RowAction action);
    void ByteMasks(std::string_view name, bool copy, int bits, RowAction action);
    void Element(std::initializer_list<std::string_view> names, bool copy, int count, RowAction action, int inner = 0);
    void Group(std::initializer_list<std::string_view> names, bool copy, RowAction action);
    void Custom(std::initializer_list<std::string_view> names, RowAction action);

    int Family() const { return family_; }
    RowTable rows;

private:
    std::vector<const FieldInfo*> Fields(std::initializer_list<std::string_view> names) const;
    int family_;
};

RowTable BuildRows(int family);
// Section 13 and the FX1 low-pass of section 15, which differ between the families.
void AddEffectRows(RowBuilder& b);

}  // namespace qz::sync
