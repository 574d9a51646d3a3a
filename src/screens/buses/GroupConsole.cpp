/*
 * Switches mute and solo groups and carries the result to their members. A click enters
 * ClickGroup, which flips the group's on bit in the record, repaints the button, sends the byte
 * and then calls SendAllMuteGroup or SendAllSoloGroup. These describe each kind of member as a
 * Block and hand it to ApplyGroup, which decides member by member and lets SwitchMember do the
 * toggling. The on byte must be up to date before members are applied, since it tells which groups
 * still hold them.
 */
#include "screens/buses/GroupConsole.h"

#include <functional>
#include <vector>

namespace qz::buses {

namespace {
constexpr int kSwitchInMute = 0;
constexpr int kSwitchInSolo = 8;
constexpr int kSwitchEfxMasterMute = 12;
constexpr int kSwitchEfxReturnMute = 13;
constexpr int kSwitchEfxReturnAuxMute = 14;
constexpr int kSwitchEfxSolo = 18;
constexpr int kSwitchAuxMasterMute = 23;

bool ValidGroup(int g) { return g >= 0 && g < kGroupCount; }
} // namespace

// Lets one algorithm serve all kinds of member. A set bit e in members[g] puts entry e into group
// g, and bit e of mask is that entry's own switch.
struct GroupConsole::Block {
    std::array<MaskRef, kGroupCount> members;
    MaskRef mask;
    int entries = 0;
    int subCode = 0;
    int bus = 0; // a4 of the switch command
    // Repaints the member from the new mask value.
    std::function<void(uint32_t mask, int entry)> repaint;
};

// Passes -1 instead of a fixed family, as this console follows the selected one.
GroupConsole::GroupConsole(BusHost& host) : BusConsole(host, -1) {}

void GroupConsole::PrintMuteGrpChn(int index)
{
    if (ValidGroup(index))
        look_.muteGroupOn[static_cast<size_t>(index)] = MaskBit(Byte(Fam().muteGroupOnMask), index);
}

void GroupConsole::PrintSoloGrpChn(int index)
{
    if (ValidGroup(index))
        look_.soloGroupOn[static_cast<size_t>(index)] = MaskBit(Byte(Fam().soloGroupOnMask), index);
}

// Toggles and does not set, so the caller must already know that the entry is in the wrong state.
// The record is written before the repaint and the command, and both of them use the new mask.
void GroupConsole::SwitchMember(const Block& block, int entry)
{
    const uint32_t x = ToggleMaskBit(Read(block.mask), entry);
    Write(block.mask, x);
    block.repaint(x, entry);
    host_.SendCommand(kCmdSwitch, Args(block.subCode, BitValue(x, entry), entry, block.bus));
}

void GroupConsole::ApplyGroup(const Block& block, int group, bool on, uint8_t activeGroups, bool inverted)
{
    std::array<uint32_t, kGroupCount> members{};
    for (int k = 0; k < kGroupCount; ++k)
        members[static_cast<size_t>(k)] = Read(block.members[static_cast<size_t>(k)]);
    // One reading serves the whole loop, because SwitchMember changes only the bit of the entry at
    // hand, which is not looked at again.
    const uint32_t mask = Read(block.mask);
    for (int e = 0; e < block.entries; ++e) {
        if (!MaskBit(members[static_cast<size_t>(group)], e))
            continue;
        // Muted, or for solo (a set bit means solo off) soloed.
        const bool engaged = MaskBit(mask, e) != inverted;
        // Members already engaged are skipped, as a toggle would release them.
        if (on) {
            if (!engaged)
                SwitchMember(block, e);
            continue;
        }
        // When a group goes off its own bit in activeGroups is already clear, so the loop need not
        // leave it out. Take entry 5 in groups 1 and 2, with group 1 going off: if activeGroups is
        // 0b0100, group 2 holds the entry and it stays engaged; if it is 0, the entry is released,
        // even if it was engaged by hand before.
        bool heldElsewhere = false;
        for (int k = 0; k < kGroupCount; ++k)
            heldElsewhere = heldElsewhere || (MaskBit(members[static_cast<size_t>(k)], e) && MaskBit(activeGroups, k));
        if (engaged && !heldElsewhere)
            SwitchMember(block, e);
    }
}

void GroupConsole::SendAllMuteGroup(int valMuteGroup, int ix)
{
    if (!ValidGroup(ix))
        return;
    const BusFamily& f = Fam();
    const int family = f.family;
    const bool on = valMuteGroup != 0;
    // Read after the click has changed the byte, so it already reflects the new state of group ix.
    const uint8_t active = Byte(f.muteGroupOnMask);
    const int slot = Slot();
    // Asks for the view at each repaint; a member is drawn on the strip only if the strip shows
    // its bus.
    const auto view = [this, slot] { return host_.StripView(slot); };
    // Builds the references to one kind's four group bytes, which lie `step` bytes apart.
    const auto groupTable = [](int first, int step) {
        std::array<MaskRef, kGroupCount> refs{};
        for (int g = 0; g < kGroupCount; ++g)
            refs[static_cast<size_t>(g)] = ByteMaskRef(first + step * g);
        return refs;
    };

    Block inputs;
    for (int g = 0; g < kGroupCount; ++g)
        inputs.members[static_cast<size_t>(g)] = InMuteGroupMaskRef(f, g);
    inputs.mask = InMuteMaskRef(f);
    inputs.entries = f.inputs;
    inputs.subCode = kSwitchInMute;
    // The repaint lambdas capture locals by reference, which holds because ApplyGroup runs them
    // before this method returns.
    inputs.repaint = [&](uint32_t x, int ch) {
        if (view() == 0)
            host_.LoadInputMuteVal(family, x, ch);
        // The status display is refreshed in any view, unlike the strip.
        host_.InitStatusInfo(family);
    };
    ApplyGroup(inputs, ix, on, active, false);

    Block returns;
    returns.members = groupTable(f.efxRtnMuteGroupMask, 1);
    returns.mask = ByteMaskRef(f.efxRtnMuteMask);
    returns.entries = f.effects;
    returns.subCode = kSwitchEfxReturnMute;
    returns.repaint = [&](uint32_t x, int fx) {
        if (view() == 0)
            host_.LoadReturnMuteVal(family, x, fx);
    };
    ApplyGroup(returns, ix, on, active, false);

    for (int a = 1; a <= f.auxBuses; ++a) {
        Block auxReturns;
        // Here the bytes of all aux buses for one group come together, so the next group is
        // auxBuses bytes on: with four buses, aux 2 uses first, first + 4, first + 8 and first +
        // 12.
        auxReturns.members = groupTable(f.EfxRtnAuxMuteGroupOffset(a - 1, 0), f.auxBuses);
        auxReturns.mask = ByteMaskRef(f.efxRtnAuxMuteMask + a - 1);
        auxReturns.entries = f.effects;
        auxReturns.subCode = kSwitchEfxReturnAuxMute;
        // The entry is the effect, so the command needs the zero-based aux bus as well.
        auxReturns.bus = a - 1;
        auxReturns.repaint = [&, a](uint32_t x, int fx) {
            if (view() == a)
                host_.LoadReturnMuteVal(family, x, fx);
        };
        ApplyGroup(auxReturns, ix, on, active, false);
    }

    Block auxMasters;
    auxMasters.members = groupTable(f.auxMasterMuteGroupMask, 1);
    auxMasters.mask = ByteMaskRef(f.auxMasterMuteMask);
    auxMasters.entries = f.auxBuses;
    auxMasters.subCode = kSwitchAuxMasterMute;
    auxMasters.repaint = [&](uint32_t x, int aux) {
        // Aux masters appear one at a time, aux 0 in view 1, so other views need no repaint.
        if (view() == aux + 1)
            host_.LoadMasterMuteVal(family, x, aux);
    };
    ApplyGroup(auxMasters, ix, on, active, false);

    Block fxMasters;
    fxMasters.members = groupTable(f.efxMasterMuteGroupMask, 1);
    fxMasters.mask = ByteMaskRef(f.efxMasterMuteMask);
    fxMasters.entries = f.effects;
    fxMasters.subCode = kSwitchEfxMasterMute;
    fxMasters.repaint = [&](uint32_t x, int fx) {
        if (view() == f.FxView(fx))
            host_.LoadMasterMuteVal(family, x, fx);
    };
    ApplyGroup(fxMasters, ix, on, active, false);
}

// Works like SendAllMuteGroup with two kinds of member, inputs and effects, and with solo masks
// whose bits are inverted.
void GroupConsole::SendAllSoloGroup(int valMuteGroup, int ix)
{
    if (!ValidGroup(ix))
        return;
    const BusFamily& f = Fam();
    const int family = f.family;
    const bool on = valMuteGroup != 0;
    const uint8_t active = Byte(f.soloGroupOnMask);
    const int slot = Slot();

    Block inputs;
    for (int g = 0; g < kGroupCount; ++g)
        inputs.members[static_cast<size_t>(g)] = InSoloGroupMaskRef(f, g);
    inputs.mask = InSoloMaskRef(f);
    inputs.entries = f.inputs;
    inputs.subCode = kSwitchInSolo;
    inputs.repaint = [&](uint32_t x, int ch) {
        host_.LoadInputSolo(family, x, ch);
        host_.InitStatusInfo(family);
    };
    // The last argument marks the inverted mask: with 0b1101, entry 1 is the soloed one.
    ApplyGroup(inputs, ix, on, active, true);

    Block effects;
    for (int g = 0; g < kGroupCount; ++g)
        effects.members[static_cast<size_t>(g)] = ByteMaskRef(f.efxSoloGroupMask + g);
    effects.mask = ByteMaskRef(f.efxSoloMask);
    effects.entries = f.effects;
    effects.subCode = kSwitchEfxSolo;
    effects.repaint = [&](uint32_t x, int fx) {
        const int view = host_.StripView(slot);
        // An effect's solo shows on its master in its own effect view, and on its return strip in
        // the main and aux views.
        if (view == f.FxView(fx))
            host_.LoadMasterSolo(family, x, fx);
        else if (view >= 0 && view <= f.auxBuses)
            host_.LoadReturnSolo(family, x, fx);
    };
    ApplyGroup(effects, ix, on, active, true);
}

void GroupConsole::ClickGroup(int onMaskOffset, int index, void (GroupConsole::*print)(int),
                              void (GroupConsole::*apply)(int, int))
{
    if (!ValidGroup(index))
        return;
    const MaskRef ref = ByteMaskRef(onMaskOffset);
    // The record changes first because both the repaint and the later apply step read the on byte
    // from it.
    Write(ref, ToggleMaskBit(Read(ref), index));
    (this->*print)(index);
    const int val = BitValue(Read(ref), index);
    const uint8_t onByte = Byte(onMaskOffset);
    // A result of 0 lets the members follow; otherwise none of them is switched.
    if (host_.SendMemoryWrite(DeviceAddress(onMaskOffset), std::span<const uint8_t>(&onByte, 1)) == 0)
        (this->*apply)(val, index);
}

void GroupConsole::LabelMuteGrpChn_Click(int index)
{
    ClickGroup(Fam().muteGroupOnMask, index, &GroupConsole::PrintMuteGrpChn, &GroupConsole::SendAllMuteGroup);
}

void GroupConsole::ImageSoloGrpChn_Click(int index)
{
    ClickGroup(Fam().soloGroupOnMask, index, &GroupConsole::PrintSoloGrpChn, &GroupConsole::SendAllSoloGroup);
}

} // namespace qz::buses
