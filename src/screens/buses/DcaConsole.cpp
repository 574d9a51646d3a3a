/*
 * Keeps the level, mute and solo of the DCA masters on the record that Fam() returns.
 * InitFrmBusGroup reads the record into the faders and the look. A click goes the other way: it
 * toggles the bit in the stored mask, updates the look from the new mask and then sends the bit as
 * a command. The methods that take an index ignore one outside 0 to 3.
 */
#include "screens/buses/DcaConsole.h"

namespace qz::buses {

namespace {
constexpr int kLevelDca = 28;
constexpr int kSwitchDcaMute = 35;
constexpr int kSwitchDcaSolo = 38;

bool Valid(int d) { return d >= 0 && d < kDcaCount; }
} // namespace

DcaConsole::DcaConsole(BusHost& host) : FaderConsole(host, -1, FaderBank(kDcaCount, kFaderSteps, kUpperTravel)) {}

void DcaConsole::InitFrmBusGroup()
{
    const BusFamily& f = Fam();
    for (int d = 0; d < kDcaCount; ++d) {
        FillFader(d, f.dcaFader + d);
        LoadInMuteVal(Byte(f.dcaMuteMask), d);
        LoadInSolo(Byte(f.dcaSoloMask), d);
    }
}

void DcaConsole::LoadInGainsFader(int index)
{
    if (!Valid(index))
        return;
    const int code = faders_.Code(index);
    Byte(Fam().dcaFader + index) = static_cast<uint8_t>(code);
    faders_.ShowPosition(index);
    host_.SendCommand(kCmdLevel, Args(kLevelDca, code, index));
}

void DcaConsole::LoadInMuteVal(uint32_t x, int idx)
{
    if (Valid(idx))
        look_.muteOn[static_cast<size_t>(idx)] = MaskBit(x, idx);
}

void DcaConsole::LoadInSolo(uint32_t x, int idx)
{
    // The solo picture is the inverse of its bit, while mute follows its bit directly: a mask of 0
    // shows all four DCAs soloed and none muted.
    if (Valid(idx))
        look_.soloOn[static_cast<size_t>(idx)] = !MaskBit(x, idx);
}

void DcaConsole::ImageInMute_Click(int d)
{
    if (!Valid(d))
        return;
    const MaskRef ref = ByteMaskRef(Fam().dcaMuteMask);
    const uint32_t x = ToggleMaskBit(Read(ref), d);
    Write(ref, x);
    LoadInMuteVal(x, d);
    host_.SendCommand(kCmdSwitch, Args(kSwitchDcaMute, BitValue(x, d), d));
}

void DcaConsole::ImageInSolo_Click(int d)
{
    if (!Valid(d))
        return;
    const MaskRef ref = ByteMaskRef(Fam().dcaSoloMask);
    const uint32_t x = ToggleMaskBit(Read(ref), d);
    Write(ref, x);
    LoadInSolo(x, d);
    // The command carries the stored bit, not the picture, so its sense is opposite to soloOn.
    host_.SendCommand(kCmdSwitch, Args(kSwitchDcaSolo, BitValue(x, d), d));
}

void DcaConsole::SetCaption(int d, const std::string& name)
{
    if (Valid(d))
        look_.caption[static_cast<size_t>(d)] = name;
}

} // namespace qz::buses
