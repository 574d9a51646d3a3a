// Codes 55 (preset recalled), 23 (factory preset loaded) and 56 (preset stored): the first two
// replace the whole mix, so the slot's memory is read again; the third only files the name.

#include "sync/ReceivedParameters.h"

#include "link/ScopedFlag.h"
#include "state/DeviceImage.h"

namespace qz::sync {

namespace {

constexpr int kPresetSlots = 5;

// FullReRead uses the result as an index into MemoryBuffer, so it means something only after
// ReadImage has filled that buffer for the same family.
int PresetNumberAddress(int family)
{
    return family == 0 ? 218 : 222;
}

} // namespace

void ReceivedParameters::RC_PresetRecalled(Payload payload)
{
    // A number of 5 or more is dropped here without a read. The code in payload[3] goes along
    // because FullReRead treats 23 differently from the rest.
    if (payload[4] < kPresetSlots)
        FullReRead(payload[3]);
}

void ReceivedParameters::RC_ReloadAll(Payload payload)
{
    FullReRead(payload[3]);
}

void ReceivedParameters::FullReRead(int code)
{
    const auto t = Selected();
    if (!t)
        return;
    const int family = t->family;
    const int slot = t->slot;
    // Family, slot and code are captured by value: the read may run later from the link queue, and
    // must still serve the slot selected when the message came, even if the selection has moved
    // on.
    auto reRead = [this, code, family, slot] {
        const ScopedFlag paused(host_.SyncPaused());
        bool read = false;
        {
            // The reads must reach the mixer.
            const ScopedFlag sending(host_.SendingSuppressed(), false);
            read = host_.ReadImage(family, slot);
        }
        const ScopedFlag suppressed(host_.SendingSuppressed());
        // A failed read ends here, before anything is unpacked or redrawn; the scoped flags are
        // still put back on the way out.
        if (!read)
            return;
        host_.UnpackState(family, slot);
        if (host_.MasterShown(slot) && host_.EditOutWindowOpen())
            host_.InitLoadFormExternal(EqEditor::Main);
        if (host_.AuxShown(slot) && host_.EditAuxGraphWindowOpen())
            host_.InitLoadFormExternal(EqEditor::Aux);
        DeviceImage& image = host_.Image();
        const auto index = static_cast<std::size_t>(slot);
        uint8_t& presetNumber = family == 0 ? image.DeviceSetup16[index].PresetNumber : image.DeviceSetup28[index].PresetNumber;
        const PresetNameSet& names = image.PresetNames[index];
        // Code 23 shows the current name beside the number already in the setup, and returns
        // before that number is taken from the memory just read.
        if (code == 23) {
            host_.ShowPresetCaption(names.Current, PresetNumberOf(presetNumber));
            return;
        }
        // The mixer's own preset number, just read: a recall of an empty preset leaves it.
        presetNumber = image.MemoryBuffer[static_cast<std::size_t>(PresetNumberAddress(family))];
        const int shown = PresetNumberOf(presetNumber);
        // Only 0 to 4 index Stored. A larger number stays in the setup but gets no caption.
        if (shown < kPresetSlots)
            host_.ShowPresetCaption(names.Stored[static_cast<std::size_t>(shown)], shown);
    };
    if (host_.LinkBusy())
        host_.RunWhenLinkFree(reRead);
    else
        reRead();
}

void ReceivedParameters::RC_PresetStored(Payload payload)
{
    const auto t = Selected();
    const int n = payload[4];
    if (!t || n >= kPresetSlots)
        return;
    DeviceImage& image = host_.Image();
    const auto index = static_cast<std::size_t>(t->slot);
    PresetNameSet& names = image.PresetNames[index];
    // The mixer sends just the slot number, so the name comes from Current. It is copied before
    // the caption call, which reads it back from Stored.
    names.Stored[static_cast<std::size_t>(n)] = names.Current;
    (t->family == 0 ? image.DeviceSetup16[index].PresetNumber : image.DeviceSetup28[index].PresetNumber) =
        static_cast<uint8_t>(n);
    host_.ShowPresetCaption(names.Stored[static_cast<std::size_t>(n)], n);
}

} // namespace qz::sync
