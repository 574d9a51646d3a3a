// The overview's click cells: processing blocks, feedback-eliminator row and automix row.
#include "screens/overview/OverviewConsole.h"

#include "state/ChannelMask.h"

#include <array>

namespace qz::overview {

namespace {
constexpr uint8_t kOffBit = 0x80;
constexpr int kCmdFeedback = 42;

// The captions of the feedback row, per unit: on, off.
constexpr std::array<std::array<const char*, 2>, 2> kUnitCaptions{{{"1 - ON", "1 - OFF"}, {"2 - ON", "2 - OFF"}}};
} // namespace

// ---------------------------------------------------------------- processing cells

// Compressor and gate: the caption decides the direction; only bit 7 of the channel's byte
// changes.
void OverviewConsole::SwitchBlock(int offset, int ch, bool switchOn)
{
    uint8_t& byte = Byte(offset, ch);
    byte = switchOn ? static_cast<uint8_t>(byte & ~kOffBit) : static_cast<uint8_t>(byte | kOffBit);
}

void OverviewConsole::LabelCmpInfo_Click(int ch)
{
    if (!Clickable(Cell::Cmp, ch))
        return;
    SwitchBlock(InputOf(f_).inCmpRatio, ch, Column(ch).Of(Cell::Cmp).caption == "OFF");
    host_.LoadInCmp(f_.family, ch);
    host_.LinkLoadInCmp(f_.family, ch);
}

void OverviewConsole::LabelNGInfo_Click(int ch)
{
    if (!Clickable(Cell::Gate, ch))
        return;
    SwitchBlock(InputOf(f_).inNGThr, ch, Column(ch).Of(Cell::Gate).caption == "OFF");
    host_.LoadNG(f_.family, ch);
    host_.LinkLoadNG(f_.family, ch);
}

void OverviewConsole::LabelPEQInfo_Click(int ch)
{
    if (Clickable(Cell::Peq, ch))
        host_.UpdateCheckEqByp(f_.family, ch);
}

void OverviewConsole::LabelHPInfo_Click(int ch)
{
    if (Clickable(Cell::Hp, ch))
        host_.UpgradeImageBypHpIn(f_.family, ch);
}

void OverviewConsole::LabelSolo_Click(int ch)
{
    if (Clickable(Cell::Solo, ch))
        host_.UpdateInSolo(f_.family, ch);
}

void OverviewConsole::LabelMutePst_Click(int ch)
{
    if (Clickable(Cell::MutePst, ch))
        host_.LoadMutePst(f_.family, ch);
}

void OverviewConsole::LabelDucker_Click(int ch)
{
    if (Clickable(Cell::Ducker, ch))
        host_.UpdateLabelDuckerPrioroty(f_.family, ch);
}

// ---------------------------------------------------------------- feedback row

void OverviewConsole::RefreshFbkLabelExtenal()
{
    // The whole row is worked out first, so a cell that keeps its state is not written twice.
    std::vector<CellLook> row(static_cast<size_t>(f_.eliminatorChannels), CellLook{"OFF", false, false});
    const channel::InputParFamily& in = InputOf(f_);
    const uint8_t offMask = Byte(in.fbkOffMask);
    for (int unit = 0; unit < 2; ++unit) {
        const int source = Byte(in.fbkSrcChn, unit);
        // A source beyond the channels that have a feedback cell lights none.
        if (source == 0 || source > f_.eliminatorChannels)
            continue;
        const bool off = MaskBit(offMask, unit);
        row[static_cast<size_t>(source - 1)] = {kUnitCaptions[static_cast<size_t>(unit)][off ? 1 : 0], !off, true};
    }
    for (int ch = 0; ch < f_.eliminatorChannels; ++ch)
        SetCell(ch, Cell::Fbk, row[static_cast<size_t>(ch)]);
}

void OverviewConsole::LabelFbk_Click(int index)
{
    if (index < 0 || index >= f_.eliminatorChannels || !Column(index).Of(Cell::Fbk).enabled)
        return;
    const std::string& caption = Column(index).Of(Cell::Fbk).caption;
    int unit = -1;
    bool switchOn = false;
    for (int u = 0; u < 2; ++u) {
        for (int state = 0; state < 2; ++state) {
            if (caption == kUnitCaptions[static_cast<size_t>(u)][static_cast<size_t>(state)]) {
                unit = u;
                switchOn = state == 1;
            }
        }
    }
    if (unit < 0)
        return;
    // The cell first, then the record's off bit, then the command; a unit belongs to one
    // channel, so nothing is repeated on a partner.
    const auto u = static_cast<size_t>(unit);
    SetCell(index, Cell::Fbk, {kUnitCaptions[u][switchOn ? 0 : 1], switchOn, true});
    const channel::InputParFamily& in = InputOf(f_);
    const MaskRef offMask{in.fbkOffMask, 1, 1};
    WriteMask(Record(), offMask, SetMaskBit(ReadMask(Record(), offMask), unit, !switchOn));
    Send(kCmdFeedback, 0, static_cast<uint8_t>(unit), Byte(in.fbkSrcChn, unit), switchOn ? 0 : 1,
         Byte(in.fbkFreqDisp, unit));
}

// ---------------------------------------------------------------- automix row

void OverviewConsole::AutoMixerInit()
{
    const int n = f_.eliminatorChannels;
    const bool on = Byte(f_.autoMixOn) == 1;
    const uint32_t sources = Mask(InputOf(f_).inMicLineMask);
    const uint32_t members = ReadMask(Record(), {f_.autoMixMask, 1, f_.autoMixMaskBytes});
    for (int ch = 0; ch < n; ++ch) {
        CellLook& cell = At(ch).Of(Cell::AutoMix);
        if (!on || !MaskBit(sources, ch)) {
            // Captions stay as they are.
            Assign(ch, cell.orange, false);
            Assign(ch, cell.enabled, false);
            continue;
        }
        SetCell(ch, Cell::AutoMix, MaskBit(members, ch) ? CellLook{"ON", true, true} : CellLook{"OFF", false, true});
    }
}

} // namespace qz::overview
