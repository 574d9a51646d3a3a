#pragma once
// Every flag and guard a failed exchange could leave raised, read from the application context,
// so a check can compare them with their state before the failure (or at rest).

#include "shell/AppContext.h"

#include <ostream>

namespace qz::faults {

struct FlagState {
    bool SendingSuppressed, EfxSendingSuppressed, SetupSendingSuppressed, ControlsBeingSet, SyncPaused,
        MeterPaused, LinkBusy, AnnounceBlocked, ConnectInProgress, UsbSequenceOpen;
    bool operator==(const FlagState&) const = default;
};

// Everything lowered: the state between two exchanges.
inline constexpr FlagState kFlagsAtRest{};

inline FlagState FlagsOf(const AppContext& ctx)
{
    const LinkContext& l = ctx.Link;
    return {l.SendingSuppressed, l.EfxSendingSuppressed, l.SetupSendingSuppressed, l.ControlsBeingSet,
            l.SyncPaused,        l.MeterPaused,          l.LinkBusy,               l.AnnounceBlocked,
            ctx.Connect.ConnectInProgress, ctx.Usb.Ops.SequenceOpen};
}

inline std::ostream& operator<<(std::ostream& out, const FlagState& f)
{
    return out << "SendingSuppressed " << f.SendingSuppressed << ", EfxSendingSuppressed " << f.EfxSendingSuppressed
               << ", SetupSendingSuppressed " << f.SetupSendingSuppressed << ", ControlsBeingSet "
               << f.ControlsBeingSet << ", SyncPaused " << f.SyncPaused << ", MeterPaused " << f.MeterPaused
               << ", LinkBusy " << f.LinkBusy << ", AnnounceBlocked " << f.AnnounceBlocked
               << ", ConnectInProgress " << f.ConnectInProgress << ", USB sequence " << f.UsbSequenceOpen;
}

}  // namespace qz::faults
