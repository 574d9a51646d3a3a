/*
 * Builds a table of byte offsets for each of the two device record layouts, so that the same
 * editor code can reach a field without knowing the record's type. One template fills the fields
 * both layouts share, and the 28-channel map then adds its link mask. From that map come the
 * offset lists that CopyEffectPair walks to overwrite a pair's second effect with its first, after
 * which it copies the return routing. The copy works in place on the caller's bytes and sends
 * nothing.
 */
#include "screens/effects/EfxRecordMap.h"

#include "state/ChannelMask.h"
#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <cstddef>
#include <vector>

namespace qz::effects {

namespace {

// Offsets are kept as int so that member and band distances can be added before the sum is cast to
// an index.
#define QZ_EFX_OFFSET(Record, Field) static_cast<int>(offsetof(Record, Field))
// Takes sizes from the 28-channel record whatever map is being built, so it suits the routing
// table but not the shared template.
#define QZ_EFX_SIZE(Field) static_cast<int>(sizeof(StateRecord28::Field))

// bandStride: distance between the bands of one member of the reverb EQ (the 28-channel
// record interleaves the two members band by band).
template <typename Record>
EfxRecordMap CommonFields(int family, int memberStride, int bandStride)
{
    EfxRecordMap m;
    m.family = family;
    // The offset of an array field is that of its first element, the pair's first member; this
    // stride is the distance to the second.
    m.memberStride = memberStride;
    m.revDensity = QZ_EFX_OFFSET(Record, RevDensity);
    m.revPreDlyMs = QZ_EFX_OFFSET(Record, RevPreDlyMs);
    m.revDecayIdx = QZ_EFX_OFFSET(Record, RevDecayIdx);
    m.revPreDlyFrac = QZ_EFX_OFFSET(Record, RevPreDlyFrac);
    m.revPar5 = QZ_EFX_OFFSET(Record, RevPar5);
    m.dlyMsHi = QZ_EFX_OFFSET(Record, DlyMsHi);
    m.dlyMsLo = QZ_EFX_OFFSET(Record, DlyMsLo);
    m.dlyFrac = QZ_EFX_OFFSET(Record, DlyFrac);
    m.dlyFbk = QZ_EFX_OFFSET(Record, DlyFbk);
    m.modType = QZ_EFX_OFFSET(Record, ModType);
    m.modTable = QZ_EFX_OFFSET(Record, ModTable);
    m.modRateLo = QZ_EFX_OFFSET(Record, ModRateLo);
    m.modRateHi = QZ_EFX_OFFSET(Record, ModRateHi);
    m.modFbk = QZ_EFX_OFFSET(Record, ModFbk);
    m.phaserTable = QZ_EFX_OFFSET(Record, PhaserTable);
    m.phaserRateLo = QZ_EFX_OFFSET(Record, PhaserRateLo);
    m.phaserRateHi = QZ_EFX_OFFSET(Record, PhaserRateHi);
    m.phaserFbk = QZ_EFX_OFFSET(Record, PhaserFbk);
    m.modAmp = QZ_EFX_OFFSET(Record, ModAmp);
    m.tremoloRateLo = QZ_EFX_OFFSET(Record, TremoloRateLo);
    m.tremoloRateHi = QZ_EFX_OFFSET(Record, TremoloRateHi);
    m.modReserved = QZ_EFX_OFFSET(Record, ModReserved);
    m.roomType = QZ_EFX_OFFSET(Record, RoomType);
    m.roomDecayIdx = QZ_EFX_OFFSET(Record, RoomDecayIdx);
    m.roomPar3 = QZ_EFX_OFFSET(Record, RoomPar3);
    // The order matters: the high bytes of the three rates stand together at the end, away from
    // their low bytes. The modulation type and the reserved byte are not among these eleven,
    // though a pair copy takes both.
    m.modBlock = {m.modTable,     m.modRateLo, m.modFbk,        m.phaserTable, m.phaserRateLo, m.phaserFbk,
                  m.modAmp,       m.tremoloRateLo, m.modRateHi, m.phaserRateHi, m.tremoloRateHi};
    // The order must match kEfxFilters, where FX1's high-pass is 0 but its low-pass is 5, after
    // the filters of FX2 and FX3.
    m.filters = {{
        {QZ_EFX_OFFSET(Record, Efx1HPType), QZ_EFX_OFFSET(Record, Efx1HPFreqHi), QZ_EFX_OFFSET(Record, Efx1HPFreqLo)},
        {QZ_EFX_OFFSET(Record, Efx2HPType), QZ_EFX_OFFSET(Record, Efx2HPFreqHi), QZ_EFX_OFFSET(Record, Efx2HPFreqLo)},
        {QZ_EFX_OFFSET(Record, Efx2LPType), QZ_EFX_OFFSET(Record, Efx2LPFreqHi), QZ_EFX_OFFSET(Record, Efx2LPFreqLo)},
        {QZ_EFX_OFFSET(Record, Efx3HPType), QZ_EFX_OFFSET(Record, Efx3HPFreqHi), QZ_EFX_OFFSET(Record, Efx3HPFreqLo)},
        {QZ_EFX_OFFSET(Record, Efx3LPType), QZ_EFX_OFFSET(Record, Efx3LPFreqHi), QZ_EFX_OFFSET(Record, Efx3LPFreqLo)},
        {QZ_EFX_OFFSET(Record, Efx1LPType), QZ_EFX_OFFSET(Record, Efx1LPFreqHi), QZ_EFX_OFFSET(Record, Efx1LPFreqLo)},
    }};
    for (int b = 0; b < kReverbBands; ++b) {
        m.eq[static_cast<size_t>(b)] = {QZ_EFX_OFFSET(Record, Efx1EqGain) + bandStride * b,
                                        QZ_EFX_OFFSET(Record, Efx1EqFreqHi) + bandStride * b,
                                        QZ_EFX_OFFSET(Record, Efx1EqFreqLo) + bandStride * b,
                                        QZ_EFX_OFFSET(Record, Efx1EqQ) + bandStride * b};
    }
    m.eq[4] = {QZ_EFX_OFFSET(Record, Efx2EqGain), QZ_EFX_OFFSET(Record, Efx2EqFreqHi),
               QZ_EFX_OFFSET(Record, Efx2EqFreqLo), QZ_EFX_OFFSET(Record, Efx2EqQ)};
    m.eq[5] = {QZ_EFX_OFFSET(Record, Efx3EqGain), QZ_EFX_OFFSET(Record, Efx3EqFreqHi),
               QZ_EFX_OFFSET(Record, Efx3EqFreqLo), QZ_EFX_OFFSET(Record, Efx3EqQ)};
    m.efxEqBypMask = QZ_EFX_OFFSET(Record, EfxEqBypMask);
    m.recordSize = static_cast<int>(sizeof(Record));
    return m;
}

const EfxRecordMap kFamily16 = CommonFields<StateRecord16>(0, 0, 1);

// Members lie one byte apart and bands Rows bytes apart, so the gain of band b for member m is at
// the first gain offset + Rows * b + m. The link mask is added here because the template can name
// only fields that both records have.
const EfxRecordMap kFamily28 = [] {
    EfxRecordMap m = CommonFields<StateRecord28>(1, 1, decltype(StateRecord28::Efx1EqGain)::Rows);
    m.efxLinkMask = QZ_EFX_OFFSET(StateRecord28, EfxLinkMask);
    return m;
}();

void AddFilter(std::vector<int>& list, const EfxFilterFields& f) { list.insert(list.end(), {f.type, f.freqHi, f.freqLo}); }

void AddBand(std::vector<int>& list, const EfxEqFields& e) { list.insert(list.end(), {e.gain, e.q, e.freqHi, e.freqLo}); }

// Must stay below kFamily28: objects in one translation unit are initialised in order of
// definition, and this one reads that map. The lists hold first-member offsets only; the copy adds
// 1 to reach the second.
const std::array<std::vector<int>, kEfxPairCount> kPairCopies = [] {
    const EfxRecordMap& m = kFamily28;
    std::array<std::vector<int>, kEfxPairCount> lists;
    auto& reverb = lists[kReverbPair];
    // This assignment replaces the whole list, so it has to come before the filters and bands are
    // appended.
    reverb = {m.revDensity, m.revDecayIdx, m.revPreDlyMs, m.revPreDlyFrac};
    AddFilter(reverb, m.filters[0]);
    AddFilter(reverb, m.filters[5]);
    for (int b = 0; b < kReverbBands; ++b)
        AddBand(reverb, m.eq[static_cast<size_t>(b)]);
    auto& delay = lists[kDelayPair];
    delay = {m.dlyMsHi, m.dlyMsLo, m.dlyFrac, m.dlyFbk};
    AddFilter(delay, m.filters[1]);
    AddFilter(delay, m.filters[2]);
    AddBand(delay, m.eq[4]);
    auto& modulation = lists[kModulationPair];
    AddFilter(modulation, m.filters[3]);
    AddFilter(modulation, m.filters[4]);
    AddBand(modulation, m.eq[5]);
    modulation.insert(modulation.end(), {m.modType, m.modTable, m.modRateLo, m.modFbk, m.phaserTable,
                                         m.phaserRateLo, m.phaserFbk, m.modAmp, m.tremoloRateLo,
                                         m.modReserved, m.modRateHi, m.phaserRateHi, m.tremoloRateHi});
    lists[kRoomPair] = {m.roomType, m.roomDecayIdx, m.roomPar3};
    return lists;
}();

// Each entry gives the first offset, the number of elements, the distance between them and the
// distance between effects. A last value of 0 marks a mask, where effects are bits of one byte;
// otherwise each effect has a byte of its own. The byte-sized counts of the masks come from the
// field's size.
const std::array<RoutingField, 12> kRouting = {{
    {QZ_EFX_OFFSET(StateRecord28, EfxMasterMuteMask), 1, 1, 0},
    {QZ_EFX_OFFSET(StateRecord28, EfxMaster), 1, 1, 1},
    {QZ_EFX_OFFSET(StateRecord28, EfxRtnMuteMask), 1, 1, 0},
    {QZ_EFX_OFFSET(StateRecord28, EfxRtn), 1, 1, 1},
    {QZ_EFX_OFFSET(StateRecord28, EfxRtnPan), 1, 1, 1},
    {QZ_EFX_OFFSET(StateRecord28, EfxRtnAuxMuteMask), QZ_EFX_SIZE(EfxRtnAuxMuteMask), 1, 0},
    // Element [aux][fx] at first + aux + 6 fx.
    {QZ_EFX_OFFSET(StateRecord28, EfxRtnAux), decltype(StateRecord28::EfxRtnAux)::Rows, 1,
     decltype(StateRecord28::EfxRtnAux)::Rows},
    {QZ_EFX_OFFSET(StateRecord28, EfxSoloMask), 1, 1, 0},
    {QZ_EFX_OFFSET(StateRecord28, EfxRtnMuteGroupMask), QZ_EFX_SIZE(EfxRtnMuteGroupMask), 1, 0},
    {QZ_EFX_OFFSET(StateRecord28, EfxRtnAuxMuteGroupMask),
     QZ_EFX_SIZE(EfxRtnAuxMuteGroupMask), 1, 0},
    {QZ_EFX_OFFSET(StateRecord28, EfxMasterMuteGroupMask),
     QZ_EFX_SIZE(EfxMasterMuteGroupMask), 1, 0},
    {QZ_EFX_OFFSET(StateRecord28, EfxSoloGroupMask), QZ_EFX_SIZE(EfxSoloGroupMask), 1, 0},
}};

#undef QZ_EFX_OFFSET
#undef QZ_EFX_SIZE

} // namespace

// Any family other than 1 gets the 16-channel map.
const EfxRecordMap& EfxRecordMapFor(int family) { return family == 1 ? kFamily28 : kFamily16; }

std::span<const int> PairCopyOffsets(int pair)
{
    // An unknown pair gives an empty span, so a loop over it does nothing.
    if (pair < 0 || pair >= kEfxPairCount)
        return {};
    return kPairCopies[static_cast<size_t>(pair)];
}

std::span<const RoutingField> ReturnRoutingFields() { return kRouting; }

namespace {

void CopyReturnRouting(std::span<uint8_t> record, int from, int to)
{
    for (const RoutingField& field : ReturnRoutingFields()) {
        for (int j = 0; j < field.count; ++j) {
            const int first = field.first + j * field.stride;
            // In a mask, both effects share the byte, so only the target's bit may change.
            // Assigning the whole byte would alter the other effects' bits.
            if (field.fxStride == 0) {
                const MaskRef bits{first, 1, 1};
                WriteMask(record, bits, CopyMaskBit(ReadMask(record, bits), from, to));
            } else {
                // For FX2 to FX6 (from 1, to 5) and aux index 2 of the return sends, with 6 bytes
                // per effect, the byte at first + 8 goes to first + 32.
                record[static_cast<size_t>(first + to * field.fxStride)] =
                    record[static_cast<size_t>(first + from * field.fxStride)];
            }
        }
    }
}

} // namespace

void CopyEffectPair(std::span<uint8_t> record28, int pair)
{
    // A bad pair or a record shorter than the 28-channel layout leaves all bytes untouched, with
    // no report to the caller. The size check also covers the indexing below, whose offsets come
    // from that layout.
    if (pair < 0 || pair >= kEfxPairCount || record28.size() < static_cast<size_t>(kFamily28.recordSize))
        return;
    for (int offset : PairCopyOffsets(pair))
        record28[static_cast<size_t>(offset + 1)] = record28[static_cast<size_t>(offset)];
    if (pair == kReverbPair) {
        // FX5's EQ switch (bit 4) follows FX1's (bit 0).
        const MaskRef eqOff{kFamily28.efxEqBypMask, 1, 1};
        // The switches of all effects share this mask, so the offset lists cannot carry them. A
        // mask of 0x01 becomes 0x11, and 0x10 becomes 0x00.
        WriteMask(record28, eqOff, CopyMaskBit(ReadMask(record28, eqOff), 0, 4));
    }
    // The second effect's number is always four above the first: pair 2 takes FX3's mutes, levels,
    // pan and solo over to FX7.
    CopyReturnRouting(record28, pair, pair + 4);
}

} // namespace qz::effects
