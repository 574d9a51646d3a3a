#pragma once
// Linking an input pair makes channel 2p+1 a copy of channel 2p: every per-channel setting of
// the mix record (source, +48V, polarity, gain, mute, fader, delay, gate, EQ, high-pass,
// compressor, sends and their picks, solo, mute preset, groups, DCAs, ducker, automixer), with
// the pans set to the two ends instead of copied. The names, the link mask and the feedback
// eliminators' fields are left alone. The channel editor and received link messages share it.

#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

namespace qz {

inline constexpr int kLinkedPanLeft = 0;
inline constexpr int kLinkedPanRight = 60;

// A pair outside the family's range (0..7 / 0..14) changes nothing.
void CopyLinkedChannel(StateRecord16& record, int pair);
void CopyLinkedChannel(StateRecord28& record, int pair);

} // namespace qz
