/*
 * Keeps the main output levels, MUTE and LINK in the family record and sends changes to the mixer.
 * Handlers write the record first, update the look and then send. While the link is on, a fader
 * commit is carried over to the other side.
 */
#include "screens/buses/MainOutConsole.h"

namespace qz::buses {

namespace {
constexpr int kLevelMainOut = 16;
constexpr int kSwitchMainOutMute = 20;
} // namespace

MainOutConsole::MainOutConsole(BusHost& host) : FaderConsole(host, -1, FaderBank(2, kFaderSteps, kLowerTravel)) {}

// Only the value 1 counts as linked, so toggling any other value turns the link on.
bool MainOutConsole::Linked() const { return Byte(Fam().mainOutLink) == 1; }

void MainOutConsole::InitFrmMainOut()
{
    const BusFamily& f = Fam();
    for (int side = 0; side < 2; ++side) {
        FillFader(side, f.mainOut + side);
    }
    LoadInMuteVal(Byte(f.mainOutMute), 0);
    PrintLink();
}

void MainOutConsole::LoadInGainsFader(int index)
{
    if (!faders_.Has(index))
        return;
    const BusFamily& f = Fam();
    const int code = faders_.Code(index);
    Byte(f.mainOut + index) = static_cast<uint8_t>(code);
    faders_.ShowPosition(index);
    // The other side follows only if the first command returned 0 and the link is on.
    if (host_.SendCommand(kCmdLevel, Args(kLevelMainOut, code, index)) != 0 || !Linked())
        return;
    // Gives the opposite side: 0 becomes 1 and 1 becomes 0.
    const int other = 1 - index;
    faders_.CopyLook(index, other);
    Byte(f.mainOut + other) = static_cast<uint8_t>(code);
    host_.SendCommand(kCmdLevel, Args(kLevelMainOut, code, other));
}

void MainOutConsole::LoadInMuteVal(uint32_t x, int idx) { look_.muteOn = MaskBit(x, idx); }

void MainOutConsole::PrintLink() { look_.linkLit = Linked(); }

void MainOutConsole::LoadCopyMainGain()
{
    if (Linked())
        LoadInGainsFader(0);
}

void MainOutConsole::ImageInMute_Click()
{
    const uint8_t muted = ToggleSwitchByte(Fam().mainOutMute);
    LoadInMuteVal(muted, 0);
    host_.SendCommand(kCmdSwitch, Args(kSwitchMainOutMute, muted));
}

void MainOutConsole::LabelLinkMain_Click()
{
    const BusFamily& f = Fam();
    // Must precede LoadCopyMainGain, which checks the link: switching it on commits the left level
    // and copies it to the right at once, switching it off moves nothing.
    Byte(f.mainOutLink) = Linked() ? 0 : 1;
    LoadCopyMainGain();
    PrintLink();
    const uint8_t link = Byte(f.mainOutLink);
    host_.SendMemoryWrite(DeviceAddress(f.mainOutLink), std::span<const uint8_t>(&link, 1));
}

} // namespace qz::buses
