#pragma once
// Where the handlers of received parameter messages find their fields in a slot's mix record,
// per family, and how many channels, buses and effects each family has. Offsets are record
// offsets (StateRecord16 / StateRecord28). A two-dimensional field [a][b] of first width A
// keeps element [a][b] at offset + a + A * b; an effect field of the 28-channel family holds
// its two pair members side by side (memberStride 1), the 16-channel family one byte.

#include "state/ChannelMask.h"

namespace qz::sync {

struct SyncRecordMap {
    int family = 0;
    int channels = 16;   // entries of a per-channel field
    int strips = 16;     // strips and overview columns
    int micScaleEnd = 12; // the gain's mic scale can apply only below this channel
    int phantomChannels = 8;
    int fx = 4;
    int aux = 4;
    int pairs = 8;
    int maskBytes = 2;   // per-channel masks
    int phantomBytes = 1;
    int linkBytes = 1;
    int efxSendSlots = 16; // channel slots of an effect send and its pick-off mask
    int memberStride = 0;
    int recordSize = 0;

    int inMicLineMask, inPhantomMask, inLinkMask, inPhaseMask, inGainSens, inMuteMask, inFader, inPan;
    int inMutePstMask, inDlyMsHi, inDlyMsLo, inDlyFrac, inNGThr, inNGAtk, inNGRel, inNGHold;
    int inEqMorphMask, inEqBypMask, inEqType, inEqFreqHi, inEqFreqLo, inEqQ, inEqGain, inEqMorphGain;
    int inHPMask, inHPFreqHi, inHPFreqLo, inCmpThr, inCmpRatio, inCmpKnee, inCmpRel, inCmpAtk;
    int fbkOffMask, fbkFreqDisp, fbkSrcChn;
    int efxSendPaflMask, efxSend, auxSendPaflMask, auxSend, inSoloPaflMask, inSoloMask;
    int efxMasterMuteMask, efxMaster, efxRtnMuteMask, efxRtn, efxRtnPan, efxRtnAuxMuteMask, efxRtnAux;
    int efxSoloMask, mainMasterMute, mainPhase, mainMaster, mainOutMute, mainOut;
    int mainEqByp, mainEqType, mainEqFreqHi, mainEqFreqLo, mainEqQ, mainEqGain, mainGeqByp, mainGeq;
    int mainHPType, mainHPFreqHi, mainHPFreqLo, mainLPType, mainLPFreqHi, mainLPFreqLo;
    int mainCmpThr, mainCmpRatio, mainCmpKnee, mainCmpRel, mainCmpAtk;
    int mainDlyMsHi, mainDlyMsLo, mainDlyFrac, mainDlf, mainDlfLoBoost, mainDlfHiBoost;
    int mainFbkOff, mainFbkFreqDisp;
    int auxMasterMuteMask, auxPhaseMask, auxMaster, auxOutMuteMask, auxOut;
    int auxEqBypMask, auxEqType, auxEqFreqHi, auxEqFreqLo, auxEqQ, auxEqGain, auxGeqBypMask, auxGeq;
    int auxHPType, auxHPFreqHi, auxHPFreqLo, auxLPType, auxLPFreqHi, auxLPFreqLo;
    int auxCmpThr, auxCmpRatio, auxCmpKnee, auxCmpRel, auxCmpAtk;
    int auxDlyMsHi, auxDlyMsLo, auxDlyFrac, auxFbkOffMask, auxFbkFreqDisp;
    int monMute, monFaderL, monFaderR, monToAux, monSrc;
    int dcaMask, dcaFader, dcaMuteMask, dcaSoloMask;
    int duckerOn, duckerPriorityMask, duckerRel, duckerAtk, duckerHold, duckerThr, duckerAtt;
    int efxEqBypMask, efxLinkMask = -1;
    int efx1HPType, efx1HPFreqHi, efx1HPFreqLo, efx1LPType, efx1LPFreqHi, efx1LPFreqLo;
    int efx1EqGain, efx1EqFreqHi, efx1EqFreqLo, efx1EqQ;
    int efx2HPType, efx2HPFreqHi, efx2HPFreqLo, efx2LPType, efx2LPFreqHi, efx2LPFreqLo;
    int efx2EqGain, efx2EqFreqHi, efx2EqFreqLo, efx2EqQ;
    int efx3HPType, efx3HPFreqHi, efx3HPFreqLo, efx3LPType, efx3LPFreqHi, efx3LPFreqLo;
    int efx3EqGain, efx3EqFreqHi, efx3EqFreqLo, efx3EqQ;
    int revDensity, revPreDlyMs, revDecayIdx, revPreDlyFrac, revPar5;
    int dlyMsLo, dlyMsHi, dlyFbk, dlyFrac;
    int modType, modTable, modRateLo, modFbk, phaserTable, phaserRateLo, phaserFbk, modAmp, tremoloRateLo;
    int modRateHi, phaserRateHi, tremoloRateHi;
    int roomType, roomDecayIdx, roomPar3;

    // Byte of an effect field for a pair member (always 0 in the 16-channel family).
    int Member(int offset, int member) const { return offset + member * memberStride; }
    // Element [i][j] of a two-dimensional field whose first width is `widthA`.
    static int Grid(int offset, int widthA, int i, int j) { return offset + i + widthA * j; }
    // Band `band` of a reverb EQ field: [member][band] in the 28-channel record, [band] in the
    // 16-channel record.
    int ReverbBand(int offset, int member, int band) const
    {
        return memberStride == 0 ? offset + band : offset + member + 2 * band;
    }

    MaskRef ChannelMask(int offset) const { return {offset, 1, maskBytes}; }
    MaskRef ByteMask(int offset) const { return {offset, 1, 1}; }
    MaskRef PhantomMask() const { return {inPhantomMask, 1, phantomBytes}; }
    MaskRef LinkMask() const { return {inLinkMask, 1, linkBytes}; }
    // DCA d's member mask: its bytes are interleaved with the other DCAs' (all high bytes first).
    MaskRef DcaMask(int dca) const { return {dcaMask + dca, 4, maskBytes}; }
    MaskRef EfxSendPaflMask(int fx) const { return {efxSendPaflMask + fx, this->fx, 2}; }
    MaskRef AuxSendPaflMask(int a) const { return {auxSendPaflMask + a, aux, maskBytes}; }
};

// The map of family 0 or 1; nullptr for any other family.
const SyncRecordMap* SyncRecordMapOf(int family);

} // namespace qz::sync
