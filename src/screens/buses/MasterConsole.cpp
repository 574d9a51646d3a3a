/*
 * Runs the single master strip, whose meaning depends on the current view: main, an aux bus or an
 * effect. BusOfView and BusIndex turn the view into a bus kind and a number, and from these each
 * handler picks the record offset and command code. InitFrmFaderSelect fills the look for a view,
 * and the handlers change the record, the look and the mixer. Changes to a linked effect are
 * repeated on the partner that RepeatPartner names.
 */
#include "screens/buses/MasterConsole.h"

#include "state/DeviceImage.h"
#include "state/NameTables.h"

#include <vector>

namespace qz::buses {

namespace {
constexpr int kLevelEfxMaster = 10;
constexpr int kLevelMainMaster = 15;
constexpr int kLevelAuxMaster = 18;
constexpr int kSwitchEfxMasterMute = 12;
constexpr int kSwitchEfxSolo = 18;
constexpr int kSwitchMainMasterMute = 19;
constexpr int kSwitchAuxMasterMute = 23;

// Copies the four consecutive group bytes, one per group, so the record must reach at least to
// offset + 4.
std::vector<uint8_t> FourBytes(std::span<const uint8_t> record, int offset)
{
    return {record.begin() + offset, record.begin() + offset + 4};
}
} // namespace

// The bank holds one fader, as the strip shows one master at a time; its index is 0.
MasterConsole::MasterConsole(BusHost& host, int family)
    : FaderConsole(host, family, FaderBank(1, kFaderSteps, kUpperTravel))
{
}

MasterConsole::Bus MasterConsole::BusOfView(int view) const
{
    const BusFamily& f = Fam();
    if (view == 0)
        return Bus::Main;
    if (f.IsAuxView(view))
        return Bus::Aux;
    if (f.IsFxView(view))
        return Bus::Fx;
    return Bus::None;
}

// Aux views start at 1, so view 3 is aux 2. Main and unknown views give 0, which means callers
// must check the bus kind first.
int MasterConsole::BusIndex(int view) const
{
    switch (BusOfView(view)) {
    case Bus::Aux: return view - 1;
    case Bus::Fx: return Fam().FxOfView(view);
    default: return 0;
    }
}

// The repeat runs one way: with the pair linked, effect 1 returns 5, while effect 5 returns -1 and
// changes alone. Main and aux views have no partner.
int MasterConsole::RepeatPartner(int view) const
{
    if (BusOfView(view) != Bus::Fx)
        return -1;
    const int fx = BusIndex(view);
    return fx < 4 && PairLinked(fx) ? fx + 4 : -1;
}

void MasterConsole::InitFrmFaderSelect()
{
    const BusFamily& f = Fam();
    const DeviceImage& image = host_.Image();
    const int view = View();
    const int i = BusIndex(view);
    const auto fill = [&](int levelOffset) { FillFader(0, levelOffset); };
    switch (BusOfView(view)) {
    case Bus::Main:
        look_.caption = "MAIN";
        fill(f.mainMaster);
        LoadInMuteVal(Byte(f.mainMasterMute), 0);
        // The view decides which controls are shown, so each case must set the shown flags itself,
        // or those of the previous view would remain.
        look_.phaseShown = true;
        look_.phaseOn = MaskBit(Byte(f.mainPhase), 0);
        look_.muteGroupsShown = false;
        break;
    case Bus::Aux:
        // Each family has its own name table in the device image, apart from the record.
        look_.caption = NameForDisplay(f.family == 1 ? image.AuxNames28[static_cast<size_t>(i)]
                                                     : image.AuxNames16[static_cast<size_t>(i)]);
        fill(f.auxMaster + i);
        LoadInMuteVal(Byte(f.auxMasterMuteMask), i);
        look_.phaseShown = true;
        look_.phaseOn = MaskBit(Byte(f.auxPhaseMask), i);
        look_.muteGroupsShown = true;
        // Each group has one byte whose bits are the buses, so bus i is looked up in four bytes.
        for (int g = 0; g < 4; ++g)
            LoadInMuteGroupVal(Byte(f.auxMasterMuteGroupMask + g), i, g);
        break;
    case Bus::Fx:
        look_.caption = NameForDisplay(f.family == 1 ? image.FxNames28[static_cast<size_t>(i)]
                                                     : image.FxNames16[static_cast<size_t>(i)]);
        fill(f.efxMaster + i);
        LoadInMuteVal(Byte(f.efxMasterMuteMask), i);
        look_.phaseShown = false;
        look_.muteGroupsShown = true;
        for (int g = 0; g < 4; ++g)
            LoadInMuteGroupVal(Byte(f.efxMasterMuteGroupMask + g), i, g);
        for (int g = 0; g < 4; ++g)
            LoadInSoloGroupVal(Byte(f.efxSoloGroupMask + g), i, g);
        LoadInSolo(Byte(f.efxSoloMask), i);
        break;
    case Bus::None:
        // An unknown view leaves the look as it was, including the flags set below.
        return;
    }
    // Solo and solo groups exist only for effects, and two meters only for the main bus.
    const bool fx = BusOfView(view) == Bus::Fx;
    look_.soloGroupsShown = fx;
    look_.soloShown = fx;
    look_.twoMeters = BusOfView(view) == Bus::Main;
}

void MasterConsole::LoadInGainsFader(int index)
{
    const BusFamily& f = Fam();
    const int view = View();
    const int i = BusIndex(view);
    int offset = 0;
    int sub = 0;
    switch (BusOfView(view)) {
    case Bus::Main: offset = f.mainMaster; sub = kLevelMainMaster; break;
    case Bus::Aux: offset = f.auxMaster + i; sub = kLevelAuxMaster; break;
    case Bus::Fx: offset = f.efxMaster + i; sub = kLevelEfxMaster; break;
    case Bus::None: return;
    }
    const int code = faders_.Code(index);
    Byte(offset) = static_cast<uint8_t>(code);
    faders_.ShowPosition(index);
    // For the main bus i is 0, so the same argument order serves the three kinds.
    const int sent = host_.SendCommand(kCmdLevel, Args(sub, code, i));
    const int partner = RepeatPartner(view);
    if (sent != 0 || partner < 0)
        return;
    // Using the effect offset needs no further check, since a partner exists only in an effect
    // view. The look is not touched, as the partner is not on the strip.
    Byte(f.efxMaster + partner) = static_cast<uint8_t>(code);
    host_.SendCommand(kCmdLevel, Args(kLevelEfxMaster, code, partner));
}

void MasterConsole::LoadInMuteVal(uint32_t x, int idx) { look_.muteOn = MaskBit(x, idx); }

// The solo mask is inverted: a set bit means solo off.
void MasterConsole::LoadInSolo(uint32_t x, int idx) { look_.soloOn = !MaskBit(x, idx); }

void MasterConsole::LoadInMuteGroupVal(uint32_t x, int idx, int nImg)
{
    if (nImg >= 0 && nImg < 4)
        look_.muteGroup[static_cast<size_t>(nImg)] = MaskBit(x, idx);
}

void MasterConsole::LoadInSoloGroupVal(uint32_t x, int idx, int nImg)
{
    if (nImg >= 0 && nImg < 4)
        look_.soloGroup[static_cast<size_t>(nImg)] = MaskBit(x, idx);
}

void MasterConsole::ImageInMute_Click()
{
    const BusFamily& f = Fam();
    const int view = View();
    const int i = BusIndex(view);
    int offset = 0;
    int sub = 0;
    switch (BusOfView(view)) {
    case Bus::Main: {
        // Main mute is a byte of its own, while aux and effect mutes are bits in a shared mask and
        // go through ToggleSwitch.
        const uint8_t muted = ToggleSwitchByte(f.mainMasterMute);
        LoadInMuteVal(muted, 0);
        host_.SendCommand(kCmdSwitch, Args(kSwitchMainMasterMute, muted));
        return;
    }
    case Bus::Aux: offset = f.auxMasterMuteMask; sub = kSwitchAuxMasterMute; break;
    case Bus::Fx: offset = f.efxMasterMuteMask; sub = kSwitchEfxMasterMute; break;
    case Bus::None: return;
    }
    ToggleSwitch(ByteMaskRef(offset), i, sub, view, &MasterConsole::LoadInMuteVal);
}

void MasterConsole::ImageInSolo_Click()
{
    const int view = View();
    if (BusOfView(view) != Bus::Fx)
        return;
    ToggleSwitch(ByteMaskRef(Fam().efxSoloMask), BusIndex(view), kSwitchEfxSolo, view, &MasterConsole::LoadInSolo);
}

// Flips bit i, shows it, sends it and repeats it on the linked partner if the command returned 0.
// With i = 1 and a mask of 0, the mask becomes 0b10 and state 1 is sent; partner 5 then makes it
// 0b100010 and gets state 1 as well. For solo the raw bit is sent, so 1 means off.
void MasterConsole::ToggleSwitch(MaskRef ref, int i, int sub, int view, void (MasterConsole::*show)(uint32_t, int))
{
    const uint32_t x = ToggleMaskBit(Read(ref), i);
    Write(ref, x);
    (this->*show)(x, i);
    const int state = BitValue(x, i);
    const int sent = host_.SendCommand(kCmdSwitch, Args(sub, state, i));
    const int partner = RepeatPartner(view);
    if (sent != 0 || partner < 0)
        return;
    // The partner takes over the state and is not toggled, so both end up equal even if they
    // differed before.
    Write(ref, CopyMaskBit(Read(ref), i, partner));
    host_.SendCommand(kCmdSwitch, Args(sub, state, partner));
}

void MasterConsole::MuteGroup_Click(int g)
{
    const BusFamily& f = Fam();
    const int view = View();
    int table = 0;
    switch (BusOfView(view)) {
    case Bus::Aux: table = f.auxMasterMuteGroupMask; break;
    case Bus::Fx: table = f.efxMasterMuteGroupMask; break;
    default: return;
    }
    if (g < 0 || g >= 4)
        return;
    const int b = BusIndex(view);
    const MaskRef ref = ByteMaskRef(table + g);
    Write(ref, ToggleMaskBit(Read(ref), b));
    // The partner's bit is set before storing, because a single memory write below carries both; a
    // switch needs one command for each.
    if (const int partner = RepeatPartner(view); partner >= 0)
        Write(ref, CopyMaskBit(Read(ref), b, partner));
    LoadInMuteGroupVal(Read(ref), b, g);
    StoreGroupToEeprom();
}

void MasterConsole::SoloGroup_Click(int g)
{
    const int view = View();
    if (BusOfView(view) != Bus::Fx || g < 0 || g >= 4)
        return;
    const int b = BusIndex(view);
    const MaskRef ref = ByteMaskRef(Fam().efxSoloGroupMask + g);
    // The group table has ordinary bits, set for a member; only the solo switch mask is inverted.
    Write(ref, ToggleMaskBit(Read(ref), b));
    if (const int partner = RepeatPartner(view); partner >= 0)
        Write(ref, CopyMaskBit(Read(ref), b, partner));
    LoadInSoloGroupVal(Read(ref), b, g);
    StoreSoloGroupToEeprom();
}

void MasterConsole::StoreGroupToEeprom()
{
    const BusFamily& f = Fam();
    int table = 0;
    switch (BusOfView(View())) {
    case Bus::Aux: table = f.auxMasterMuteGroupMask; break;
    case Bus::Fx: table = f.efxMasterMuteGroupMask; break;
    default: return;
    }
    // Sends all four group bytes from the record although a click changes just one, so the record
    // must already be updated.
    host_.SendMemoryWrite(DeviceAddress(table), FourBytes(Record(), table));
}

void MasterConsole::StoreSoloGroupToEeprom()
{
    // Solo groups are stored only from an effect view; in the others nothing is sent.
    if (BusOfView(View()) != Bus::Fx)
        return;
    const int table = Fam().efxSoloGroupMask;
    host_.SendMemoryWrite(DeviceAddress(table), FourBytes(Record(), table));
}

} // namespace qz::buses
