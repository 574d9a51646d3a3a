/*
 * Shows and edits the aux output levels and mutes, with strips counted from 1 while record
 * offsets, mask bits and command indexes count from 0. An edit goes to the record, the look and
 * the mixer, and is then repeated on the strip MirrorOf names, if there is one. MirrorOf reads the
 * routing and link bytes at each edit, so a change of either takes effect at once.
 */
#include "screens/buses/OutputConsole.h"

namespace qz::buses {

namespace {
constexpr int kLevelAuxOut = 19;
constexpr int kSwitchAuxOutMute = 24;
constexpr double kStripPitch = 780.0;
} // namespace

// The bank has a slot for each of the six strips plus the unused slot 0, whatever the family, so a
// strip number serves directly as fader index.
OutputConsole::OutputConsole(BusHost& host)
    : FaderConsole(host, -1, FaderBank(kOutputStrips + 1, kFaderSteps, kLowerTravel))
{
    PlaceStrips();
}

void OutputConsole::PlaceStrips()
{
    // The origin depends on the family, so InitFrmOutput places the strips again. In family 1
    // strip 5 lies at 8820 + 4 * 780 = 11940.
    const double origin = Family() == 1 ? 8820.0 : 10380.0;
    for (int k = 1; k <= kOutputStrips; ++k)
        look_.left[static_cast<size_t>(k)] = origin + kStripPitch * (k - 1);
}

int OutputConsole::MirrorOf(int k) const
{
    const BusFamily& f = Fam();
    const int first = f.firstPairAux + 1;
    const int second = f.secondPairAux + 1;
    if (k != first && k != second)
        return 0;
    const bool mirrored = (Byte(f.monToAux) & 0x7F) == 1 && Byte(f.monLink) == 1;
    if (!mirrored)
        return 0;
    // The parity step relies on the pair starting at an odd strip: 3 gives 4 and 4 gives 3.
    return k % 2 == 1 ? k + 1 : k - 1;
}

void OutputConsole::InitFrmOutput()
{
    PlaceStrips();
    const BusFamily& f = Fam();
    for (int k = 1; k <= Strips(); ++k) {
        FillFader(k, f.auxOut + k - 1);
        LoadInMuteVal(Byte(f.auxOutMuteMask), k - 1, k);
    }
}

void OutputConsole::LoadInGainsFader(int index)
{
    if (!InRange(index))
        return;
    const BusFamily& f = Fam();
    const int code = faders_.Code(index);
    Byte(f.auxOut + index - 1) = static_cast<uint8_t>(code);
    faders_.ShowPosition(index);
    if (host_.SendCommand(kCmdLevel, Args(kLevelAuxOut, code, index - 1)) != 0)
        return;
    const int j = MirrorOf(index);
    if (j == 0)
        return;
    faders_.SetPosition(j, faders_.Look(index).position);
    Byte(f.auxOut + j - 1) = static_cast<uint8_t>(faders_.Code(j));
    faders_.ShowPosition(j);
    host_.SendCommand(kCmdLevel, Args(kLevelAuxOut, faders_.Code(j), j - 1));
}

void OutputConsole::LoadInMuteVal(uint32_t x, int idx, int idPic)
{
    if (idPic >= 1 && idPic <= kOutputStrips)
        look_.muteOn[static_cast<size_t>(idPic)] = MaskBit(x, idx);
}

void OutputConsole::ImageInMute_Click(int k)
{
    if (!InRange(k))
        return;
    const MaskRef ref = ByteMaskRef(Fam().auxOutMuteMask);
    const uint32_t x = ToggleMaskBit(Read(ref), k - 1);
    Write(ref, x);
    LoadInMuteVal(x, k - 1, k);
    const int state = BitValue(x, k - 1);
    // The partner's bit stays as it was unless this send returns 0.
    if (host_.SendCommand(kCmdSwitch, Args(kSwitchAuxOutMute, state, k - 1)) != 0)
        return;
    const int j = MirrorOf(k);
    if (j == 0)
        return;
    Write(ref, CopyMaskBit(Read(ref), k - 1, j - 1));
    look_.muteOn[static_cast<size_t>(j)] = look_.muteOn[static_cast<size_t>(k)];
    host_.SendCommand(kCmdSwitch, Args(kSwitchAuxOutMute, state, j - 1));
}

void OutputConsole::CopyStrip(int from, int to)
{
    // Changes only the look; the record and the mixer are left to the caller.
    if (!InRange(from) || !InRange(to))
        return;
    faders_.CopyLook(from, to);
    look_.muteOn[static_cast<size_t>(to)] = look_.muteOn[static_cast<size_t>(from)];
}

void OutputConsole::SetCaption(int aux, const std::string& name)
{
    if (aux >= 0 && aux < kOutputStrips)
        look_.caption[static_cast<size_t>(aux)] = name;
}

} // namespace qz::buses
