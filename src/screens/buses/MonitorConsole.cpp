/*
 * Keeps the monitor's levels, link, mute, source and aux routing in step between the family's
 * record, the look and the mixer. A click stores its value in the record first, because the paint
 * methods and Linked() read it back from there. Fader 0 is the left side and fader 1 the right.
 * The source and routing rules may force the link on, which runs through the normal fader path, so
 * one click can send several commands.
 */
#include "screens/buses/MonitorConsole.h"

namespace qz::buses {

namespace {
constexpr int kLevelMonitor = 26;
constexpr int kLevelAuxOut = 19;
constexpr int kSwitchMonMute = 33;
constexpr int kSwitchAuxOutMute = 24;
constexpr int kRouteNone = 0;
constexpr int kRoutePair = 1;
constexpr int kRouteSum = 2;
} // namespace

MonitorConsole::MonitorConsole(BusHost& host, int family)
    : FaderConsole(host, family, FaderBank(2, kFaderSteps, kLowerTravel))
{
}

void MonitorConsole::InitFrmFaderMonitor()
{
    const BusFamily& f = Fam();
    PaintMonToAux();
    look_.linkEnabled = Byte(f.monToAux) != kRouteSum;
    FillFader(0, f.monFaderL);
    FillFader(1, f.monFaderR);
    PrintMonMute();
    PaintMonSource();
    PrintLink();
}

void MonitorConsole::LoadInGainsFader(int index)
{
    if (!faders_.Has(index))
        return;
    const BusFamily& f = Fam();
    const int code = faders_.Code(index);
    Byte(index == 0 ? f.monFaderL : f.monFaderR) = static_cast<uint8_t>(code);
    faders_.ShowPosition(index);
    // A non-zero result ends the edit here, so the other side follows only once the first level
    // was taken.
    if (host_.SendCommand(kCmdLevel, Args(kLevelMonitor, code, index)) != 0 || !Linked())
        return;
    const int other = 1 - index;
    faders_.CopyLook(index, other);
    Byte(other == 0 ? f.monFaderL : f.monFaderR) = static_cast<uint8_t>(code);
    host_.SendCommand(kCmdLevel, Args(kLevelMonitor, code, other));
}

void MonitorConsole::PrintLink() { look_.linkLit = Linked(); }

void MonitorConsole::LoadCopyMonitorGain()
{
    // Resending the left fader is enough: LoadInGainsFader sees the link and repeats the level on
    // the right.
    if (Linked())
        LoadInGainsFader(0);
}

void MonitorConsole::PrintMonMute() { look_.muteOn = Byte(Fam().monMute) != 0; }

int MonitorConsole::LinkWrite()
{
    const int offset = Fam().monLink;
    const uint8_t link = Byte(offset);
    return host_.SendMemoryWrite(DeviceAddress(offset), std::span<const uint8_t>(&link, 1));
}

int MonitorConsole::ForceLink()
{
    // The byte must be 1 before the copy, because LoadCopyMonitorGain does nothing while the strip
    // reads as unlinked.
    Byte(Fam().monLink) = 1;
    LoadCopyMonitorGain();
    PrintLink();
    return LinkWrite();
}

void MonitorConsole::CopyLevelMuteAuxPair()
{
    const BusFamily& f = Fam();
    // Only the low seven bits of the routing are compared here, so 0x81 counts as pair routing
    // just as 1 does.
    if ((Byte(f.monToAux) & 0x7F) != kRoutePair || !Linked())
        return;
    const int first = f.firstPairAux;
    const int second = f.secondPairAux;
    const uint8_t level = Byte(f.auxOut + first);
    Byte(f.auxOut + second) = level;
    host_.SendCommand(kCmdLevel, Args(kLevelAuxOut, level, second));
    const MaskRef ref = ByteMaskRef(f.auxOutMuteMask);
    Write(ref, CopyMaskBit(Read(ref), first, second));
    host_.SendCommand(kCmdSwitch, Args(kSwitchAuxOutMute, BitValue(Read(ref), second), second));
    // Aux numbers are 0-based and output strips 1-based: auxes 2 and 3 are strips 3 and 4.
    if (host_.PageShown(Slot(), Page::Output))
        host_.CopyOutputStrip(first + 1, second + 1);
}

void MonitorConsole::PaintMonSource()
{
    const int src = Byte(Fam().monSrc);
    // A stored value beyond the family's options lights none of them.
    look_.sourceLit = src < SourceOptions() ? src : -1;
}

void MonitorConsole::PaintMonToAux()
{
    const int route = Byte(Fam().monToAux);
    look_.routingLit = route <= kRouteSum ? route : -1;
}

void MonitorConsole::ApplyMonSourceLink()
{
    const BusFamily& f = Fam();
    const int src = Byte(f.monSrc);
    if ((src == f.linkForcingSources[0] || src == f.linkForcingSources[1]) && !Linked())
        ForceLink();
}

void MonitorConsole::ApplyMonToAuxRule()
{
    const int route = Byte(Fam().monToAux);
    if (route == kRouteSum) {
        // When the link write returns -1 the method leaves before the lock, so the LINK switch
        // keeps its earlier enabled state.
        if (!Linked() && ForceLink() == -1)
            return;
        look_.linkEnabled = false;
        return;
    }
    look_.linkEnabled = true;
    if (route == kRoutePair) {
        if (!Linked() && ForceLink() == -1)
            return;
        CopyLevelMuteAuxPair();
    }
}

void MonitorConsole::LabelLinkMain_Click()
{
    // Any value other than 1 reads as unlinked, so the click turns it into 1.
    Byte(Fam().monLink) = Linked() ? 0 : 1;
    LoadCopyMonitorGain();
    PrintLink();
    LinkWrite();
}

void MonitorConsole::ImageInMute_Click()
{
    uint8_t& mute = Byte(Fam().monMute);
    mute = mute != 0 ? 0 : 1;
    PrintMonMute();
    host_.SendCommand(kCmdSwitch, Args(kSwitchMonMute, mute));
}

void MonitorConsole::ImageCheckMonSrc_Click(int index)
{
    if (index < 0 || index >= SourceOptions())
        return;
    Byte(Fam().monSrc) = static_cast<uint8_t>(index);
    PaintMonSource();
    ApplyMonSourceLink();
    host_.SendCommand(kCmdMonSource, Args(0, 0, index));
}

void MonitorConsole::ImageCheckMontoAux_Click(int index)
{
    if (index < kRouteNone || index > kRouteSum)
        return;
    Byte(Fam().monToAux) = static_cast<uint8_t>(index);
    PaintMonToAux();
    ApplyMonToAuxRule();
    host_.SendCommand(kCmdMonToAux, Args(0, 0, index));
}

} // namespace qz::buses
