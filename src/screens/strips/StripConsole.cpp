#include "screens/strips/StripConsole.h"

#include "link/ScopedFlag.h"
#include "platform/ui/FieldKeys.h"
#include "platform/ui/NumberText.h"
#include "platform/ui/PromptService.h"
#include "screens/strips/TypedLevel.h"
#include "screens/strips/StripViewTable.h"
#include "shell/MeterScales.h"
#include "state/DeviceImage.h"
#include "state/RecordField.h"
#include "state/ValueLaws.h"

#include <algorithm>
#include <cmath>

namespace qz::strips {

namespace {

constexpr int kCmdLevel = 1;
constexpr int kCmdSwitch = 2;
constexpr int kCmdPafl = 3;
constexpr uint8_t kSwitchInMute = 0;
constexpr uint8_t kSwitchInSolo = 8;
constexpr uint8_t kSwitchDcaAssign = 37;
constexpr uint8_t kPaflSolo = 3;
constexpr uint8_t kLevelInPan = 2;

std::array<uint8_t, 8> Args(uint8_t a1, uint8_t a2, uint8_t a3, uint8_t a4)
{
    return {a1, a2, a3, a4, 0, 0, 0, 0};
}

uint8_t Bit(uint32_t mask, int bit) { return MaskBit(mask, bit) ? 1 : 0; }

} // namespace

StripConsole::StripConsole(StripHost& host, int family)
    : host_(host), map_(RecordMapFor(family)), looks_(static_cast<size_t>(map_.strips)),
      changed_(static_cast<size_t>(map_.strips), true)
{
    for (int i = 0; i < map_.strips; ++i)
        At(i).left = kStripPitch * i + (family == 1 ? 10.0 : 0.0);
}

std::vector<int> StripConsole::TakeChangedStrips()
{
    std::vector<int> strips;
    for (int i = 0; i < map_.strips; ++i) {
        if (changed_[static_cast<size_t>(i)])
            strips.push_back(i);
        changed_[static_cast<size_t>(i)] = false;
    }
    return strips;
}

template <typename T>
void StripConsole::Assign(int strip, T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    ++writes_;
    changed_[static_cast<size_t>(strip)] = true;
}

std::span<uint8_t> StripConsole::Record()
{
    DeviceImage& image = host_.Image();
    const int slot = Slot();
    if (map_.family == 1)
        return RecordBytes(image.DeviceState28[static_cast<size_t>(slot)]);
    return RecordBytes(image.DeviceState16[static_cast<size_t>(slot)]);
}

int StripConsole::Slot() const
{
    return std::clamp(host_.Image().SelectedDevice, 0, kSlotCount - 1);
}

int StripConsole::View() const { return host_.StripView(Slot()); }

bool StripConsole::PairIsLinked(int channel) const
{
    return host_.PairLinked(map_.family, Slot(), channel / 2) == 1;
}

// ---------------------------------------------------------------- filling and selection

void StripConsole::LayOut(int strip, StripLayout layout)
{
    StripLook& look = At(strip);
    const bool main = layout == StripLayout::Main;
    Assign(strip, look.layout, layout);
    Assign(strip, look.sliderMax, main ? kMainFaderRange : kSendFaderRange);
    const float rest = main ? kShortMeterRest : kLongMeterRest;
    Assign(strip, look.coverL.top, 0.0f);
    Assign(strip, look.coverL.height, rest);
    Assign(strip, look.coverR.top, 0.0f);
    Assign(strip, look.coverR.height, rest);
    Assign(strip, look.gainReductionShown, false);
    if (main)
        Assign(strip, look.gainReductionHeight, kShortMeterRest);
}

void StripConsole::InitFrmInputMix()
{
    ScopedFlag suppressed(host_.SendingSuppressed(), true);
    DeviceImage& image = host_.Image();
    const int slot = Slot();
    const int view = View();
    const auto record = Record();
    const uint8_t linkMask =
        map_.efxLinkMask >= 0 ? record[static_cast<size_t>(map_.efxLinkMask)] : uint8_t{0};

    const int selected = image.InputParShown[static_cast<size_t>(slot)] ? host_.SelectedInput(slot) : -1;
    for (int i = 0; i < map_.strips; ++i) {
        Assign(i, At(i).captionSelected, i == selected);
        const std::string& name = map_.family == 1 ? image.InputNames28[static_cast<size_t>(i)]
                                                   : image.InputNames16[static_cast<size_t>(i)];
        Assign(i, At(i).caption, name);
    }

    const StripLayout layout = LayoutOfView(map_, view);
    if (map_.family == 1 && layout != StripLayout::None) {
        for (int i = 0; i < map_.strips; ++i)
            ShowChannelfader(StripShownInView(map_, view, i, linkMask), i);
    }
    faderRange_ = FaderRangeOfView(map_, view);
    if (layout != StripLayout::None) {
        for (int i = 0; i < map_.strips; ++i) {
            if (StripShownInView(map_, view, i, linkMask))
                LayOut(i, layout);
        }
    }
    if (layout == StripLayout::Main) {
        const uint32_t solo = ReadMask(record, InSoloMaskRef(map_));
        const uint32_t soloPick = ReadMask(record, InSoloPaflMaskRef(map_));
        for (int i = 0; i < map_.strips; ++i) {
            LoadInSolo(solo, i);
            LoadInpSoloPafl(soloPick, i);
        }
    }

    for (int i = 0; i < map_.strips; ++i)
        Assign(i, At(i).dcaEnabled, std::array<bool, 4>{true, true, true, true});
    for (int d = 0; d < 4; ++d) {
        const uint32_t mask = ReadMask(record, DcaMaskRef(map_, d));
        for (int i = 0; i < map_.strips; ++i) {
            const int x = Bit(mask, i);
            LoadImgDCAAFL(x, i, d);
            if (x == 1)
                EnableDisbaleDCADest(d, i, 1);
        }
    }

    for (int i = 0; i < map_.strips; ++i) {
        if (!StripFilledInView(map_, view, i, linkMask))
            continue;
        const auto cell = LevelCellOf(map_, view, i);
        if (!cell)
            continue;
        const int code = record[static_cast<size_t>(cell->recordOffset)];
        Assign(i, At(i).sliderPosition, std::clamp(faderRange_ - code, 0, faderRange_));
        // A code beyond the view's range is shown clamped; the record keeps what the mixer holds.
        ApplyLevel(i, code <= faderRange_);
        if (layout == StripLayout::Main) {
            LoadInMuteVal(ReadMask(record, InMuteMaskRef(map_)), i);
            const int pan = record[static_cast<size_t>(map_.inPan + i)];
            Assign(i, At(i).panPosition, std::min(pan, kPanRange));
            ApplyPan(i, pan <= kPanRange);
            for (int g = 0; g < 4; ++g)
                LoadInMuteGroupVal(ReadMask(record, MuteGroupMaskRef(map_, g)), i, g);
            for (int g = 0; g < 4; ++g)
                LoadInSoloGroupVal(ReadMask(record, SoloGroupMaskRef(map_, g)), i, g);
        } else if (const auto pick = SendPickOf(map_, view, i)) {
            LoadInAuxPaflVal(ReadMask(record, pick->mask), i);
        }
    }

    const PairRange pairs = LinkPairsOfView(map_, view);
    for (int p = pairs.first; p <= pairs.last; ++p) {
        const bool linked = host_.PairLinked(map_.family, slot, p) == 1;
        Assign(2 * p, At(2 * p).linkShown, linked);
        Assign(2 * p + 1, At(2 * p + 1).linkShown, linked);
    }
}

void StripConsole::LabelInChn_Click(int index)
{
    const int slot = Slot();
    if (index < 0 || index >= map_.strips || !host_.Image().InputParShown[static_cast<size_t>(slot)])
        return;
    if (host_.SelectedInput(slot) == index)
        return;
    host_.SetSelectedInput(slot, index);
    for (int i = 0; i < map_.strips; ++i)
        Assign(i, At(i).captionSelected, i == index);
    host_.LoadChannelEditor(map_.family);
}

// ---------------------------------------------------------------- level fader

void StripConsole::ApplyLevel(int index, bool storeInRecord)
{
    const int view = View();
    const auto cell = LevelCellOf(map_, view, index);
    if (!cell)
        return;
    StripLook& look = At(index);
    const int position = std::clamp(look.sliderPosition, 0, faderRange_);
    const auto code = static_cast<uint8_t>(faderRange_ - position);
    if (storeInRecord)
        Record()[static_cast<size_t>(cell->recordOffset)] = code;
    Assign(index, look.levelText, FaderCodeToText(code));
    Assign(index, look.knobTop, kKnobTopHigh + kKnobTravel * position / faderRange_);
    if (map_.family == 0)
        host_.OverviewRedrawAll();
    else
        host_.OverviewUpdateFaderInfo(index, view);
    host_.SendCommand(kCmdLevel, Args(cell->subCode, code, cell->channelByte, cell->busByte));
}

void StripConsole::LoadInGainsFader(int index)
{
    if (index >= 0 && index < map_.strips)
        ApplyLevel(index, true);
}

void StripConsole::LinkLoadInGainsFader(int idx)
{
    if (idx < 0 || idx >= map_.strips || !PairIsLinked(idx))
        return;
    const int partner = PartnerOf(idx);
    Assign(partner, At(partner).sliderPosition, At(idx).sliderPosition);
    ApplyLevel(partner, true);
}

void StripConsole::UserLevelEdit(int ch)
{
    LoadInGainsFader(ch);
    LinkLoadInGainsFader(ch);
}

void StripConsole::SetLevelPosition(int index, int code)
{
    StripLook& look = At(index);
    Assign(index, look.sliderPosition, faderRange_ - code);
    Assign(index, look.levelText, FaderCodeToText(static_cast<uint8_t>(code)));
    Assign(index, look.knobTop, kKnobTopHigh + kKnobTravel * look.sliderPosition / faderRange_);
}

void StripConsole::UpdateInGainsFader(int index, int tmpModeView)
{
    if (LayoutOfView(map_, tmpModeView) != StripLayout::Send)
        return;
    // The same cell the strip edits, so a linked effect pair's second member is addressed too.
    const auto cell = LevelCellOf(map_, tmpModeView, index);
    if (!cell)
        return;
    const uint8_t value = Record()[static_cast<size_t>(cell->recordOffset)];
    if (host_.SendCommand(kCmdLevel, Args(cell->subCode, value, cell->channelByte, cell->busByte)) != 0)
        return;
    if (tmpModeView == View())
        SetLevelPosition(index, std::min<int>(value, faderRange_));
}

void StripConsole::UpdateLinkInGainsFader(int idx, int tmpModeView)
{
    if (LayoutOfView(map_, tmpModeView) != StripLayout::Send || idx < 0 || idx >= map_.strips ||
        !PairIsLinked(idx))
        return;
    const int partner = PartnerOf(idx);
    const auto from = LevelCellOf(map_, tmpModeView, idx);
    const auto to = LevelCellOf(map_, tmpModeView, partner);
    if (!from || !to)
        return;
    auto record = Record();
    const uint8_t value = record[static_cast<size_t>(from->recordOffset)];
    record[static_cast<size_t>(to->recordOffset)] = value;
    if (host_.SendCommand(kCmdLevel, Args(to->subCode, value, to->channelByte, to->busByte)) != 0)
        return;
    if (tmpModeView == View())
        SetLevelPosition(partner, std::min<int>(value, faderRange_));
}

void StripConsole::FaderUserMoved(int ch, int position)
{
    if (ch < 0 || ch >= map_.strips)
        return;
    Assign(ch, At(ch).sliderPosition, std::clamp(position, 0, faderRange_));
    UserLevelEdit(ch);
}

LevelKeyOutcome StripConsole::LevelKeyPress(int ch, int keyCode, const QString& boxText)
{
    if (host_.ControlsBeingSet() || keyCode < 0)
        return LevelKeyOutcome::Pass;
    switch (ui::ClassifyKey(ui::KeySet::A, keyCode)) {
    case ui::KeyVerdict::Pass:
        return LevelKeyOutcome::Pass;
    case ui::KeyVerdict::TypePoint:
        return LevelKeyOutcome::InsertDot;
    case ui::KeyVerdict::Apply:
        if (const auto value = ui::ParseTypedNumber(boxText); value && ch >= 0 && ch < map_.strips) {
            Assign(ch, At(ch).sliderPosition, faderRange_ - TypedLevelCode(*value, faderRange_));
            UserLevelEdit(ch);
            return LevelKeyOutcome::Swallow;
        }
        break;
    case ui::KeyVerdict::Reject:
        break;
    }
    ui::PromptService::instance().tell(QStringLiteral("  Incorrect value"), QStringLiteral("Warning"),
                                       ui::PromptIcon::Warning);
    return LevelKeyOutcome::InsertQuestion;
}

// ---------------------------------------------------------------- pan

void StripConsole::ApplyPan(int index, bool storeInRecord)
{
    StripLook& look = At(index);
    const int v = std::clamp(look.panPosition, 0, kPanRange);
    if (storeInRecord)
        Record()[static_cast<size_t>(map_.inPan + index)] = static_cast<uint8_t>(v);
    Assign(index, look.panKnobLeft, kPanKnobLeft + kPanTravel * v / kPanRange);
    const auto& text = host_.PanText();
    const auto entry = [&](int i) { return text[static_cast<size_t>(i)]; };
    std::string tip = "Panorama: L=";
    if (v == 0)
        tip += entry(60) + "dB R=" + entry(0);
    else if (v == kPanRange)
        tip += entry(0) + " R=" + entry(60) + "dB";
    else
        tip += entry(kPanRange - v) + "dB R=" + entry(v) + "dB";
    Assign(index, look.panToolTip, tip);
    host_.SendCommand(kCmdLevel, Args(kLevelInPan, static_cast<uint8_t>(v), static_cast<uint8_t>(index), 0));
}

void StripConsole::LoadInPan(int index)
{
    if (View() != 0 || index < 0 || index >= map_.strips)
        return;
    ApplyPan(index, true);
}

void StripConsole::PanUserMoved(int ch, int position)
{
    if (ch < 0 || ch >= map_.strips)
        return;
    Assign(ch, At(ch).panPosition, std::clamp(position, 0, kPanRange));
    LoadInPan(ch);
}

// ---------------------------------------------------------------- mute, solo, picks

void StripConsole::LoadInMuteVal(uint32_t x, int idx)
{
    if (idx >= 0 && idx < map_.strips)
        Assign(idx, At(idx).muteOn, MaskBit(x, idx));
}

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

void StripConsole::ImageInMute_Click(int index)
{
    if (View() != 0 || index < 0 || index >= map_.strips)
        return;
    auto record = Record();
    const MaskRef ref = InMuteMaskRef(map_);
    const uint32_t mask = ToggleChannelBit(ReadMask(record, ref), index);
    WriteMask(record, ref, mask);
    if (map_.family == 0)
        host_.OverviewRedrawAll();
    LoadInMuteVal(mask, index);
    if (host_.SendCommand(kCmdSwitch, Args(kSwitchInMute, Bit(mask, index), static_cast<uint8_t>(index), 0)) == 0)
        LinkMuteToPartner(index);
}

void StripConsole::LinkMuteToPartner(int ch)
{
    if (!PairIsLinked(ch) || View() != 0)
        return;
    const int q = PartnerOf(ch);
    auto record = Record();
    const MaskRef ref = InMuteMaskRef(map_);
    const uint32_t mask = CopyChannelBit(ReadMask(record, ref), ch, q);
    WriteMask(record, ref, mask);
    if (map_.family == 0)
        host_.OverviewRedrawAll();
    LoadInMuteVal(mask, q);
    host_.SendCommand(kCmdSwitch, Args(kSwitchInMute, Bit(mask, q), static_cast<uint8_t>(q), 0));
}

void StripConsole::ImageInSolo_Click(int index)
{
    if (index < 0 || index >= map_.strips)
        return;
    auto record = Record();
    const MaskRef ref = InSoloMaskRef(map_);
    const uint32_t mask = ToggleChannelBit(ReadMask(record, ref), index);
    WriteMask(record, ref, mask);
    LoadInSolo(mask, index);
    if (host_.SendCommand(kCmdSwitch, Args(kSwitchInSolo, Bit(mask, index), static_cast<uint8_t>(index), 0)) == 0)
        LinkSoloToPartner(index);
}

void StripConsole::LinkSoloToPartner(int ch)
{
    if (!PairIsLinked(ch))
        return;
    const int q = PartnerOf(ch);
    auto record = Record();
    const MaskRef ref = InSoloMaskRef(map_);
    const uint32_t mask = CopyChannelBit(ReadMask(record, ref), ch, q);
    WriteMask(record, ref, mask);
    LoadInSolo(mask, q);
    host_.SendCommand(kCmdSwitch, Args(kSwitchInSolo, Bit(mask, q), static_cast<uint8_t>(q), 0));
}

void StripConsole::SoloPick_Click(int index, bool afl)
{
    if (index < 0 || index >= map_.strips)
        return;
    auto record = Record();
    const MaskRef ref = InSoloPaflMaskRef(map_);
    uint32_t mask = ReadMask(record, ref);
    if (MaskBit(mask, index) == afl)
        return; // that pick is already chosen
    mask = ToggleChannelBit(mask, index);
    WriteMask(record, ref, mask);
    LoadInpSoloPafl(mask, index);
    if (host_.SendCommand(kCmdPafl, Args(kPaflSolo, Bit(mask, index), static_cast<uint8_t>(index), 0)) == 0)
        LinkSoloPickToPartner(index);
}

void StripConsole::LinkSoloPickToPartner(int ch)
{
    if (!PairIsLinked(ch))
        return;
    const int q = PartnerOf(ch);
    auto record = Record();
    const MaskRef ref = InSoloPaflMaskRef(map_);
    const uint32_t mask = CopyChannelBit(ReadMask(record, ref), ch, q);
    WriteMask(record, ref, mask);
    LoadInpSoloPafl(mask, q);
    host_.SendCommand(kCmdPafl, Args(kPaflSolo, Bit(mask, q), static_cast<uint8_t>(q), 0));
}

void StripConsole::SendPick_Click(int index, bool afl)
{
    const auto pick = SendPickOf(map_, View(), index);
    if (!pick)
        return;
    auto record = Record();
    uint32_t mask = ReadMask(record, pick->mask);
    if (MaskBit(mask, pick->bit) == afl)
        return;
    mask = ToggleChannelBit(mask, pick->bit);
    WriteMask(record, pick->mask, mask);
    LoadInAuxPaflVal(mask, index);
    if (host_.SendCommand(kCmdPafl, Args(pick->subCode, Bit(mask, pick->bit), pick->channelByte, pick->bus)) == 0)
        LinkSendPickToPartner(index);
}

void StripConsole::LinkSendPickToPartner(int ch)
{
    if (!PairIsLinked(ch))
        return;
    const int q = PartnerOf(ch);
    const auto own = SendPickOf(map_, View(), ch);
    const auto pick = SendPickOf(map_, View(), q);
    if (!own || !pick)
        return;
    auto record = Record();
    const uint32_t mask = CopyChannelBit(ReadMask(record, pick->mask), own->bit, pick->bit);
    WriteMask(record, pick->mask, mask);
    LoadInAuxPaflVal(mask, q);
    host_.SendCommand(kCmdPafl, Args(pick->subCode, Bit(mask, pick->bit), pick->channelByte, pick->bus));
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

void StripConsole::ToggleGroupMember(GroupKind kind, int idx, int g)
{
    const bool mute = kind == GroupKind::Mute;
    if (mute && View() != 0)
        return;
    auto record = Record();
    const MaskRef ref = mute ? MuteGroupMaskRef(map_, g) : SoloGroupMaskRef(map_, g);
    const uint32_t mask = ToggleChannelBit(ReadMask(record, ref), idx);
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
    const uint32_t mask = CopyChannelBit(ReadMask(record, ref), idx, q);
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
    const uint32_t mask = ToggleChannelBit(ReadMask(record, ref), idx);
    WriteMask(record, ref, mask);
    const int x = Bit(mask, idx);
    LoadImgDCAAFL(x, idx, d);
    EnableDisbaleDCADest(d, idx, x);
    host_.SendCommand(kCmdSwitch, Args(kSwitchDcaAssign, static_cast<uint8_t>(x), static_cast<uint8_t>(idx),
                                       static_cast<uint8_t>(d)));
}

void StripConsole::LinkLoadImageEnableDCA_AFL(int idx, int tipo)
{
    if (idx < 0 || idx >= map_.strips || tipo < 0 || tipo > 3 || !PairIsLinked(idx))
        return;
    const int q = PartnerOf(idx);
    auto record = Record();
    const MaskRef ref = DcaMaskRef(map_, tipo);
    const uint32_t mask = CopyChannelBit(ReadMask(record, ref), idx, q);
    WriteMask(record, ref, mask);
    const int x = Bit(mask, q);
    LoadImgDCAAFL(x, q, tipo);
    EnableDisbaleDCADest(tipo, q, x);
    host_.SendCommand(kCmdSwitch, Args(kSwitchDcaAssign, static_cast<uint8_t>(x), static_cast<uint8_t>(q),
                                       static_cast<uint8_t>(tipo)));
}

void StripConsole::Dca_Click(int index, int dca)
{
    if (index < 0 || index >= map_.strips || dca < 0 || dca > 3 || !At(index).dcaEnabled[static_cast<size_t>(dca)])
        return;
    ToggleDcaMember(index, dca);
    LinkLoadImageEnableDCA_AFL(index, dca);
}

// ---------------------------------------------------------------- order and paging (family 1)

void StripConsole::LoadStripOrder()
{
    order_ = ReadStripOrderFile(host_.StartFolder());
}

void StripConsole::SetInputStripOrder(const std::array<int16_t, kOrderedInputStrips>& order)
{
    StripOrder candidate = order_;
    candidate.input = order;
    if (IsValidStripOrder(candidate))
        order_ = candidate;
}

void StripConsole::InitilaizePosition()
{
    if (map_.family != 1)
        return;
    for (int i = 0; i < kOrderedInputStrips; ++i) {
        const int c = order_.input[static_cast<size_t>(i)];
        Assign(c, At(c).left, StripPager::PositionLeft(i));
        host_.OverviewPlaceColumn(c, StripPager::PositionLeft(i));
    }
    for (int i = kOrderedInputStrips; i < 32; ++i)
        host_.OverviewPlaceColumn(i, StripPager::PositionLeft(i));
}

void StripConsole::ShowChannelfader(bool show, int nch)
{
    if (nch < 0 || nch >= map_.strips)
        return;
    Assign(nch, At(nch).contentShown, show);
    if (show) {
        const int p = nch / 2;
        const bool linked = host_.PairLinked(map_.family, Slot(), p) == 1;
        Assign(2 * p, At(2 * p).linkShown, linked);
        Assign(2 * p + 1, At(2 * p + 1).linkShown, linked);
    } else {
        Assign(nch, At(nch).linkShown, false);
    }
}

StripPager::Press StripConsole::ScrollButtonDown(int index)
{
    const StripPager::Press press = pager_.Pressed(index);
    if (press.moved)
        host_.OverviewScroll(pager_.FrameLeft());
    return press;
}

void StripConsole::ScrollButtonUp() { pager_.Released(); }

bool StripConsole::ScrollRepeatTick()
{
    const bool moved = pager_.RepeatTick();
    if (moved)
        host_.OverviewScroll(pager_.FrameLeft());
    return moved;
}

void StripConsole::ScrollTo(int scroll)
{
    pager_.SetScroll(scroll);
    host_.OverviewScroll(pager_.FrameLeft());
}

// ---------------------------------------------------------------- meters

void StripConsole::PaintColumn(int strip, bool left, const MeterValues& meters, int meter, int scaleMode,
                               float rest)
{
    StripLook& look = At(strip);
    CoverLook& cover = left ? look.coverL : look.coverR;
    const float db = meters.MeterDb[static_cast<size_t>(meter)];
    const CoverLook next = NextCoverLook(cover, db, CalcValScalaBusVum(db, scaleMode), rest);
    Assign(strip, cover.height, next.height);
    Assign(strip, cover.visible, next.visible);
    Assign(strip, cover.top, next.top);
    Assign(strip, left ? look.clipL : look.clipR, ClipLedColour(meters.MeterClip[static_cast<size_t>(meter)] != 0));
}

void StripConsole::PaintInputStripMeters(const MeterValues& meters, int view)
{
    const auto record = Record();
    for (int ch = 0; ch < map_.strips; ++ch) {
        const auto sources = StripMeterSourcesOf(map_, view, ch, record);
        if (!sources)
            continue;
        PaintColumn(ch, true, meters, sources->left, sources->scaleMode, sources->restHeight);
        PaintColumn(ch, false, meters, sources->right, sources->scaleMode, sources->restHeight);
    }
}

void StripConsole::PaintGateLeds(const MeterValues& meters)
{
    for (int ch = 0; ch < map_.strips; ++ch)
        Assign(ch, At(ch).gate, GateLedColour(meters.MeterFlagBits[static_cast<size_t>(ch)] != 0));
}

void StripConsole::PaintInputGainReduction(const MeterValues& meters, int view)
{
    if (view != 0)
        return;
    const int first = map_.family == 1 ? 558 : 248;
    for (int c = 0; c < map_.strips; ++c) {
        const float db = std::max(meters.MeterDb[static_cast<size_t>(first + c)], -30.0f);
        StripLook& look = At(c);
        if (db == 0.0f) {
            Assign(c, look.gainReductionShown, false);
            continue;
        }
        Assign(c, look.gainReductionShown, true);
        Assign(c, look.gainReductionHeight, CalcValScalaBusCmp(db));
    }
}

} // namespace qz::strips
