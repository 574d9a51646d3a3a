#pragma once
// Where the effects editor finds its fields in a slot's mix record, per family. Offsets are
// record offsets of member 0; in the 28-channel family every effect field is a pair of bytes
// with member 1 at the next byte (memberStride 1), the 16-channel family has one byte per
// field (memberStride 0). Also the fields a pair copy takes from the first member to the
// second, and the return routing it copies from one effect to the other.

#include "screens/effects/EfxEditorTables.h"

#include <array>
#include <cstdint>
#include <span>

namespace qz::effects {

struct EfxFilterFields {
    int type;
    int freqHi;
    int freqLo;
};

// One EQ band of member 0: gain (bit 7 = bypassed), frequency, Q code.
struct EfxEqFields {
    int gain;
    int freqHi;
    int freqLo;
    int q;
};

// The eleven bytes of the modulation block in the order it is sent.
inline constexpr int kModBlockBytes = 11;

struct EfxRecordMap {
    int family = 0;
    int memberStride = 0;
    int revDensity = 0;
    int revPreDlyMs = 0;
    int revDecayIdx = 0;
    int revPreDlyFrac = 0;
    int revPar5 = 0;
    int dlyMsHi = 0;
    int dlyMsLo = 0;
    int dlyFrac = 0;
    int dlyFbk = 0;
    int modType = 0;
    int modTable = 0;
    int modRateLo = 0;
    int modRateHi = 0;
    int modFbk = 0;
    int phaserTable = 0;
    int phaserRateLo = 0;
    int phaserRateHi = 0;
    int phaserFbk = 0;
    int modAmp = 0;
    int tremoloRateLo = 0;
    int tremoloRateHi = 0;
    int modReserved = 0;
    int roomType = 0;
    int roomDecayIdx = 0;
    int roomPar3 = 0;
    std::array<int, kModBlockBytes> modBlock{};
    std::array<EfxFilterFields, kEfxFilterCount> filters{};
    std::array<EfxEqFields, kEfxEqBandCount> eq{};
    int efxEqBypMask = 0;
    int efxLinkMask = -1; // 28-channel family only
    int recordSize = 0;

    // Offset of a field's byte for member m.
    int At(int offset, int member) const { return offset + member * memberStride; }
};

const EfxRecordMap& EfxRecordMapFor(int family);

// Record offsets (member 0) that the pair copy of pair p takes to member 1, 28-channel family.
std::span<const int> PairCopyOffsets(int pair);

// A return-routing field of the 28-channel record: `count` bytes `stride` apart from `first`.
// A byte field holds one byte per effect, fx bytes further on by `fxStride`; a bit field holds
// bit fx of each of its bytes.
struct RoutingField {
    int first;
    int count;
    int stride;
    int fxStride; // 0: a bit field
};

std::span<const RoutingField> ReturnRoutingFields();

// Pair p's first member copied to the second in a 28-channel record: the effect's fields, FX5's
// EQ switch from FX1's for the reverb pair, and the return routing of FX p+1 to FX p+5. The
// copy belongs to the record, whether or not an editor shows the pair.
void CopyEffectPair(std::span<uint8_t> record28, int pair);

} // namespace qz::effects
