// Codes 37 to 41: the engine parameters of the reverb, delay, modulation and room effects.

#include "sync/ReceivedParameters.h"

#include "link/ScopedFlag.h"
#include "state/DeviceImage.h"
#include "state/ProcessingTexts.h"

#include <string>

namespace qz::sync {

namespace {

// Pair numbers handed to InitEfxPair, which is used for family 1 only. Family 0 updates its boxes
// and combos one by one instead.
enum EfxPairIndex { kReverbPair = 0, kDelayPair = 1, kModulationPair = 2, kRoomPair = 3 };
// Boxes of the 16-channel editor's parameters (UpDownEfxPar / TextEfxPar).
enum EfxBox {
    kDensityBox = 0, kReverbDecayBox = 1, kPreDelayBox = 2, kDelayBox = 3, kDelayFeedbackBox = 4,
    kModRateBox = 5, kModFeedbackBox = 6, kTremoloRateBox = 7, kRoomDecayBox = 9, kModAmpBox = 10,
};

// The code is zero-based in steps of 0.01, so code 0 stands for 0.01 and code 299 for 3.00.
std::string RateText(int value)
{
    return DecimalText(value * 0.01 + 0.01);
}

// Returns a pointer into the table, or null when the index lies outside it. The callers use null
// to show the bare index instead of a decay time, so an unexpected byte never reads past the
// array.
template <std::size_t N>
const double* TableEntry(const std::array<double, N>& table, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? &table[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

// Family 0 has a single set of effects, so its member byte is ignored and 0 is returned. In the
// other family only 0 and 1 are valid; for a larger byte the callers drop the frame before storing
// anything.
std::optional<int> ReceivedParameters::EfxMember(const Target& t, int memberByte)
{
    if (t.family == 0)
        return 0;
    if (memberByte > 1)
        return std::nullopt;
    return memberByte;
}

void ReceivedParameters::EfxBoxShown(int box, int value)
{
    host_.EfxParBox(box, value, std::to_string(value));
}

// The captions are refreshed right after the store and before the check for the open effects page,
// since they are updated even when that page is closed.
void ReceivedParameters::RC_EfxModType(Payload payload)
{
    const auto t = Selected();
    if (!t)
        return;
    const auto m = EfxMember(*t, payload[5]);
    if (!m)
        return;
    t->At(t->map.Member(t->map.modType, *m)) = payload[6];
    host_.ReturnTypeCaptions(t->family);
    if (!host_.EditEfxShown(t->slot))
        return;
    if (t->family == 1) {
        host_.InitEfxPair(kModulationPair);
        return;
    }
    {
        // The flag's scope ends before InitEfx3 runs, so it covers the combo change alone.
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.ComboEfx3(payload[6]);
    }
    host_.InitEfx3();
}

// The member byte comes last, at [9], after the five parameters. Bytes [7] and [8] hold the
// pre-delay fraction and the fifth parameter, which is stored but has no box of its own here.
void ReceivedParameters::RC_EfxReverb(Payload payload)
{
    const auto t = Selected();
    if (!t)
        return;
    const auto m = EfxMember(*t, payload[9]);
    if (!m)
        return;
    const SyncRecordMap& map = t->map;
    t->At(map.Member(map.revPreDlyMs, *m)) = payload[4];
    t->At(map.Member(map.revDecayIdx, *m)) = payload[5];
    t->At(map.Member(map.revDensity, *m)) = payload[6];
    t->At(map.Member(map.revPreDlyFrac, *m)) = payload[7];
    t->At(map.Member(map.revPar5, *m)) = payload[8];
    if (!host_.EditEfxShown(t->slot))
        return;
    // Family 1 rebuilds the whole pair panel after the stores, so the single boxes below are
    // reached by family 0 only.
    if (t->family == 1) {
        host_.InitEfxPair(kReverbPair);
        return;
    }
    const ScopedFlag setting(host_.ControlsBeingSet());
    EfxBoxShown(kDensityBox, payload[6]);
    const double* decay = TableEntry(host_.RevDecay(), payload[5]);
    if (decay != nullptr)
        host_.EfxParBox(kReverbDecayBox, payload[5], DecimalText(*decay));
    else
        host_.EfxParValue(kReverbDecayBox, payload[5]);
    // Counts in twentieths of a millisecond: 12 ms with a fraction of 10 gives 12 * 20 + 10 = 250,
    // that is 12.5 ms.
    const int preDelay = payload[4] * 20 + payload[7];
    host_.EfxParBox(kPreDelayBox, preDelay, DelayText(preDelay));
}

void ReceivedParameters::RC_EfxDelay(Payload payload)
{
    const auto t = Selected();
    if (!t)
        return;
    const auto m = EfxMember(*t, payload[8]);
    if (!m)
        return;
    const SyncRecordMap& map = t->map;
    t->At(map.Member(map.dlyMsHi, *m)) = payload[4];
    t->At(map.Member(map.dlyMsLo, *m)) = payload[5];
    t->At(map.Member(map.dlyFbk, *m)) = payload[6];
    t->At(map.Member(map.dlyFrac, *m)) = payload[7];
    if (!host_.EditEfxShown(t->slot))
        return;
    if (t->family == 1) {
        host_.InitEfxPair(kDelayPair);
        return;
    }
    const ScopedFlag setting(host_.ControlsBeingSet());
    // Two bytes form the milliseconds, then the fraction is added in twentieths. High 1, low 44
    // and fraction 10 give 300 * 20 + 10 = 6010, that is 300.5 ms.
    const int delay = (payload[4] * 256 + payload[5]) * 20 + payload[7];
    host_.EfxParBox(kDelayBox, delay, DelayText(delay));
    EfxBoxShown(kDelayFeedbackBox, payload[6]);
}

void ReceivedParameters::RC_EfxModulation(Payload payload)
{
    const auto t = Selected();
    if (!t)
        return;
    // The member byte is optional: a frame that ends before [15] is taken to address the first
    // member.
    const auto m = EfxMember(*t, payload.size() > 15 ? payload[15] : 0);
    if (!m)
        return;
    const SyncRecordMap& map = t->map;
    // The order follows the frame, entry i receiving byte [4 + i], so the list must not be sorted
    // or regrouped. The high rate bytes sit at the end: modRateHi, for example, is entry 8 and
    // comes from byte [12], far from its low byte at [5].
    const int fields[] = {map.modTable,     map.modRateLo, map.modFbk,        map.phaserTable,
                          map.phaserRateLo, map.phaserFbk, map.modAmp,        map.tremoloRateLo,
                          map.modRateHi,    map.phaserRateHi, map.tremoloRateHi};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        t->At(map.Member(fields[i], *m)) = payload[4 + i];
    if (!host_.EditEfxShown(t->slot))
        return;
    if (t->family == 1) {
        host_.InitEfxPair(kModulationPair);
        return;
    }
    // Only family 0 gets this far, so the offsets are used without Member. The values are read
    // back from the record because the type is not part of this frame; it was stored by
    // RC_EfxModType.
    auto byte = [&](int offset) { return static_cast<int>(t->At(offset)); };
    const int type = byte(map.modType);
    const bool chorusOrFlanger = type == 0 || type == 1 || type == 4 || type == 5;
    const bool phaser = type == 2 || type == 6;
    const ScopedFlag setting(host_.ControlsBeingSet());
    if (chorusOrFlanger)
        host_.EfxCombo3(byte(map.modTable));
    else if (phaser)
        host_.EfxCombo3(byte(map.phaserTable));
    // Stays -1 for a type outside 0 to 6, which leaves the rate box as it was. Type 3 uses the
    // modulation rate but has no table combo.
    int rate = -1;
    if (phaser)
        rate = byte(map.phaserRateHi) * 256 + byte(map.phaserRateLo);
    else if (chorusOrFlanger || type == 3)
        rate = byte(map.modRateHi) * 256 + byte(map.modRateLo);
    if (rate >= 0)
        host_.EfxParBox(kModRateBox, rate, RateText(rate));
    // Of the chorus and flanger group only types 1 and 5 show feedback; for 0 and 4 the box is
    // left alone, although the byte has been stored.
    if (type == 1 || type == 5)
        EfxBoxShown(kModFeedbackBox, byte(map.modFbk));
    else if (phaser)
        EfxBoxShown(kModFeedbackBox, byte(map.phaserFbk));
    const int tremolo = byte(map.tremoloRateHi) * 256 + byte(map.tremoloRateLo);
    host_.EfxParBox(kTremoloRateBox, tremolo, RateText(tremolo));
    EfxBoxShown(kModAmpBox, byte(map.modAmp));
}

void ReceivedParameters::RC_EfxRoom(Payload payload)
{
    const auto t = Selected();
    if (!t)
        return;
    const auto m = EfxMember(*t, payload[7]);
    if (!m)
        return;
    const SyncRecordMap& map = t->map;
    t->At(map.Member(map.roomType, *m)) = payload[4];
    t->At(map.Member(map.roomDecayIdx, *m)) = payload[5];
    t->At(map.Member(map.roomPar3, *m)) = payload[6];
    host_.ReturnTypeCaptions(t->family);
    if (!host_.EditEfxShown(t->slot))
        return;
    if (t->family == 1) {
        host_.InitEfxPair(kRoomPair);
        return;
    }
    const ScopedFlag setting(host_.ControlsBeingSet());
    host_.ComboEfx4(payload[4]);
    const int index = payload[5];
    // The room type chooses which decay table the index refers to, so the same index can mean
    // different times. A type above 2 has no table, and the box then gets the plain index through
    // EfxParValue.
    const double* decay = payload[4] == 0   ? TableEntry(host_.SmallRoomDecay(), index)
                          : payload[4] == 1 ? TableEntry(host_.MidRoomDecay(), index)
                          : payload[4] == 2 ? TableEntry(host_.LargeRoomDecay(), index)
                                            : nullptr;
    if (decay != nullptr)
        host_.EfxParBox(kRoomDecayBox, index, DecimalText(*decay));
    else
        host_.EfxParValue(kRoomDecayBox, index);
}

} // namespace qz::sync
