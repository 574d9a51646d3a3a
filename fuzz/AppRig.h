#pragma once
// The application context as the received-message handlers and the block apply see it when no
// screen exists: the real records and view state, every screen entry null. The selected slot's
// records hold either their defaults or arbitrary bytes, so stored values out of range reach the
// leaves; the view state stays in the ranges the screens give it.

#include "FuzzSupport.h"

#include "platform/ui/PromptService.h"
#include "shell/AppContext.h"
#include "state/RecordField.h"

#include <random>

namespace qz::fuzz {

inline constexpr const char* kRigMixerHost = "127.0.0.9";

// One context for the process: building it per input costs more than the input itself. Each
// input starts from the state a fresh context has in everything the handlers and the apply
// write (the image, the view and pair-link state, the temporary records, the link's flags).
inline AppContext& ResetAppRig()
{
    static AppContext* ctx = new AppContext;  // lives until the process ends
    static const DeviceImage pristine{};
    ctx->Image = pristine;
    ctx->Shell = ShellState{};
    ctx->EfxState = EfxEditorState{};
    ctx->OutputEq.EqSendEnabled = 0;
    ctx->Analyser = output_eq::AnalyserState{};
    ctx->Connect.SelectedBus = {};
    ctx->Connect.SelectedInput = {};
    ctx->Connect.SelectedAux = {};
    ctx->Strips.PairLinked16 = {};
    ctx->Strips.PairLinked28 = {};
    ctx->BlockSync.Temp = {};
    ctx->Link.ResyncRequested = false;
    ctx->Link.GarbledReply = false;
    return *ctx;
}

// Input: slot, family flag, record mode, fill seed (word), view bits.
inline AppContext* MakeAppRig(FuzzInput& input)
{
    AppContext* ctx = &ResetAppRig();
    const int slot = input.Byte() % kSlotCount;
    const int family = input.Flag() ? 1 : 0;
    const bool arbitraryRecords = input.Flag();
    const uint16_t fillSeed = input.Word();
    const uint8_t view = input.Byte();

    DeviceImage& image = ctx->Image;
    image.SelectedDevice = slot;
    image.SelectedFamily = family == 1 ? MixerFamily::Family28 : MixerFamily::Family16;
    DeviceEntry& entry = image.DeviceTable[static_cast<std::size_t>(slot)];
    entry.Host = kRigMixerHost;
    entry.InUse = -1;
    entry.Connected = -1;
    ctx->Link.IsAltKeyDown = [] { return true; };

    const auto s = static_cast<std::size_t>(slot);
    if (arbitraryRecords) {
        std::mt19937 random(fillSeed);
        for (std::span<uint8_t> record :
             {std::span<uint8_t>(RecordBytes(image.DeviceState16[s])), std::span<uint8_t>(RecordBytes(image.DeviceState28[s])),
              std::span<uint8_t>(RecordBytes(image.DeviceSetup16[s])), std::span<uint8_t>(RecordBytes(image.DeviceSetup28[s]))})
            for (uint8_t& b : record)
                b = static_cast<uint8_t>(random());
    }
    ctx->Connect.SelectedInput[s] = static_cast<int16_t>(fillSeed % (family == 1 ? 32 : 16));
    ctx->Connect.SelectedAux[s] = static_cast<int16_t>((fillSeed >> 8) % (family == 1 ? 6 : 4));
    ctx->Shell.MasterShown[s] = (view & 1) != 0;
    ctx->Shell.AuxShown[s] = (view & 2) != 0;
    ctx->Shell.OutputShown[s] = (view & 4) != 0;
    ctx->Shell.EditEfxShown[s] = (view & 8) != 0;
    ctx->Shell.RtaWindowOpen = (view & 16) != 0;
    ctx->Analyser.RtaOn = (view & 32) != 0;
    return ctx;
}

// The flags a handler or an apply raises for itself, as they were before it ran.
struct RigFlags {
    bool sending, efxSending, controls, paused, busy;
    explicit RigFlags(const AppContext& ctx)
        : sending(ctx.Link.SendingSuppressed), efxSending(ctx.Link.EfxSendingSuppressed),
          controls(ctx.Link.ControlsBeingSet), paused(ctx.Link.SyncPaused), busy(ctx.Link.LinkBusy)
    {
    }
    bool operator==(const RigFlags&) const = default;
};

}  // namespace qz::fuzz
