#pragma once
// What the console's bus screens need to know of a family: counts, strip views, where each of
// their fields lies in a slot's mix record, and the monitor's options. Record offsets are
// offsets into StateRecord16/28; a field's device address is 256 + its offset.

#include "state/ChannelMask.h"

#include <array>
#include <string_view>
#include <vector>

namespace qz::buses {

struct BusFamily {
    int family = 0;
    int inputs = 16;       // input channels the groups visit
    int maskBytes = 2;     // width of an input channel mask
    int effects = 4;
    int auxBuses = 4;
    int views = 9;         // strip views 0..views-1
    int firstFxView = 5;   // FX1's strip view

    // Input channels.
    int inMuteMask = 0;
    int inSoloMask = 0;
    // Effect masters and returns.
    int efxMasterMuteMask = 0;
    int efxMaster = 0;
    int efxLinkMask = -1;  // family 1 only
    int efxRtnMuteMask = 0;
    int efxRtn = 0;
    int efxRtnPan = 0;
    int efxRtnAuxMuteMask = 0;
    int efxRtnAux = 0;     // [aux][fx]: aux + auxBuses * fx
    int efxSoloMask = 0;
    // Main bus.
    int mainMasterMute = 0;
    int mainPhase = 0;
    int mainMaster = 0;
    int mainOutMute = 0;
    int mainOut = 0;
    int mainOutLink = 0;
    // Aux buses.
    int auxMasterMuteMask = 0;
    int auxPhaseMask = 0;
    int auxMaster = 0;
    int auxOutMuteMask = 0;
    int auxOut = 0;
    // Monitor.
    int monMute = 0;
    int monFaderL = 0;
    int monToAux = 0;
    int monSrc = 0;
    int monFaderR = 0;
    int monLink = 0;
    // Groups.
    int inMuteGroupMask = 0;        // [group][byte]: group + 4 * byte
    int efxRtnMuteGroupMask = 0;
    int efxRtnAuxMuteGroupMask = 0; // [aux][group]: aux + auxBuses * group
    int efxMasterMuteGroupMask = 0;
    int auxMasterMuteGroupMask = 0;
    int muteGroupOnMask = 0;
    int inSoloGroupMask = 0;
    int efxSoloGroupMask = 0;
    int soloGroupOnMask = 0;
    // DCAs.
    int dcaFader = 0;
    int dcaMuteMask = 0;
    int dcaSoloMask = 0;

    // Monitor options: the sources, the routings, the sources that force the link and the aux
    // pair the monitor may feed (0-based aux numbers).
    std::vector<std::string_view> monitorSources;
    std::array<std::string_view, 3> monitorRoutings{};
    std::array<int, 2> linkForcingSources{};
    int firstPairAux = 2;
    int secondPairAux = 3;

    int FxView(int fx) const { return firstFxView + fx; }
    bool IsAuxView(int view) const { return view >= 1 && view <= auxBuses; }
    bool IsFxView(int view) const { return view >= firstFxView && view < views; }
    int FxOfView(int view) const { return view - firstFxView; }
    int EfxRtnAuxOffset(int aux, int fx) const { return efxRtnAux + aux + auxBuses * fx; }
    int EfxRtnAuxMuteGroupOffset(int aux, int group) const
    {
        return efxRtnAuxMuteGroupMask + aux + auxBuses * group;
    }
};

const BusFamily& BusFamilyFor(int family);

inline constexpr int kMixBlockAddress = 256;
inline int DeviceAddress(int recordOffset) { return kMixBlockAddress + recordOffset; }

// Input channel masks of a family: InMuteMask, InSoloMask and the group tables.
MaskRef InMuteMaskRef(const BusFamily& f);
MaskRef InSoloMaskRef(const BusFamily& f);
MaskRef InMuteGroupMaskRef(const BusFamily& f, int group);
MaskRef InSoloGroupMaskRef(const BusFamily& f, int group);
// A one-byte mask at a record offset.
inline MaskRef ByteMaskRef(int offset) { return {offset, 1, 1}; }

} // namespace qz::buses
