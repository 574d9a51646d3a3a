#pragma once
// The family descriptor of the channel editor: channel counts, source classes, mask widths and
// where the editor finds its fields in a slot's mix record (offsets into StateRecord16/28).

#include "state/ChannelMask.h"

namespace qz::channel {

enum class SourceClass { Mic, Line, Network, Usb };

struct InputParFamily {
    int family = 0;
    int channels = 16;
    int pairs = 8;
    int micEnd = 8;         // mic class: channels below (MIC/LINE choice, +48V, eliminators)
    int lineEnd = 12;       // line class: micEnd up to below this
    int networkEnd = 14;    // network class: lineEnd up to below this; USB class the rest
    int micScaleEnd = 12;   // the gain's mic scale can apply only below this channel
    int narrowFirst = 12;   // gain held to -12..+12 dB from this channel on
    int maskBytes = 2;      // per-channel switch masks
    int phantomBytes = 1;
    int linkBytes = 1;
    int inMicLineMask = 0;
    int inPhantomMask = 0;
    int inLinkMask = 0;
    int inPhaseMask = 0;
    int inGainSens = 0;
    int inMutePstMask = 0;
    int inDlyMsHi = 0;
    int inDlyMsLo = 0;
    int inDlyFrac = 0;
    int inNGThr = 0;
    int inNGAtk = 0;
    int inNGRel = 0;
    int inNGHold = 0;
    int inCmpThr = 0;
    int inCmpRatio = 0;
    int inCmpKnee = 0;
    int inCmpRel = 0;
    int inCmpAtk = 0;
    int fbkOffMask = 0;
    int fbkFreqDisp = 0; // units 1 and 2 at +0 and +1
    int fbkSrcChn = 0;   // units 1 and 2 at +0 and +1
    int inSoloPaflMask = 0;
    int inSoloMask = 0;
    int recordSize = 0;
};

const InputParFamily& InputParFamilyOf(int family);

SourceClass SourceClassOf(const InputParFamily& f, int channel);
inline bool IsMicClass(const InputParFamily& f, int channel) { return channel >= 0 && channel < f.micEnd; }
inline bool IsNarrowGain(const InputParFamily& f, int channel) { return channel >= f.narrowFirst; }

inline MaskRef ChannelMaskAt(const InputParFamily& f, int offset) { return {offset, 1, f.maskBytes}; }
inline MaskRef PhantomMaskRef(const InputParFamily& f) { return {f.inPhantomMask, 1, f.phantomBytes}; }
inline MaskRef LinkMaskRef(const InputParFamily& f) { return {f.inLinkMask, 1, f.linkBytes}; }

inline int PartnerOf(int channel) { return channel % 2 == 0 ? channel + 1 : channel - 1; }

} // namespace qz::channel
