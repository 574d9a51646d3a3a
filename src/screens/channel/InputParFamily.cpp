/*
 * Builds the two constant descriptors that tell the channel editor its channel ranges and where
 * its fields lie in a slot's record. Each starts as a set of counts, and WithOffsets adds the byte
 * positions taken from that family's own record type, so one body of editor code can work on
 * either layout. InputParFamilyOf hands out a reference to one of them, and SourceClassOf sorts a
 * channel by the bounds it holds.
 */
#include "screens/channel/InputParFamily.h"

#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <cstddef>

namespace qz::channel {

namespace {

#define QZ_EDITOR_OFFSET(Record, Field) static_cast<int>(offsetof(Record, Field))

// Works on a copy and returns it, so the counts given by the caller pass through unchanged. A
// record type that lacks one of these fields stops the build.
template <typename Record>
constexpr InputParFamily WithOffsets(InputParFamily f)
{
    f.inMicLineMask = QZ_EDITOR_OFFSET(Record, InMicLineMask);
    f.inPhantomMask = QZ_EDITOR_OFFSET(Record, InPhantomMask);
    f.inLinkMask = QZ_EDITOR_OFFSET(Record, InLinkMask);
    f.inPhaseMask = QZ_EDITOR_OFFSET(Record, InPhaseMask);
    f.inGainSens = QZ_EDITOR_OFFSET(Record, InGainSens);
    f.inMutePstMask = QZ_EDITOR_OFFSET(Record, InMutePstMask);
    f.inDlyMsHi = QZ_EDITOR_OFFSET(Record, InDlyMsHi);
    f.inDlyMsLo = QZ_EDITOR_OFFSET(Record, InDlyMsLo);
    f.inDlyFrac = QZ_EDITOR_OFFSET(Record, InDlyFrac);
    f.inNGThr = QZ_EDITOR_OFFSET(Record, InNGThr);
    f.inNGAtk = QZ_EDITOR_OFFSET(Record, InNGAtk);
    f.inNGRel = QZ_EDITOR_OFFSET(Record, InNGRel);
    f.inNGHold = QZ_EDITOR_OFFSET(Record, InNGHold);
    f.inCmpThr = QZ_EDITOR_OFFSET(Record, InCmpThr);
    f.inCmpRatio = QZ_EDITOR_OFFSET(Record, InCmpRatio);
    f.inCmpKnee = QZ_EDITOR_OFFSET(Record, InCmpKnee);
    f.inCmpRel = QZ_EDITOR_OFFSET(Record, InCmpRel);
    f.inCmpAtk = QZ_EDITOR_OFFSET(Record, InCmpAtk);
    f.fbkOffMask = QZ_EDITOR_OFFSET(Record, FbkOffMask);
    f.fbkFreqDisp = QZ_EDITOR_OFFSET(Record, FbkFreqDisp);
    f.fbkSrcChn = QZ_EDITOR_OFFSET(Record, FbkSrcChn);
    f.inSoloPaflMask = QZ_EDITOR_OFFSET(Record, InSoloPaflMask);
    f.inSoloMask = QZ_EDITOR_OFFSET(Record, InSoloMask);
    f.recordSize = static_cast<int>(sizeof(Record));
    return f;
}

#undef QZ_EDITOR_OFFSET

// Empty braces keep the header's defaults: family 0 with 16 channels in 8 pairs.
constexpr InputParFamily kFamily16 = WithOffsets<StateRecord16>({});

constexpr InputParFamily kFamily28 = WithOffsets<StateRecord28>({.family = 1,
                                                                  .channels = 30,
                                                                  .pairs = 15,
                                                                  .micEnd = 16,
                                                                  .lineEnd = 24,
                                                                  .networkEnd = 28,
                                                                  .micScaleEnd = 16,
                                                                  .narrowFirst = 24,
                                                                  .maskBytes = 4,
                                                                  .phantomBytes = 2,
                                                                  .linkBytes = 2});

} // namespace

const InputParFamily& InputParFamilyOf(int family)
{
    // Any number other than 1 gets the 16-channel descriptor.
    return family == 1 ? kFamily28 : kFamily16;
}

SourceClass SourceClassOf(const InputParFamily& f, int channel)
{
    // The bounds rise, so the first one above the channel decides: in the 16-channel family 13
    // passes 8 and 12 and stops at 14, which is Network. There is no range check; a negative
    // channel counts as Mic.
    if (channel < f.micEnd)
        return SourceClass::Mic;
    if (channel < f.lineEnd)
        return SourceClass::Line;
    if (channel < f.networkEnd)
        return SourceClass::Network;
    return SourceClass::Usb;
}

} // namespace qz::channel
