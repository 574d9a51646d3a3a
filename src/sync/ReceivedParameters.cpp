/*
 * Connects received command codes to their handlers and supplies the steps those handlers share.
 * RegisterHandlers installs a callback per table entry, and an arriving payload is passed to the
 * matching member function. A handler or its leaf then asks Selected for the current mixer, writes
 * through the spans it returns, and repaints what is on screen. UpdateMaskBit does the write for
 * switch masks, while EditorShows and OverviewOnOff decide whether a channel has anything to
 * repaint.
 */
#include "sync/ReceivedParameters.h"

#include "link/CommandFrame.h"
#include "state/DeviceImage.h"
#include "state/RecordField.h"

namespace qz::sync {

// Resolved anew on each call, so a change of selection takes effect with the next frame. The spans
// view the image's own bytes: a write through At changes the record directly, with no copy to put
// back.
std::optional<ReceivedParameters::Target> ReceivedParameters::Selected() const
{
    DeviceImage& image = host_.Image();
    const int family = static_cast<int>(image.SelectedFamily);
    const SyncRecordMap* map = SyncRecordMapOf(family);
    const int slot = image.SelectedDevice;
    // Tested before the slot is cast to an unsigned index, where a negative number would become a
    // huge one.
    if (map == nullptr || slot < 0 || slot >= kSlotCount)
        return std::nullopt;
    const auto index = static_cast<std::size_t>(slot);
    // Naming the span type on both sides gives the conditional a single type, although the two
    // families have different records.
    std::span<uint8_t> record = family == 0 ? std::span<uint8_t>(RecordBytes(image.DeviceState16[index]))
                                            : std::span<uint8_t>(RecordBytes(image.DeviceState28[index]));
    std::span<uint8_t> setup = family == 0 ? std::span<uint8_t>(RecordBytes(image.DeviceSetup16[index]))
                                           : std::span<uint8_t>(RecordBytes(image.DeviceSetup28[index]));
    return Target{*map, record, setup, family, slot};
}

// Rewrites the whole mask: 0b0101 with bit 1 and value 1 becomes 0b0111, and value 0 turns it
// back. The bit number is not checked here; that is left to the caller.
uint32_t ReceivedParameters::UpdateMaskBit(const Target& t, const MaskRef& mask, int bit, int value)
{
    const uint32_t updated = SetMaskBit(ReadMask(t.record, mask), bit, value == 1);
    WriteMask(t.record, mask, updated);
    return updated;
}

bool ReceivedParameters::EditorShows(const Target& t, int ch) const
{
    // The page flag is kept per slot, and both conditions are needed: a selected channel counts
    // for nothing while its page is hidden.
    return host_.Image().InputParShown[static_cast<std::size_t>(t.slot)] && host_.SelectedInput(t.slot) == ch;
}

void ReceivedParameters::OverviewOnOff(const Target& t, OverviewCell cell, int ch, bool on)
{
    // Lets callers pass any valid channel, including those that have no strip and so no cell.
    if (ch < t.map.strips)
        host_.OverviewOnOffCell(t.family, cell, ch, on);
}

void ReceivedParameters::RegisterHandlers(ReceivedHandlers& handlers)
{
    using Handler = void (ReceivedParameters::*)(Payload);
    struct Entry {
        int code;
        Handler handler;
    };
    static constexpr Entry kEntries[] = {
        {1, &ReceivedParameters::RC_Levels},
        {2, &ReceivedParameters::RC_Switches},
        {3, &ReceivedParameters::RC_Listen},
        {4, &ReceivedParameters::RC_Phase},
        {5, &ReceivedParameters::RC_Delay},
        {6, &ReceivedParameters::RC_NoiseGate},
        {7, &ReceivedParameters::RC_Compressor},
        {8, &ReceivedParameters::RC_EqOnOff},
        {9, &ReceivedParameters::RC_EqFlat},
        {10, &ReceivedParameters::RC_EqBand},
        {11, &ReceivedParameters::RC_GeqBypass},
        {12, &ReceivedParameters::RC_GeqFlat},
        {13, &ReceivedParameters::RC_GeqBand},
        {14, &ReceivedParameters::RC_InHighPass},
        {18, &ReceivedParameters::RC_MicLine},
        {19, &ReceivedParameters::RC_MainDLF},
        {20, &ReceivedParameters::RC_Phantom},
        {21, &ReceivedParameters::RC_StereoLink},
        {CmdFactoryRecall, &ReceivedParameters::RC_ReloadAll},
        {25, &ReceivedParameters::RC_MonToAux},
        {31, &ReceivedParameters::RC_Ducker},
        {32, &ReceivedParameters::RC_DuckerPriority},
        {33, &ReceivedParameters::RC_RtaSetup},
        {35, &ReceivedParameters::RC_EqMorph},
        {36, &ReceivedParameters::RC_HpLp},
        {37, &ReceivedParameters::RC_EfxModType},
        {38, &ReceivedParameters::RC_EfxReverb},
        {39, &ReceivedParameters::RC_EfxDelay},
        {CmdEfxModulation, &ReceivedParameters::RC_EfxModulation},
        {41, &ReceivedParameters::RC_EfxRoom},
        {42, &ReceivedParameters::RC_Feedback},
        {44, &ReceivedParameters::RC_MonSource},
        {CmdPresetRecall, &ReceivedParameters::RC_PresetRecalled},
        {CmdPresetStore, &ReceivedParameters::RC_PresetStored},
    };
    // Each callback keeps its own copy of the member pointer but captures this object by address,
    // so the object must live as long as the callbacks can be called.
    for (const Entry& entry : kEntries)
        handlers.Register(entry.code, [this, handler = entry.handler](Payload payload) { (this->*handler)(payload); });
}

} // namespace qz::sync
