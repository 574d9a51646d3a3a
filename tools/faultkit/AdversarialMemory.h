#pragma once
// A mixer memory built to catch a program whose record stops being what the mixer holds: a
// monitor whose source and routing would make the fill force its LINK while the mixer holds it
// off (faders and aux pair unequal), linked pairs whose members differ (28-channel effect pairs
// in levels, returns to the main and aux buses, masters and every effect parameter; an input
// pair), levels and bytes beyond their laws (setup bytes included), and mute, switch and link
// bytes other than 0 and 1.
// A fill that shows such a memory and a re-read that brings it must leave the record byte for
// byte as the mixer holds it.

#include "state/MixerFamily.h"

#include <cstdint>
#include <vector>

namespace qzsim {
class Simulator;
}

namespace qz::faults {

// `memory`, a whole image of the family, with the adversarial bytes written over its setup
// block (analyser, USB recorder and network bytes beyond their laws) and its mix block.
std::vector<uint8_t> AdversarialMemory(MixerFamily family, const std::vector<uint8_t>& memory);

// The simulator's factory state and its five presets become the adversarial mix block built on
// its memory; with `intoMemory` its memory holds the whole adversarial image too, otherwise the
// memory is as it was (the stores leave the current preset number at 4). The presets are stored
// by frames of another client, forwarded to whoever is connected: call it before the program
// connects.
void MakeAdversarialMixer(qzsim::Simulator& sim, MixerFamily family, bool intoMemory);

}  // namespace qz::faults
