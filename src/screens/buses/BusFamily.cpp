/*
 * Builds one description for each of the two mixer families: where the fields lie in its state
 * record, and which counts, names and indexes apply. WithFields fills the offsets from the record
 * type, then Family16 and Family28 add what differs. BusFamilyFor hands out the finished tables,
 * and the MaskRef helpers turn their offsets into mask locations.
 */
#include "screens/buses/BusFamily.h"

#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <cstddef>

namespace qz::buses {

namespace {

// A macro, because offsetof needs the field's name itself. The cast to int fits offsets that can
// also be negative, as PairLinked tests for.
#define QZ_BUS_OFFSET(Record, Field) static_cast<int>(offsetof(Record, Field))

// Both record types must have every field named here, or the instantiation does not compile. A
// field found in one record only is set in that family's own function, as efxLinkMask is.
template <typename Record>
BusFamily WithFields(BusFamily f)
{
    f.inMuteMask = QZ_BUS_OFFSET(Record, InMuteMask);
    f.inSoloMask = QZ_BUS_OFFSET(Record, InSoloMask);
    f.efxMasterMuteMask = QZ_BUS_OFFSET(Record, EfxMasterMuteMask);
    f.efxMaster = QZ_BUS_OFFSET(Record, EfxMaster);
    f.efxRtnMuteMask = QZ_BUS_OFFSET(Record, EfxRtnMuteMask);
    f.efxRtn = QZ_BUS_OFFSET(Record, EfxRtn);
    f.efxRtnPan = QZ_BUS_OFFSET(Record, EfxRtnPan);
    f.efxRtnAuxMuteMask = QZ_BUS_OFFSET(Record, EfxRtnAuxMuteMask);
    f.efxRtnAux = QZ_BUS_OFFSET(Record, EfxRtnAux);
    f.efxSoloMask = QZ_BUS_OFFSET(Record, EfxSoloMask);
    f.mainMasterMute = QZ_BUS_OFFSET(Record, MainMasterMute);
    f.mainPhase = QZ_BUS_OFFSET(Record, MainPhase);
    f.mainMaster = QZ_BUS_OFFSET(Record, MainMaster);
    f.mainOutMute = QZ_BUS_OFFSET(Record, MainOutMute);
    f.mainOut = QZ_BUS_OFFSET(Record, MainOut);
    f.mainOutLink = QZ_BUS_OFFSET(Record, MainOutLink);
    f.auxMasterMuteMask = QZ_BUS_OFFSET(Record, AuxMasterMuteMask);
    f.auxPhaseMask = QZ_BUS_OFFSET(Record, AuxPhaseMask);
    f.auxMaster = QZ_BUS_OFFSET(Record, AuxMaster);
    f.auxOutMuteMask = QZ_BUS_OFFSET(Record, AuxOutMuteMask);
    f.auxOut = QZ_BUS_OFFSET(Record, AuxOut);
    f.monMute = QZ_BUS_OFFSET(Record, MonMute);
    f.monFaderL = QZ_BUS_OFFSET(Record, MonFaderL);
    f.monToAux = QZ_BUS_OFFSET(Record, MonToAux);
    f.monSrc = QZ_BUS_OFFSET(Record, MonSrc);
    f.monFaderR = QZ_BUS_OFFSET(Record, MonFaderR);
    f.monLink = QZ_BUS_OFFSET(Record, MonLink);
    f.inMuteGroupMask = QZ_BUS_OFFSET(Record, InMuteGroupMask);
    f.efxRtnMuteGroupMask = QZ_BUS_OFFSET(Record, EfxRtnMuteGroupMask);
    f.efxRtnAuxMuteGroupMask = QZ_BUS_OFFSET(Record, EfxRtnAuxMuteGroupMask);
    f.efxMasterMuteGroupMask = QZ_BUS_OFFSET(Record, EfxMasterMuteGroupMask);
    f.auxMasterMuteGroupMask = QZ_BUS_OFFSET(Record, AuxMasterMuteGroupMask);
    f.muteGroupOnMask = QZ_BUS_OFFSET(Record, MuteGroupOnMask);
    f.inSoloGroupMask = QZ_BUS_OFFSET(Record, InSoloGroupMask);
    f.efxSoloGroupMask = QZ_BUS_OFFSET(Record, EfxSoloGroupMask);
    f.soloGroupOnMask = QZ_BUS_OFFSET(Record, SoloGroupOnMask);
    f.dcaFader = QZ_BUS_OFFSET(Record, DcaFader);
    f.dcaMuteMask = QZ_BUS_OFFSET(Record, DcaMuteMask);
    f.dcaSoloMask = QZ_BUS_OFFSET(Record, DcaSoloMask);
    return f;
}

BusFamily Family16()
{
    // Counts not set here keep the defaults of BusFamily, so changing a default there changes this
    // family.
    BusFamily f = WithFields<StateRecord16>({});
    f.monitorSources = {"Main LR Out", "Aux 1 Out", "Aux 2 Out", "Aux 3 Out", "Aux 4 Out",
                        "Main Bus",    "Aux 1 Bus", "Aux 2 Bus", "Aux 3 Bus", "Aux 4 Bus"};
    f.monitorRoutings = {"None", "L/R to Aux3/4", "L+R Aux4"};
    // These are indexes into monitorSources, Main LR Out and Main Bus. Reordering that list means
    // renumbering them; in Family28 two more aux outputs move Main Bus from 5 to 7.
    f.linkForcingSources = {0, 5};
    return f;
}

BusFamily Family28()
{
    BusFamily f = WithFields<StateRecord28>({});
    f.family = 1;
    f.inputs = 30;
    // 30 inputs need 30 bits, hence four bytes.
    f.maskBytes = 4;
    f.effects = 8;
    f.auxBuses = 6;
    f.views = 15;
    f.firstFxView = 7;
    f.efxLinkMask = QZ_BUS_OFFSET(StateRecord28, EfxLinkMask);
    f.monitorSources = {"Main LR Out", "Aux 1 Out", "Aux 2 Out", "Aux 3 Out", "Aux 4 Out",
                        "Aux 5 Out",   "Aux 6 Out", "Main Bus",  "Aux 1 Bus", "Aux 2 Bus",
                        "Aux 3 Bus",   "Aux 4 Bus", "Aux 5 Bus", "Aux 6 Bus"};
    f.monitorRoutings = {"None", "L/R to Aux5/6", "L+R Aux6"};
    f.linkForcingSources = {0, 7};
    // Counted from zero, so 4 and 5 are the Aux 5 and Aux 6 of the routing names.
    f.firstPairAux = 4;
    f.secondPairAux = 5;
    return f;
}

#undef QZ_BUS_OFFSET

} // namespace

const BusFamily& BusFamilyFor(int family)
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Every family number other than 1 gets the first table.
    static const BusFamily f16 = Family16();
    static const BusFamily f28 = Family28();
    return family == 1 ? f28 : f16;
}

MaskRef InMuteMaskRef(const BusFamily& f) { return {f.inMuteMask, 1, f.maskBytes}; }
MaskRef InSoloMaskRef(const BusFamily& f) { return {f.inSoloMask, 1, f.maskBytes}; }
// The masks of the groups are interleaved: the group picks the first byte and the step of 4 skips
// the other groups. Group 2 with four mask bytes uses offsets 2, 6, 10 and 14 from the field's
// start.
MaskRef InMuteGroupMaskRef(const BusFamily& f, int group) { return {f.inMuteGroupMask + group, 4, f.maskBytes}; }
MaskRef InSoloGroupMaskRef(const BusFamily& f, int group) { return {f.inSoloGroupMask + group, 4, f.maskBytes}; }

} // namespace qz::buses
