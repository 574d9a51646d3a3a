/*
 * Handles clicks on the input strips' switch keys and paints their state: mute, solo, the PFL/AFL
 * picks, mute and solo groups, and DCA membership. A click flips one bit of a mask word in the
 * record, writes the word back, repaints the key from the new mask and then sends the change to
 * the device. The Load functions only paint and never touch the record. When the strip's pair is
 * linked, a Link step then reads the record again and copies the new bit to the partner, so it
 * must run after the click has stored its bit. Group changes go out as a memory write of a table,
 * the others as commands.
 */
#include "screens/strips/StripConsole.h"

#include "screens/strips/StripCommands.h"
#include "screens/strips/StripViewTable.h"

namespace qz::strips {

namespace {

uint8_t Bit(uint32_t mask, int bit) { return MaskBit(mask, bit) ? 1 : 0; }

} // namespace

// ---------------------------------------------------------------- mute, solo, picks

void StripConsole::LoadInMuteVal(uint32_t x, int idx)
{
    if (idx >= 0 && idx < map_.strips)
        Assign(idx, At(idx).muteOn, MaskBit(x, idx));
}

// The solo mask is inverted: a clear bit means soloed. With x = 0xFFFFFFFB only bit 2 is clear, so
// channel 2 shows as on and channel 3 as off. The overview cell receives the already inverted
// value.
void StripConsole::LoadInSolo(uint32_t x, int idx)
{
    if (idx < 0 || idx >= map_.strips)
        return;
    const bool soloOn = !MaskBit(x, idx);
    Assign(idx, At(idx).soloOn, soloOn);
    host_.OverviewSoloCell(map_.family, idx, soloOn);
}

void StripConsole::LoadInAuxPaflVal(uint32_t x, int idx)
{
    if (idx < 0 || idx >= map_.strips)
        return;
    // The strip number is the bit in family 0 and in the aux views of family 1. Effect views of
    // family 1 wrap at 16, so strip 20 is read from bit 4. In its remaining views the key keeps
    // its last state.
    int bit = idx;
    if (map_.family == 1) {
        const int view = View();
        if (IsEffectView(map_, view))
            bit = idx % 16;
        else if (!IsAuxView(map_, view))
            return;
    }
    Assign(idx, At(idx).sendPickAfl, MaskBit(x, bit));
}

void StripConsole::LoadInpSoloPafl(uint32_t x, int idx)
{
    if (idx >= 0 && idx < map_.strips)
        Assign(idx, At(idx).soloPickAfl, MaskBit(x, idx));
}

// Input mute works only in view 0, the main view; in a send view the click is dropped before the
// record is touched.
void StripConsole::ImageInMute_Click(int index)
{
    if (View() != 0 || index < 0 || index >= map_.strips)
        return;
    auto record = Record();
    const MaskRef ref = InMuteMaskRef(map_);
    const uint32_t mask = ToggleMaskBit(ReadMask(record, ref), index);
    WriteMask(record, ref, mask);
    if (map_.family == 0)
        host_.OverviewRedrawAll();
    LoadInMuteVal(mask, index);
    // A result of 0 also covers the case where nothing was sent, so the partner still follows
    // then; a lost link (-1) skips it. The record and the key have changed by this point and stay
    // changed whatever the result.
    if (host_.SendCommand(kCmdSwitch, CommandArgs(kSwitchInMute, Bit(mask, index), static_cast<uint8_t>(index), 0)) == 0)
        LinkMuteToPartner(index);
}

// The bit is copied, not toggled, so a linked pair ends up equal even if it differed before. With
// 4 linked to 5, 4 muted and 5 not, a click on 4 clears bit 4 and the copy leaves bit 5 clear,
// where a toggle would have set it.
void StripConsole::LinkMuteToPartner(int ch)
{
    if (!PairIsLinked(ch) || View() != 0)
        return;
    const int q = PartnerOf(ch);
    auto record = Record();
    const MaskRef ref = InMuteMaskRef(map_);
    const uint32_t mask = CopyMaskBit(ReadMask(record, ref), ch, q);
    WriteMask(record, ref, mask);
    if (map_.family == 0)
        host_.OverviewRedrawAll();
    LoadInMuteVal(mask, q);
    host_.SendCommand(kCmdSwitch, CommandArgs(kSwitchInMute, Bit(mask, q), static_cast<uint8_t>(q), 0));
}

void StripConsole::ImageInSolo_Click(int index)
{
    if (index < 0 || index >= map_.strips)
        return;
    auto record = Record();
    const MaskRef ref = InSoloMaskRef(map_);
    const uint32_t mask = ToggleMaskBit(ReadMask(record, ref), index);
    WriteMask(record, ref, mask);
    LoadInSolo(mask, index);
    // The command carries the raw mask bit, so switching solo on sends 0 while the picture shows
    // on.
    if (host_.SendCommand(kCmdSwitch, CommandArgs(kSwitchInSolo, Bit(mask, index), static_cast<uint8_t>(index), 0)) == 0)
        LinkSoloToPartner(index);
}

// Unlike the mute link, this one has no view test, because solo can be clicked in every view.
void StripConsole::LinkSoloToPartner(int ch)
{
    if (!PairIsLinked(ch))
        return;
    const int q = PartnerOf(ch);
    auto record = Record();
    const MaskRef ref = InSoloMaskRef(map_);
    const uint32_t mask = CopyMaskBit(ReadMask(record, ref), ch, q);
    WriteMask(record, ref, mask);
    LoadInSolo(mask, q);
    host_.SendCommand(kCmdSwitch, CommandArgs(kSwitchInSolo, Bit(mask, q), static_cast<uint8_t>(q), 0));
}

// PFL and AFL share one bit, which is set for AFL. A request that matches the current bit returns
// early, so the toggle further down can only land on the requested value.
void StripConsole::SoloPick_Click(int index, bool afl)
{
    if (index < 0 || index >= map_.strips)
        return;
    auto record = Record();
    const MaskRef ref = InSoloPaflMaskRef(map_);
    uint32_t mask = ReadMask(record, ref);
    if (MaskBit(mask, index) == afl)
        return; // that pick is already chosen
    mask = ToggleMaskBit(mask, index);
    WriteMask(record, ref, mask);
    LoadInpSoloPafl(mask, index);
    if (host_.SendCommand(kCmdPafl, CommandArgs(kPaflSolo, Bit(mask, index), static_cast<uint8_t>(index), 0)) == 0)
        LinkSoloPickToPartner(index);
}

void StripConsole::LinkSoloPickToPartner(int ch)
{
    if (!PairIsLinked(ch))
        return;
    const int q = PartnerOf(ch);
    auto record = Record();
    const MaskRef ref = InSoloPaflMaskRef(map_);
    const uint32_t mask = CopyMaskBit(ReadMask(record, ref), ch, q);
    WriteMask(record, ref, mask);
    LoadInpSoloPafl(mask, q);
    host_.SendCommand(kCmdPafl, CommandArgs(kPaflSolo, Bit(mask, q), static_cast<uint8_t>(q), 0));
}

void StripConsole::SendPick_Click(int index, bool afl)
{
    // An empty result means this strip has no pick in the current view; it also stands in for the
    // index check the other clicks make.
    const auto pick = SendPickOf(map_, View(), index);
    if (!pick)
        return;
    auto record = Record();
    uint32_t mask = ReadMask(record, pick->mask);
    if (MaskBit(mask, pick->bit) == afl)
        return;
    mask = ToggleMaskBit(mask, pick->bit);
    WriteMask(record, pick->mask, mask);
    // Takes the strip index, not pick->bit, because LoadInAuxPaflVal works out the bit itself.
    LoadInAuxPaflVal(mask, index);
    if (host_.SendCommand(kCmdPafl, CommandArgs(pick->subCode, Bit(mask, pick->bit), pick->channelByte, pick->bus)) == 0)
        LinkSendPickToPartner(index);
}

void StripConsole::LinkSendPickToPartner(int ch)
{
    if (!PairIsLinked(ch))
        return;
    const int q = PartnerOf(ch);
    // Both strips are looked up because a pick's bit can differ from its strip number. The copy
    // below reads and writes the partner's word, so it relies on both strips of a pair sharing one
    // mask word.
    const auto own = SendPickOf(map_, View(), ch);
    const auto pick = SendPickOf(map_, View(), q);
    if (!own || !pick)
        return;
    auto record = Record();
    const uint32_t mask = CopyMaskBit(ReadMask(record, pick->mask), own->bit, pick->bit);
    WriteMask(record, pick->mask, mask);
    LoadInAuxPaflVal(mask, q);
    host_.SendCommand(kCmdPafl, CommandArgs(pick->subCode, Bit(mask, pick->bit), pick->channelByte, pick->bus));
}

// ---------------------------------------------------------------- groups

void StripConsole::LoadInMuteGroupVal(uint32_t x, int idx, int nImg)
{
    if (idx >= 0 && idx < map_.strips && nImg >= 0 && nImg < 4)
        Assign(idx, At(idx).muteGroup[static_cast<size_t>(nImg)], MaskBit(x, idx));
}

void StripConsole::LoadInSoloGroupVal(uint32_t x, int idx, int nImg)
{
    if (idx >= 0 && idx < map_.strips && nImg >= 0 && nImg < 4)
        Assign(idx, At(idx).soloGroup[static_cast<size_t>(nImg)], MaskBit(x, idx));
}

// The table is built from the record, so a membership bit has to be written there before this is
// called.
void StripConsole::StoreGroupToEeprom()
{
    if (View() != 0)
        return;
    const MemoryWrite write = GroupTableWrite(map_, Record(), GroupKind::Mute);
    host_.SendMemoryWrite(write.address, write.bytes);
}

void StripConsole::StoreSoloGroupToEeprom()
{
    const MemoryWrite write = GroupTableWrite(map_, Record(), GroupKind::Solo);
    host_.SendMemoryWrite(write.address, write.bytes);
}

// Does not check idx or g; the click handlers do that before calling.
void StripConsole::ToggleGroupMember(GroupKind kind, int idx, int g)
{
    const bool mute = kind == GroupKind::Mute;
    if (mute && View() != 0)
        return;
    auto record = Record();
    const MaskRef ref = mute ? MuteGroupMaskRef(map_, g) : SoloGroupMaskRef(map_, g);
    const uint32_t mask = ToggleMaskBit(ReadMask(record, ref), idx);
    WriteMask(record, ref, mask);
    if (mute) {
        LoadInMuteGroupVal(mask, idx, g);
        StoreGroupToEeprom();
    } else {
        LoadInSoloGroupVal(mask, idx, g);
        StoreSoloGroupToEeprom();
    }
}

void StripConsole::LinkGroupToPartner(GroupKind kind, int idx, int g)
{
    const bool mute = kind == GroupKind::Mute;
    if (!PairIsLinked(idx) || (mute && View() != 0))
        return;
    const int q = PartnerOf(idx);
    auto record = Record();
    const MaskRef ref = mute ? MuteGroupMaskRef(map_, g) : SoloGroupMaskRef(map_, g);
    const uint32_t mask = CopyMaskBit(ReadMask(record, ref), idx, q);
    WriteMask(record, ref, mask);
    if (mute) {
        LoadInMuteGroupVal(mask, q, g);
        StoreGroupToEeprom();
    } else {
        LoadInSoloGroupVal(mask, q, g);
        StoreSoloGroupToEeprom();
    }
}

void StripConsole::MuteGroup_Click(int index, int group)
{
    if (index < 0 || index >= map_.strips || group < 0 || group > 3)
        return;
    // The toggle comes first because the link step copies the bit it stored. For a linked pair the
    // table is sent twice, and the second write holds both strips' bits. The link step runs
    // whatever the first send returned.
    ToggleGroupMember(GroupKind::Mute, index, group);
    LinkGroupToPartner(GroupKind::Mute, index, group);
}

void StripConsole::SoloGroup_Click(int index, int group)
{
    if (index < 0 || index >= map_.strips || group < 0 || group > 3)
        return;
    ToggleGroupMember(GroupKind::Solo, index, group);
    LinkGroupToPartner(GroupKind::Solo, index, group);
}

// ---------------------------------------------------------------- DCA

void StripConsole::LoadImgDCAAFL(int x, int idx, int tipo)
{
    if (idx >= 0 && idx < map_.strips && tipo >= 0 && tipo < 4)
        Assign(idx, At(idx).dca[static_cast<size_t>(tipo)], x != 0);
}

// With fEnDis 1 the three other DCA keys are locked, with any other value they are unlocked. The
// key of sourceType is left alone so that the strip can leave again: joining DCA 2 locks 0, 1 and
// 3, and leaving it frees them.
void StripConsole::EnableDisbaleDCADest(int sourceType, int idx, int fEnDis)
{
    if (idx < 0 || idx >= map_.strips)
        return;
    for (int i = 0; i < 4; ++i) {
        if (i != sourceType)
            Assign(idx, At(idx).dcaEnabled[static_cast<size_t>(i)], fEnDis != 1);
    }
}

void StripConsole::ToggleDcaMember(int idx, int d)
{
    auto record = Record();
    const MaskRef ref = DcaMaskRef(map_, d);
    const uint32_t mask = ToggleMaskBit(ReadMask(record, ref), idx);
    WriteMask(record, ref, mask);
    const int x = Bit(mask, idx);
    LoadImgDCAAFL(x, idx, d);
    EnableDisbaleDCADest(d, idx, x);
    host_.SendCommand(kCmdSwitch, CommandArgs(kSwitchDcaAssign, static_cast<uint8_t>(x), static_cast<uint8_t>(idx),
                                       static_cast<uint8_t>(d)));
}

// Checks its own arguments, whereas ToggleDcaMember relies on Dca_Click. The partner's other keys
// are locked or freed from its copied bit, just as for the clicked strip.
void StripConsole::LinkLoadImageEnableDCA_AFL(int idx, int tipo)
{
    if (idx < 0 || idx >= map_.strips || tipo < 0 || tipo > 3 || !PairIsLinked(idx))
        return;
    const int q = PartnerOf(idx);
    auto record = Record();
    const MaskRef ref = DcaMaskRef(map_, tipo);
    const uint32_t mask = CopyMaskBit(ReadMask(record, ref), idx, q);
    WriteMask(record, ref, mask);
    const int x = Bit(mask, q);
    LoadImgDCAAFL(x, q, tipo);
    EnableDisbaleDCADest(tipo, q, x);
    host_.SendCommand(kCmdSwitch, CommandArgs(kSwitchDcaAssign, static_cast<uint8_t>(x), static_cast<uint8_t>(q),
                                       static_cast<uint8_t>(tipo)));
}

void StripConsole::Dca_Click(int index, int dca)
{
    // The index tests must stay ahead of At(index). Refusing a locked key keeps a click from
    // adding a second DCA to a strip that already has one.
    if (index < 0 || index >= map_.strips || dca < 0 || dca > 3 || !At(index).dcaEnabled[static_cast<size_t>(dca)])
        return;
    ToggleDcaMember(index, dca);
    LinkLoadImageEnableDCA_AFL(index, dca);
}


} // namespace qz::strips
