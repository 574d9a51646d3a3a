// The EQ Morph, EQ Enable and band bypass switches, and the reported EQ flat.

#include "screens/channel_eq/EqConsole.h"

#include "link/ScopedFlag.h"
#include "state/DeviceImage.h"

namespace qz::channel_eq {

namespace {

constexpr int kEqOnOffCommand = 8;
constexpr int kEqMorphCommand = 35;
constexpr uint8_t kInputTarget = 0;

} // namespace

void EqConsole::PrintEqMorph(uint32_t mask, int channel) { Assign(look_.morphOn, MaskBit(mask, channel)); }

// The record and the editor change before the command goes out and keep the new state whatever
// Send returns. The partner follows only on 0, so a lost link does not lead to a second command.
void EqConsole::LabelCheckEqMorph_Click()
{
    const int channel = ShownChannel();
    const uint32_t mask = ToggleMaskBit(ReadMask(Record(), map_.MorphMask()), channel);
    WriteMask(Record(), map_.MorphMask(), mask);
    PrintEqMorph(mask, channel);
    ChangeOver(channel);
    const bool on = MaskBit(mask, channel);
    if (Send(kEqMorphCommand, on ? 1 : 0, static_cast<uint8_t>(channel)) == 0)
        LinkEqMorphToPartner(channel);
}

// Shows the bit already in the record: unlike the click, it neither flips it nor sends a command.
void EqConsole::LabelCheckEqMorphExternal()
{
    const int channel = ShownChannel();
    PrintEqMorph(ReadMask(Record(), map_.MorphMask()), channel);
    ChangeOver(channel);
}

// The editor shows the channel, never its partner: only the partner's bit and its command.
void EqConsole::LinkEqMorphToPartner(int channel)
{
    if (!PairIsLinked(channel))
        return;
    const int partner = PartnerOf(channel);
    if (!Valid(partner))
        return;
    // The partner takes the channel's state instead of being flipped itself, so a pair that
    // differed before ends up equal.
    const uint32_t mask = CopyMaskBit(ReadMask(Record(), map_.MorphMask()), channel, partner);
    WriteMask(Record(), map_.MorphMask(), mask);
    Send(kEqMorphCommand, MaskBit(mask, partner) ? 1 : 0, static_cast<uint8_t>(partner));
}

void EqConsole::LabelCheckEqByp_Click() { UpdateCheckEqByp(ShownChannel()); }

// Flips the state of any valid channel, on show or not. The mask holds EQ off, so a set bit means
// the equaliser is off and the command carries 1.
void EqConsole::UpdateCheckEqByp(int channel)
{
    if (!Valid(channel))
        return;
    const uint32_t mask = ToggleMaskBit(ReadMask(Record(), map_.EqOffMask()), channel);
    WriteMask(Record(), map_.EqOffMask(), mask);
    // Must be 0 before the repaint, because LoadEqFilter stores and sends the band when it is 1.
    // It is not raised again here.
    EqSendEnabled = 0;
    EqRepaint(channel);
    const bool off = MaskBit(mask, channel);
    if (Send(kEqOnOffCommand, kInputTarget, static_cast<uint8_t>(channel), off ? 1 : 0) == 0)
        LinkEqEnableToPartner(channel);
}

void EqConsole::LinkEqEnableToPartner(int channel)
{
    if (!PairIsLinked(channel))
        return;
    const int partner = PartnerOf(channel);
    if (!Valid(partner))
        return;
    const uint32_t mask = CopyMaskBit(ReadMask(Record(), map_.EqOffMask()), channel, partner);
    WriteMask(Record(), map_.EqOffMask(), mask);
    EqSendEnabled = 0;
    EqRepaint(partner);
    Send(kEqOnOffCommand, kInputTarget, static_cast<uint8_t>(partner), MaskBit(mask, partner) ? 1 : 0);
}

// A channel not on show has nothing in the editor to update, so only its overview cell is painted.
void EqConsole::EqRepaint(int channel)
{
    if (!Shown(channel)) {
        PaintPeqCell(channel);
        return;
    }
    // Band 0 shown again (EqSendEnabled is 0) repaints the switch, the band frames and handles
    // and the cell; the curve is summed again without or with the bands.
    LoadEqFilter(channel, 0);
    Grafica_filtro_Inp(0);
}

void EqConsole::ImageCheckEqSByp_Click(int band)
{
    if (band < 0 || band >= kBands)
        return;
    const int channel = ShownChannel();
    // The bypass bit shares a byte with the gain, and each band set has its own gain bytes, so the
    // set in use decides which byte changes. The exclusive or flips that bit and leaves the gain
    // bits as they are.
    const int field = Reader().MorphOn(channel) ? map_.inEqMorphGain : map_.inEqGain;
    BandByte(field, channel, band) ^= kBypassBit;
    ApplyBandEdit(band);
}

// Valid stands before the MorphOn test, so the record is not read for a channel out of range.
bool EqConsole::EqFlatShows(int channel, bool morphSet) const
{
    const DeviceImage& image = host_.Image();
    return image.InputParShown[static_cast<size_t>(Slot())] && Valid(channel) && Shown(channel) &&
           Reader().MorphOn(channel) == morphSet;
}

void EqConsole::EqFlatfromExternal()
{
    const int channel = ShownChannel();
    for (int band = 0; band < kBands; ++band) {
        SetCode(look_.bands[static_cast<size_t>(band)].gain, kFlatGainCode, kGainCodes);
        // Cleared ahead of each band's apply, so that no pass of the loop stores or sends.
        EqSendEnabled = 0;
        LoadEqFilter(channel, band);
        Grafica_filtro_Inp(band);
    }
}

} // namespace qz::channel_eq
