#pragma once
// Parameter commands the simulated mixer applies to its memory, one function per area of the
// console. Each takes the whole received frame (F0 16 id code a1..a8 .. F7; argument k is
// frame[3 + k]), applies the frames of its area at the simulator's own device addresses and
// ignores every other frame, so all of them are called for every frame.

#include "qzsim/AnalyserScene.h"
#include "qzsim/DeviceMemory.h"

#include <cstdint>
#include <vector>

namespace qzsim {

using Frame = std::vector<uint8_t>;

// Input channel editor: source, phantom power, polarity, delay, gate, compressor, link,
// feedback-eliminator assignment.
void ApplyChannelCommand(DeviceMemory& memory, const Frame& frame);
// Input equaliser, EQ Morph and high-pass.
void ApplyInputEqCommand(DeviceMemory& memory, const Frame& frame);
// Bus masters, monitor routing, groups.
void ApplyBusCommand(DeviceMemory& memory, const Frame& frame);
// Main and aux output processing (polarity, delay, compressor, eliminator, dynamic filter).
void ApplyOutputCommand(DeviceMemory& memory, const Frame& frame);
// Output equalisers, filters and graphic EQ.
void ApplyOutputEqCommand(DeviceMemory& memory, const Frame& frame);
// Analyser set-up (command 33): on/off and source, the samples window at setup byte 204.
void ApplyAnalyserSetup(DeviceMemory& memory, AnalyserScene& analyser, const Frame& frame);
// Effect engines, effect filters and EQ, effect-pair link.
void ApplyEffectCommand(DeviceMemory& memory, const Frame& frame);
// Ducker and the input feedback eliminators.
void ApplyDuckerCommand(DeviceMemory& memory, const Frame& frame);
// Settings no screen of the program edits but other clients do: the analyser setup.
void ApplyAnalyserCommand(DeviceMemory& memory, const Frame& frame);

inline void ApplyParameterCommand(DeviceMemory& memory, const Frame& frame)
{
    ApplyChannelCommand(memory, frame);
    ApplyInputEqCommand(memory, frame);
    ApplyBusCommand(memory, frame);
    ApplyOutputCommand(memory, frame);
    ApplyOutputEqCommand(memory, frame);
    ApplyEffectCommand(memory, frame);
    ApplyDuckerCommand(memory, frame);
    ApplyAnalyserCommand(memory, frame);
}

}  // namespace qzsim
