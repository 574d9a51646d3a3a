#include "faultkit/AdversarialMemory.h"

#include "faultkit/FaultColumns.h"
#include "qzsim/Simulator.h"
#include "state/MemoryImage.h"
#include "state/SetupRecord.h"
#include "state/StateRecord28.h"
#include "sync/RefreshEngine.h"

#include <cstdlib>
#include <span>
#include <string_view>

namespace qz::faults {

namespace {

using sync::RecordField;

// One byte: element [i][j] of a record field (a single byte takes 0, 0; a row takes i).
struct Poke {
    std::string_view field;
    int i;
    int j;
    uint8_t value;
};

// Fields both families have, in the same shape. Levels, pans, codes, indexes and frequencies
// beyond their laws; switch bytes with bits beside bit 0.
constexpr Poke kBoth[] = {
    // The monitor: a source that makes the fill force LINK (sources 0 of both families), the
    // routing to the aux pair that forces it too and copies the pair, the mixer's LINK off.
    {"MonSrc", 0, 0, 0},
    {"MonToAux", 0, 0, 1},
    {"MonLink", 0, 0, 0},
    {"MonFaderL", 0, 0, 159},
    {"MonFaderR", 0, 0, 152},
    {"MonMute", 0, 0, 0x10},
    // Main mute bytes other than 0 and 1: muted with other bits, not muted with other bits.
    {"MainMasterMute", 0, 0, 241},
    {"MainOutMute", 0, 0, 0xF0},
    // Main output linked with unequal sides.
    {"MainOutLink", 0, 0, 1},
    {"MainOut", 0, 0, 255},
    {"MainOut", 1, 0, 100},
    {"MainPhase", 0, 0, 0x82},
    {"MainEqByp", 0, 0, 5},
    {"MainGeqByp", 0, 0, 6},
    {"MainDlf", 0, 0, 0x82},
    {"MainFbkOff", 0, 0, 7},
    // Input pair 0 linked, its members unequal.
    {"InFader", 0, 0, 255},
    {"InFader", 1, 0, 20},
    {"InPan", 1, 0, 200},
    {"InGainSens", 2, 0, 250},
    {"InNGThr", 3, 0, 0x7F},
    {"InNGAtk", 4, 0, 99},
    {"InNGRel", 5, 0, 99},
    {"InNGHold", 6, 0, 255},
    {"InDlyMsHi", 7, 0, 0xFF},
    {"InDlyMsLo", 7, 0, 0xFF},
    {"InDlyFrac", 8, 0, 99},
    {"InEqType", 9, 0, 9},
    {"InEqFreqHi", 9, 1, 0xFF},
    {"InEqFreqLo", 9, 1, 0xFF},
    {"InEqQ", 9, 2, 250},
    {"InEqGain", 9, 3, 0x7F},
    {"InEqMorphGain", 10, 0, 0xFF},
    {"InHPFreqHi", 11, 0, 0},
    {"InHPFreqLo", 11, 0, 0},
    {"InCmpThr", 12, 0, 250},
    {"InCmpRatio", 13, 0, 0x7F},
    {"InCmpKnee", 14, 0, 200},
    {"InCmpRel", 15, 0, 99},
    {"InCmpAtk", 0, 0, 99},
    {"FbkFreqDisp", 0, 0, 99},
    {"FbkSrcChn", 1, 0, 99},
    {"EfxSend", 0, 5, 250},
    {"AuxSend", 1, 6, 250},
    {"EfxRtnPan", 2, 0, 200},
    {"EfxRtnAux", 0, 3, 250},
    {"MainMaster", 0, 0, 250},
    {"MainEqType", 0, 0, 9},
    {"MainEqGain", 1, 0, 0x7F},
    {"MainEqQ", 2, 0, 250},
    {"MainEqFreqHi", 3, 0, 0},
    {"MainEqFreqLo", 3, 0, 0},
    {"MainGeq", 4, 0, 99},
    {"MainHPType", 0, 0, 20},
    {"MainHPFreqHi", 0, 0, 0xFF},
    {"MainHPFreqLo", 0, 0, 0xFF},
    {"MainLPType", 0, 0, 20},
    {"MainLPFreqHi", 0, 0, 0},
    {"MainLPFreqLo", 0, 0, 0},
    {"MainCmpRatio", 0, 0, 0x7F},
    {"MainDlyMsHi", 0, 0, 0xFF},
    {"MainDlyMsLo", 0, 0, 0xFF},
    {"MainDlyFrac", 0, 0, 99},
    {"MainDlfLoBoost", 0, 0, 200},
    {"MainFbkFreqDisp", 0, 0, 99},
    {"AuxMaster", 0, 0, 250},
    {"AuxEqType", 1, 0, 9},
    {"AuxEqGain", 1, 1, 0x7F},
    {"AuxGeq", 2, 3, 99},
    {"AuxHPType", 3, 0, 20},
    {"AuxLPType", 0, 0, 20},
    {"AuxHPFreqHi", 1, 0, 0},
    {"AuxHPFreqLo", 1, 0, 0},
    {"AuxCmpRatio", 2, 0, 0x7F},
    {"AuxDlyFrac", 3, 0, 99},
    {"AuxFbkFreqDisp", 0, 0, 99},
    {"DcaFader", 0, 0, 255},
    {"DuckerOn", 0, 0, 7},
    {"DuckerRel", 0, 0, 99},
    {"DuckerAtk", 0, 0, 99},
    {"DuckerHold", 0, 0, 250},
    {"DuckerThr", 0, 0, 250},
    {"DuckerAtt", 0, 0, 250},
    {"AutoMixOn", 0, 0, 5},
    // The effects (member 0 in the larger family): FX1's low-pass at 0 Hz, types, indexes and
    // levels beyond their lists.
    {"Efx1LPFreqHi", 0, 0, 0},
    {"Efx1LPFreqLo", 0, 0, 0},
    {"Efx1LPType", 0, 0, 9},
    {"Efx1HPType", 0, 0, 9},
    {"Efx1HPFreqHi", 0, 0, 0},
    {"Efx1HPFreqLo", 0, 0, 0},
    {"Efx1EqGain", 0, 0, 0x7F},
    {"RevDensity", 0, 0, 200},
    {"RevPreDlyMs", 0, 0, 250},
    {"RevDecayIdx", 0, 0, 60},
    {"RevPreDlyFrac", 0, 0, 99},
    {"DlyMsHi", 0, 0, 0xFF},
    {"DlyMsLo", 0, 0, 0xFF},
    {"DlyFrac", 0, 0, 99},
    {"DlyFbk", 0, 0, 200},
    {"Efx2LPType", 0, 0, 9},
    {"Efx2EqGain", 0, 0, 0x7F},
    {"Efx3HPFreqHi", 0, 0, 0},
    {"Efx3HPFreqLo", 0, 0, 0},
    {"ModType", 0, 0, 30},
    {"ModTable", 0, 0, 5},
    {"ModRateHi", 0, 0, 0xFF},
    {"ModRateLo", 0, 0, 0xFF},
    {"ModFbk", 0, 0, 200},
    {"PhaserTable", 0, 0, 9},
    {"ModAmp", 0, 0, 200},
    {"RoomType", 0, 0, 9},
    {"RoomDecayIdx", 0, 0, 99},
};

// The 16-channel family: the aux pair the monitor routes to is aux 3/4; input pair 0 linked.
constexpr Poke kOnly16[] = {
    {"InLinkMask", 0, 0, 0x01},
    {"AuxOut", 2, 0, 100},
    {"AuxOut", 3, 0, 140},
    {"AuxOutMuteMask", 0, 0, 0x04},
    {"EfxRtn", 1, 0, 250},
    {"EfxMaster", 0, 0, 250},
};

// The 28-channel family: the aux pair is aux 5/6; input pair 0 (the last mask byte holds
// pairs 0..7) and every effect pair linked.
constexpr Poke kOnly28[] = {
    {"InLinkMask", 1, 0, 0x01},
    {"AuxOut", 4, 0, 100},
    {"AuxOut", 5, 0, 140},
    {"AuxOutMuteMask", 0, 0, 0x10},
    {"EfxLinkMask", 0, 0, 0x0F},
    {"EfxRtnMuteMask", 0, 0, 0x01},
    {"EfxMasterMuteMask", 0, 0, 0x20},
};

// Setup bytes of both families beyond their laws.
constexpr Poke kSetup[] = {
    {"LanMode", 0, 0, 7},       {"WlanOn", 0, 0, 5},         {"WlanMode", 0, 0, 9},
    {"WlanSecurity", 0, 0, 9},  {"ApOn", 0, 0, 6},           {"ApSecurity", 0, 0, 9},
    {"ApChannel", 0, 0, 99},    {"RtaMicLev", 0, 0, 250},    {"RtaSamples", 0, 0, 99},
    {"RtaPNoiseLev", 0, 0, 250}, {"UsbSrcType", 0, 0, 9},    {"UsbFileSpan", 0, 0, 200},
    {"UsbPreGeqMask", 0, 0, 0xFF}, {"UsbOutMask", 1, 0, 0},
};

const FieldInfo& SetupField(bool big, std::string_view name)
{
    const std::span<const FieldInfo> fields =
        big ? std::span<const FieldInfo>(kSetupFields28) : std::span<const FieldInfo>(kSetupFields16);
    for (const FieldInfo& f : fields)
        if (name == f.name)
            return f;
    std::abort();
}

constexpr int kEffectPairs = 4;
constexpr int kAuxBuses28 = 6;

// Record fields of the 28-channel effects that hold one entry per member of a pair ([2] or
// [2][bands]): from the effect EQ's switch to the room's third byte, and the low-pass of FX1.
bool IsMemberField(const FieldInfo& f)
{
    const FieldInfo& first = RecordField(1, "Efx1HPType");
    const FieldInfo& last = RecordField(1, "TremoloRateHi");
    const FieldInfo& lowPass = RecordField(1, "Efx1LPFreqLo");
    const bool inEffects = f.recordOffset >= first.recordOffset && f.recordOffset <= last.recordOffset;
    const bool fx1LowPass = f.recordOffset >= RecordField(1, "Efx1LPType").recordOffset &&
                            f.recordOffset <= lowPass.recordOffset;
    return (inEffects || fx1LowPass) && f.dimA == 2;
}

}  // namespace

std::vector<uint8_t> AdversarialMemory(MixerFamily family, const std::vector<uint8_t>& memory)
{
    const bool big = family == MixerFamily::Family28;
    const int f = big ? 1 : 0;
    const int end = big ? kMixBlockEnd28 : kMixBlockEnd16;
    std::vector<uint8_t> image(memory);
    image.resize(static_cast<std::size_t>(end + 1), 0);
    const auto at = [&](int address) -> uint8_t& { return image[static_cast<std::size_t>(address)]; };
    const auto poke = [&](const Poke& p) { at(RecordField(f, p.field).DeviceAddressOf(p.i, p.j)) = p.value; };
    for (const Poke& p : kSetup)
        at(SetupField(big, p.field).DeviceAddressOf(p.i, p.j)) = p.value;
    for (const Poke& p : kBoth)
        poke(p);
    for (const Poke& p : big ? std::span<const Poke>(kOnly28) : std::span<const Poke>(kOnly16))
        poke(p);
    if (big) {
        // Every linked effect pair with unequal members: masters, returns to the main bus (level
        // and pan) and to every aux bus, and every parameter the members keep apart.
        for (int k = 0; k < kEffectPairs; ++k) {
            at(RecordField(1, "EfxMaster").DeviceAddressOf(k)) = static_cast<uint8_t>(100 + k);
            at(RecordField(1, "EfxMaster").DeviceAddressOf(k + kEffectPairs)) = static_cast<uint8_t>(150 + k);
            at(RecordField(1, "EfxRtn").DeviceAddressOf(k)) = static_cast<uint8_t>(60 + k);
            at(RecordField(1, "EfxRtn").DeviceAddressOf(k + kEffectPairs)) = static_cast<uint8_t>(120 + k);
            at(RecordField(1, "EfxRtnPan").DeviceAddressOf(k)) = static_cast<uint8_t>(10 + k);
            at(RecordField(1, "EfxRtnPan").DeviceAddressOf(k + kEffectPairs)) = static_cast<uint8_t>(50 + k);
            for (int aux = 0; aux < kAuxBuses28; ++aux) {
                at(RecordField(1, "EfxRtnAux").DeviceAddressOf(aux, k)) = static_cast<uint8_t>(40 + aux);
                at(RecordField(1, "EfxRtnAux").DeviceAddressOf(aux, k + kEffectPairs)) = static_cast<uint8_t>(90 + aux);
            }
        }
        for (const FieldInfo& field : kStateFields28) {
            if (!IsMemberField(field))
                continue;
            const int bands = field.IsGrid() ? field.dimB : 1;
            for (int band = 0; band < bands; ++band)
                at(field.DeviceAddressOf(1, band)) = static_cast<uint8_t>(at(field.DeviceAddressOf(0, band)) + 3);
        }
    }
    return image;
}

void MakeAdversarialMixer(qzsim::Simulator& sim, MixerFamily family, bool intoMemory)
{
    const std::vector<uint8_t> memory = sim.MemorySnapshot();
    const std::vector<uint8_t> adversarial = AdversarialMemory(family, memory);
    const std::vector<uint8_t> mix(adversarial.begin() + kSetupBlockSize, adversarial.end());
    sim.SetFactoryMix(mix);
    sim.WriteMemory(kSetupBlockSize, mix);
    constexpr uint8_t kPresetStore = 56;
    for (uint8_t n = 0; n < 5; ++n)
        sim.InjectFrame({0xF0, 0x16, kOtherClientId, kPresetStore, n, 0, 0, 0, 0, 0, 0, 0, 0xF7});
    if (intoMemory) {
        const uint8_t presetNumber = sim.MemoryAt(family == MixerFamily::Family28 ? 222 : 218);
        sim.WriteMemory(0, {adversarial.begin(), adversarial.begin() + kSetupBlockSize});
        sim.WriteMemory(family == MixerFamily::Family28 ? 222 : 218, {presetNumber});
    } else {
        sim.WriteMemory(kSetupBlockSize, {memory.begin() + kSetupBlockSize, memory.end()});
    }
}

}  // namespace qz::faults
