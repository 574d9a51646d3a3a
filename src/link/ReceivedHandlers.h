#pragma once
// The dispatch table of forwarded messages: one entry per command code that has a handler, each
// with the payload length its frame needs. Entries start empty; the received-parameter and
// memory-sync code registers the handlers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace qz {

// Payload = the forwarded frame from its 0xF0 on: [2] sender id, [3] code, arguments from [4].
using Payload = std::span<const uint8_t>;
using ReceivedHandler = std::function<void(Payload newBuff)>;
// A block of device memory: `message` holds start at [4..5], count at [6..7], data from [8].
using BlockApply = std::function<void(int start, int count, Payload message)>;

struct ReceivedCommand {
    int code;
    const char* handlerName;
};

// Every code that has a handler, in code order.
inline constexpr std::array<ReceivedCommand, 35> kReceivedCommands{{
    {1, "RC_Levels"},          {2, "RC_Switches"},       {3, "RC_Listen"},
    {4, "RC_Phase"},           {5, "RC_Delay"},          {6, "RC_NoiseGate"},
    {7, "RC_Compressor"},      {8, "RC_EqOnOff"},        {9, "RC_EqFlat"},
    {10, "RC_EqBand"},         {11, "RC_GeqBypass"},     {12, "RC_GeqFlat"},
    {13, "RC_GeqBand"},        {14, "RC_InHighPass"},    {17, "RC_MemoryBlock"},
    {18, "RC_MicLine"},        {19, "RC_MainDLF"},       {20, "RC_Phantom"},
    {21, "RC_StereoLink"},     {23, "RC_ReloadAll"},     {25, "RC_MonToAux"},
    {31, "RC_Ducker"},         {32, "RC_DuckerPriority"}, {33, "RC_RtaSetup"},
    {35, "RC_EqMorph"},        {36, "RC_HpLp"},          {37, "RC_EfxModType"},
    {38, "RC_EfxReverb"},      {39, "RC_EfxDelay"},      {40, "RC_EfxModulation"},
    {41, "RC_EfxRoom"},        {42, "RC_Feedback"},      {44, "RC_MonSource"},
    {55, "RC_PresetRecalled"}, {56, "RC_PresetStored"},
}};

inline constexpr int kMemoryBlockHeader = 8;        // data of a memory block start at [8]
inline constexpr int kMemorySize16 = 2048;          // device addresses 0..2047
inline constexpr int kMemorySize28 = 3360;          // device addresses 0..3359

// Whether the payload holds every byte the handler of `code` reads in `family`: an ordinary
// frame 13 bytes, code 40 its long form; a memory block its whole data and end byte, with
// start and count inside the family's memory.
bool PayloadFitsCode(int code, int family, Payload payload);

class ReceivedHandlers {
public:
    static bool HasEntry(int code);
    // Installs the handler of a code of the table; false (and nothing installed) otherwise.
    bool Register(int code, ReceivedHandler handler);
    // The entry of `code`; an empty function for an entry not yet built or a code without one.
    const ReceivedHandler& Entry(int code) const;

    // Block-apply entries of the memory sync, per family (0, 1). Empty until it is built.
    std::array<BlockApply, 2> ApplyBlock;

private:
    std::array<ReceivedHandler, 64> entries_;
};

}  // namespace qz
