/*
 * Builds one table of byte offsets and counts for each of two state record layouts, so that code
 * holding a table can address either layout without naming its type. A shared template takes the
 * offsets from the record type, and a small builder per family adds what differs. Both tables are
 * filled during static initialisation and stay constant afterwards; the lookup at the end hands
 * out pointers to them. A field that moves within its record needs no edit here, because its
 * offset is recomputed at the next build.
 */
#include "sync/SyncRecordMap.h"

#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <cstddef>

namespace qz::sync {

namespace {

// Record is not a macro parameter: the name is resolved where the macro is used, so it works only
// where a type called Record is in scope, as in the template below. The cast turns the size_t of
// offsetof into the int used for offsets here.
#define QZ_SYNC_OFFSET(Field) static_cast<int>(offsetof(Record, Field))

// One body serves both layouts, so every field named here must exist under the same name in both
// records; a field missing from either stops the build. A field that only one record has belongs
// in that family's builder instead. The order of the assignments has no effect on the result.
template <typename Record>
void TakeOffsets(SyncRecordMap& m)
{
    // Where a field is an array, this is the offset of its first element, and the user of the
    // table has to add the distance to the element wanted.
    m.inMicLineMask = QZ_SYNC_OFFSET(InMicLineMask);
    m.inPhantomMask = QZ_SYNC_OFFSET(InPhantomMask);
    m.inLinkMask = QZ_SYNC_OFFSET(InLinkMask);
    m.inPhaseMask = QZ_SYNC_OFFSET(InPhaseMask);
    m.inGainSens = QZ_SYNC_OFFSET(InGainSens);
    m.inMuteMask = QZ_SYNC_OFFSET(InMuteMask);
    m.inFader = QZ_SYNC_OFFSET(InFader);
    m.inPan = QZ_SYNC_OFFSET(InPan);
    m.inMutePstMask = QZ_SYNC_OFFSET(InMutePstMask);
    // The Hi, Lo and Frac fields of one value get an offset each, so nothing here relies on them
    // being neighbours or on which comes first.
    m.inDlyMsHi = QZ_SYNC_OFFSET(InDlyMsHi);
    m.inDlyMsLo = QZ_SYNC_OFFSET(InDlyMsLo);
    m.inDlyFrac = QZ_SYNC_OFFSET(InDlyFrac);
    m.inNGThr = QZ_SYNC_OFFSET(InNGThr);
    m.inNGAtk = QZ_SYNC_OFFSET(InNGAtk);
    m.inNGRel = QZ_SYNC_OFFSET(InNGRel);
    m.inNGHold = QZ_SYNC_OFFSET(InNGHold);
    m.inEqMorphMask = QZ_SYNC_OFFSET(InEqMorphMask);
    m.inEqBypMask = QZ_SYNC_OFFSET(InEqBypMask);
    m.inEqType = QZ_SYNC_OFFSET(InEqType);
    m.inEqFreqHi = QZ_SYNC_OFFSET(InEqFreqHi);
    m.inEqFreqLo = QZ_SYNC_OFFSET(InEqFreqLo);
    m.inEqQ = QZ_SYNC_OFFSET(InEqQ);
    m.inEqGain = QZ_SYNC_OFFSET(InEqGain);
    m.inEqMorphGain = QZ_SYNC_OFFSET(InEqMorphGain);
    m.inHPMask = QZ_SYNC_OFFSET(InHPMask);
    m.inHPFreqHi = QZ_SYNC_OFFSET(InHPFreqHi);
    m.inHPFreqLo = QZ_SYNC_OFFSET(InHPFreqLo);
    m.inCmpThr = QZ_SYNC_OFFSET(InCmpThr);
    m.inCmpRatio = QZ_SYNC_OFFSET(InCmpRatio);
    m.inCmpKnee = QZ_SYNC_OFFSET(InCmpKnee);
    m.inCmpRel = QZ_SYNC_OFFSET(InCmpRel);
    m.inCmpAtk = QZ_SYNC_OFFSET(InCmpAtk);
    m.fbkOffMask = QZ_SYNC_OFFSET(FbkOffMask);
    m.fbkFreqDisp = QZ_SYNC_OFFSET(FbkFreqDisp);
    m.fbkSrcChn = QZ_SYNC_OFFSET(FbkSrcChn);
    m.efxSendPaflMask = QZ_SYNC_OFFSET(EfxSendPaflMask);
    m.efxSend = QZ_SYNC_OFFSET(EfxSend);
    m.auxSendPaflMask = QZ_SYNC_OFFSET(AuxSendPaflMask);
    m.auxSend = QZ_SYNC_OFFSET(AuxSend);
    m.inSoloPaflMask = QZ_SYNC_OFFSET(InSoloPaflMask);
    m.inSoloMask = QZ_SYNC_OFFSET(InSoloMask);
    m.efxMasterMuteMask = QZ_SYNC_OFFSET(EfxMasterMuteMask);
    m.efxMaster = QZ_SYNC_OFFSET(EfxMaster);
    m.efxRtnMuteMask = QZ_SYNC_OFFSET(EfxRtnMuteMask);
    m.efxRtn = QZ_SYNC_OFFSET(EfxRtn);
    m.efxRtnPan = QZ_SYNC_OFFSET(EfxRtnPan);
    m.efxRtnAuxMuteMask = QZ_SYNC_OFFSET(EfxRtnAuxMuteMask);
    m.efxRtnAux = QZ_SYNC_OFFSET(EfxRtnAux);
    m.efxSoloMask = QZ_SYNC_OFFSET(EfxSoloMask);
    m.mainMasterMute = QZ_SYNC_OFFSET(MainMasterMute);
    m.mainPhase = QZ_SYNC_OFFSET(MainPhase);
    m.mainMaster = QZ_SYNC_OFFSET(MainMaster);
    m.mainOutMute = QZ_SYNC_OFFSET(MainOutMute);
    m.mainOut = QZ_SYNC_OFFSET(MainOut);
    m.mainEqByp = QZ_SYNC_OFFSET(MainEqByp);
    m.mainEqType = QZ_SYNC_OFFSET(MainEqType);
    m.mainEqFreqHi = QZ_SYNC_OFFSET(MainEqFreqHi);
    m.mainEqFreqLo = QZ_SYNC_OFFSET(MainEqFreqLo);
    m.mainEqQ = QZ_SYNC_OFFSET(MainEqQ);
    m.mainEqGain = QZ_SYNC_OFFSET(MainEqGain);
    m.mainGeqByp = QZ_SYNC_OFFSET(MainGeqByp);
    m.mainGeq = QZ_SYNC_OFFSET(MainGeq);
    m.mainHPType = QZ_SYNC_OFFSET(MainHPType);
    m.mainHPFreqHi = QZ_SYNC_OFFSET(MainHPFreqHi);
    m.mainHPFreqLo = QZ_SYNC_OFFSET(MainHPFreqLo);
    m.mainLPType = QZ_SYNC_OFFSET(MainLPType);
    m.mainLPFreqHi = QZ_SYNC_OFFSET(MainLPFreqHi);
    m.mainLPFreqLo = QZ_SYNC_OFFSET(MainLPFreqLo);
    m.mainCmpThr = QZ_SYNC_OFFSET(MainCmpThr);
    m.mainCmpRatio = QZ_SYNC_OFFSET(MainCmpRatio);
    m.mainCmpKnee = QZ_SYNC_OFFSET(MainCmpKnee);
    m.mainCmpRel = QZ_SYNC_OFFSET(MainCmpRel);
    m.mainCmpAtk = QZ_SYNC_OFFSET(MainCmpAtk);
    m.mainDlyMsHi = QZ_SYNC_OFFSET(MainDlyMsHi);
    m.mainDlyMsLo = QZ_SYNC_OFFSET(MainDlyMsLo);
    m.mainDlyFrac = QZ_SYNC_OFFSET(MainDlyFrac);
    m.mainDlf = QZ_SYNC_OFFSET(MainDlf);
    m.mainDlfLoBoost = QZ_SYNC_OFFSET(MainDlfLoBoost);
    m.mainDlfHiBoost = QZ_SYNC_OFFSET(MainDlfHiBoost);
    m.mainFbkOff = QZ_SYNC_OFFSET(MainFbkOff);
    m.mainFbkFreqDisp = QZ_SYNC_OFFSET(MainFbkFreqDisp);
    // The Aux fields are mapped apart from the similarly named Main ones above; neither set can be
    // derived from the other by adding a constant.
    m.auxMasterMuteMask = QZ_SYNC_OFFSET(AuxMasterMuteMask);
    m.auxPhaseMask = QZ_SYNC_OFFSET(AuxPhaseMask);
    m.auxMaster = QZ_SYNC_OFFSET(AuxMaster);
    m.auxOutMuteMask = QZ_SYNC_OFFSET(AuxOutMuteMask);
    m.auxOut = QZ_SYNC_OFFSET(AuxOut);
    m.auxEqBypMask = QZ_SYNC_OFFSET(AuxEqBypMask);
    m.auxEqType = QZ_SYNC_OFFSET(AuxEqType);
    m.auxEqFreqHi = QZ_SYNC_OFFSET(AuxEqFreqHi);
    m.auxEqFreqLo = QZ_SYNC_OFFSET(AuxEqFreqLo);
    m.auxEqQ = QZ_SYNC_OFFSET(AuxEqQ);
    m.auxEqGain = QZ_SYNC_OFFSET(AuxEqGain);
    m.auxGeqBypMask = QZ_SYNC_OFFSET(AuxGeqBypMask);
    m.auxGeq = QZ_SYNC_OFFSET(AuxGeq);
    m.auxHPType = QZ_SYNC_OFFSET(AuxHPType);
    m.auxHPFreqHi = QZ_SYNC_OFFSET(AuxHPFreqHi);
    m.auxHPFreqLo = QZ_SYNC_OFFSET(AuxHPFreqLo);
    m.auxLPType = QZ_SYNC_OFFSET(AuxLPType);
    m.auxLPFreqHi = QZ_SYNC_OFFSET(AuxLPFreqHi);
    m.auxLPFreqLo = QZ_SYNC_OFFSET(AuxLPFreqLo);
    m.auxCmpThr = QZ_SYNC_OFFSET(AuxCmpThr);
    m.auxCmpRatio = QZ_SYNC_OFFSET(AuxCmpRatio);
    m.auxCmpKnee = QZ_SYNC_OFFSET(AuxCmpKnee);
    m.auxCmpRel = QZ_SYNC_OFFSET(AuxCmpRel);
    m.auxCmpAtk = QZ_SYNC_OFFSET(AuxCmpAtk);
    m.auxDlyMsHi = QZ_SYNC_OFFSET(AuxDlyMsHi);
    m.auxDlyMsLo = QZ_SYNC_OFFSET(AuxDlyMsLo);
    m.auxDlyFrac = QZ_SYNC_OFFSET(AuxDlyFrac);
    m.auxFbkOffMask = QZ_SYNC_OFFSET(AuxFbkOffMask);
    m.auxFbkFreqDisp = QZ_SYNC_OFFSET(AuxFbkFreqDisp);
    m.monMute = QZ_SYNC_OFFSET(MonMute);
    m.monFaderL = QZ_SYNC_OFFSET(MonFaderL);
    m.monFaderR = QZ_SYNC_OFFSET(MonFaderR);
    m.monToAux = QZ_SYNC_OFFSET(MonToAux);
    m.monSrc = QZ_SYNC_OFFSET(MonSrc);
    m.dcaMask = QZ_SYNC_OFFSET(DcaMask);
    m.dcaFader = QZ_SYNC_OFFSET(DcaFader);
    m.dcaMuteMask = QZ_SYNC_OFFSET(DcaMuteMask);
    m.dcaSoloMask = QZ_SYNC_OFFSET(DcaSoloMask);
    m.duckerOn = QZ_SYNC_OFFSET(DuckerOn);
    m.duckerPriorityMask = QZ_SYNC_OFFSET(DuckerPriorityMask);
    m.duckerRel = QZ_SYNC_OFFSET(DuckerRel);
    m.duckerAtk = QZ_SYNC_OFFSET(DuckerAtk);
    m.duckerHold = QZ_SYNC_OFFSET(DuckerHold);
    m.duckerThr = QZ_SYNC_OFFSET(DuckerThr);
    m.duckerAtt = QZ_SYNC_OFFSET(DuckerAtt);
    m.efxEqBypMask = QZ_SYNC_OFFSET(EfxEqBypMask);
    // Efx1, Efx2 and Efx3 each have the same ten fields, but all thirty are mapped singly, so the
    // distance between the groups need not be equal.
    m.efx1HPType = QZ_SYNC_OFFSET(Efx1HPType);
    m.efx1HPFreqHi = QZ_SYNC_OFFSET(Efx1HPFreqHi);
    m.efx1HPFreqLo = QZ_SYNC_OFFSET(Efx1HPFreqLo);
    m.efx1LPType = QZ_SYNC_OFFSET(Efx1LPType);
    m.efx1LPFreqHi = QZ_SYNC_OFFSET(Efx1LPFreqHi);
    m.efx1LPFreqLo = QZ_SYNC_OFFSET(Efx1LPFreqLo);
    m.efx1EqGain = QZ_SYNC_OFFSET(Efx1EqGain);
    m.efx1EqFreqHi = QZ_SYNC_OFFSET(Efx1EqFreqHi);
    m.efx1EqFreqLo = QZ_SYNC_OFFSET(Efx1EqFreqLo);
    m.efx1EqQ = QZ_SYNC_OFFSET(Efx1EqQ);
    m.efx2HPType = QZ_SYNC_OFFSET(Efx2HPType);
    m.efx2HPFreqHi = QZ_SYNC_OFFSET(Efx2HPFreqHi);
    m.efx2HPFreqLo = QZ_SYNC_OFFSET(Efx2HPFreqLo);
    m.efx2LPType = QZ_SYNC_OFFSET(Efx2LPType);
    m.efx2LPFreqHi = QZ_SYNC_OFFSET(Efx2LPFreqHi);
    m.efx2LPFreqLo = QZ_SYNC_OFFSET(Efx2LPFreqLo);
    m.efx2EqGain = QZ_SYNC_OFFSET(Efx2EqGain);
    m.efx2EqFreqHi = QZ_SYNC_OFFSET(Efx2EqFreqHi);
    m.efx2EqFreqLo = QZ_SYNC_OFFSET(Efx2EqFreqLo);
    m.efx2EqQ = QZ_SYNC_OFFSET(Efx2EqQ);
    m.efx3HPType = QZ_SYNC_OFFSET(Efx3HPType);
    m.efx3HPFreqHi = QZ_SYNC_OFFSET(Efx3HPFreqHi);
    m.efx3HPFreqLo = QZ_SYNC_OFFSET(Efx3HPFreqLo);
    m.efx3LPType = QZ_SYNC_OFFSET(Efx3LPType);
    m.efx3LPFreqHi = QZ_SYNC_OFFSET(Efx3LPFreqHi);
    m.efx3LPFreqLo = QZ_SYNC_OFFSET(Efx3LPFreqLo);
    m.efx3EqGain = QZ_SYNC_OFFSET(Efx3EqGain);
    m.efx3EqFreqHi = QZ_SYNC_OFFSET(Efx3EqFreqHi);
    m.efx3EqFreqLo = QZ_SYNC_OFFSET(Efx3EqFreqLo);
    m.efx3EqQ = QZ_SYNC_OFFSET(Efx3EqQ);
    m.revDensity = QZ_SYNC_OFFSET(RevDensity);
    m.revPreDlyMs = QZ_SYNC_OFFSET(RevPreDlyMs);
    m.revDecayIdx = QZ_SYNC_OFFSET(RevDecayIdx);
    m.revPreDlyFrac = QZ_SYNC_OFFSET(RevPreDlyFrac);
    m.revPar5 = QZ_SYNC_OFFSET(RevPar5);
    m.dlyMsLo = QZ_SYNC_OFFSET(DlyMsLo);
    m.dlyMsHi = QZ_SYNC_OFFSET(DlyMsHi);
    m.dlyFbk = QZ_SYNC_OFFSET(DlyFbk);
    m.dlyFrac = QZ_SYNC_OFFSET(DlyFrac);
    m.modType = QZ_SYNC_OFFSET(ModType);
    m.modTable = QZ_SYNC_OFFSET(ModTable);
    m.modRateLo = QZ_SYNC_OFFSET(ModRateLo);
    m.modFbk = QZ_SYNC_OFFSET(ModFbk);
    m.phaserTable = QZ_SYNC_OFFSET(PhaserTable);
    m.phaserRateLo = QZ_SYNC_OFFSET(PhaserRateLo);
    m.phaserFbk = QZ_SYNC_OFFSET(PhaserFbk);
    m.modAmp = QZ_SYNC_OFFSET(ModAmp);
    m.tremoloRateLo = QZ_SYNC_OFFSET(TremoloRateLo);
    // The three RateHi fields are taken by name like their RateLo partners above, so a pair may
    // lie apart in the record.
    m.modRateHi = QZ_SYNC_OFFSET(ModRateHi);
    m.phaserRateHi = QZ_SYNC_OFFSET(PhaserRateHi);
    m.tremoloRateHi = QZ_SYNC_OFFSET(TremoloRateHi);
    m.roomType = QZ_SYNC_OFFSET(RoomType);
    m.roomDecayIdx = QZ_SYNC_OFFSET(RoomDecayIdx);
    m.roomPar3 = QZ_SYNC_OFFSET(RoomPar3);

    // This is the full size of the structure, including any padding, so each offset taken above is
    // below it.
    m.recordSize = static_cast<int>(sizeof(Record));
}

// Only offsets and the record size are set here. The family number, the counts and efxLinkMask
// keep the values that SyncRecordMap itself starts with, so changing those initial values changes
// this family.
SyncRecordMap Family16()
{
    SyncRecordMap m{};
    TakeOffsets<StateRecord16>(m);
    return m;
}

// Starts from the same initial values as Family16 and then replaces those that differ. A new
// member of SyncRecordMap whose initial value does not suit this family has to be set here too.
SyncRecordMap Family28()
{
    SyncRecordMap m{};
    m.family = 1;
    m.channels = 32;
    // This is two less than channels, so a loop has to choose its bound with care: 30 and 32 are
    // not interchangeable.
    m.strips = 30;
    m.micScaleEnd = 16;
    m.phantomChannels = 16;
    m.fx = 8;
    m.aux = 6;
    m.pairs = 15;
    // Four bytes give 32 bits, one for each of the 32 channels; likewise the two phantom bytes
    // give 16 bits for 16 channels, and two link bytes have room for 15 pairs.
    m.maskBytes = 4;
    m.phantomBytes = 2;
    m.linkBytes = 2;
    m.memberStride = 1;
    TakeOffsets<StateRecord28>(m);
    // Written out with the record type because Record is not in scope here, and kept out of the
    // template because only this family sets it.
    m.efxLinkMask = static_cast<int>(offsetof(StateRecord28, EfxLinkMask));
    return m;
}

#undef QZ_SYNC_OFFSET

// These are filled before main starts. The order of initialisation between source files is not
// fixed, so a static initialiser elsewhere must not count on their contents.
const SyncRecordMap kFamily16 = Family16();
const SyncRecordMap kFamily28 = Family28();

} // namespace

// The pointer refers to a shared constant table that lasts as long as the program, so the caller
// must not delete it, and repeated calls with one family give the same address. Any number other
// than 0 or 1 yields null, which callers must rule out before reading an offset.
const SyncRecordMap* SyncRecordMapOf(int family)
{
    if (family == 0)
        return &kFamily16;
    if (family == 1)
        return &kFamily28;
    return nullptr;
}

} // namespace qz::sync
