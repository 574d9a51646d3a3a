// The overview panel's refresh from the record: send bars and their tool tips, the 28-channel
// effect bars split at channel 17, one bar's refresh, scrolling, mute-preset cells, a refresh that
// finds nothing new, and the automix row.
#include "OverviewFixture.h"

using qz::overview::BarLook;
using qz::overview::Cell;

namespace {

struct FamilyOffsets {
    int family;
    int auxSend, auxStride;
    int efxSend, efxStride;
    int mutePst, maskBytes;
    int auxBars;
    float fullAux, fullFx;
};
constexpr FamilyOffsets kFamilies[] = {
    {0, 885, 4, 813, 4, 184, 2, 4, 580.0f, 580.0f},
    {1, 1773, 6, 1621, 8, 368, 4, 6, 580.0f, 240.0f},
};

TEST_F(OverviewTest, BarsShowTheLevelAsWidthAndFaderText)
{
    for (const FamilyOffsets& f : kFamilies) {
        SCOPED_TRACE(f.family);
        Open(f.family);
        At(f.auxSend + 0 + f.auxStride * 2) = 0;   // AUX1 of channel 3
        At(f.auxSend + 1 + f.auxStride * 2) = 131; // AUX2
        At(f.auxSend + 2 + f.auxStride * 2) = 42;  // AUX3
        At(f.efxSend + 0 + f.efxStride * 2) = 131; // FX1
        panel->InitStatusInfo();

        const auto& bars = Column(2).bars;
        EXPECT_EQ(bars[0].width, 0.0f);
        EXPECT_EQ(bars[0].toolTip, "-00");
        EXPECT_FLOAT_EQ(bars[1].width, 580.0f);
        EXPECT_EQ(bars[1].toolTip, "0");
        EXPECT_EQ(bars[2].width, 42.0f * (580.0f / 131.0f));
        EXPECT_EQ(bars[2].toolTip, "-29.5");
        EXPECT_FLOAT_EQ(bars[static_cast<size_t>(f.auxBars)].width, f.fullFx);
        Close();
    }
}

TEST_F(OverviewTest, TwentyEightChannelEffectBarsSplitAtChannelSeventeen)
{
    Open(1);
    for (int k = 0; k < 8; ++k) {
        At(1621 + k + 8 * 0) = static_cast<uint8_t>(10 + k);  // slot 0: channel 1 (FX1-4), 17 (FX5-8)
        At(1621 + k + 8 * 15) = static_cast<uint8_t>(50 + k); // slot 15: channel 16, 31
    }
    panel->InitStatusInfo();
    const float scale = 240.0f / 131.0f;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const BarLook& first16 = Column(15).bars[static_cast<size_t>(6 + k)];
        const BarLook& second16 = Column(15).bars[static_cast<size_t>(10 + k)];
        EXPECT_TRUE(first16.visible);
        EXPECT_EQ(first16.width, static_cast<float>(50 + k) * scale);
        EXPECT_FALSE(second16.visible);
        const BarLook& first17 = Column(16).bars[static_cast<size_t>(6 + k)];
        const BarLook& second17 = Column(16).bars[static_cast<size_t>(10 + k)];
        EXPECT_FALSE(first17.visible);
        EXPECT_TRUE(second17.visible);
        EXPECT_EQ(second17.width, static_cast<float>(14 + k) * scale);
    }
    Close();
}

TEST_F(OverviewTest, OneBarRefreshFollowsTheStripView)
{
    Open(1);
    panel->InitStatusInfo();
    // Channel 4: FX1 shown with its level, FX5 hidden; a view of FX5 on it hides FX5 again and
    // leaves FX1 as it was.
    At(1621 + 0 + 8 * 3) = 77;
    const BarLook fx1Before = Column(3).bars[6];
    panel->UpdateFaderInfo(3, 11);
    EXPECT_FALSE(Column(3).bars[10].visible);
    EXPECT_EQ(Column(3).bars[6], fx1Before);

    // Channel 21 (index 20): FX1 view hides FX1, shows FX5 with EfxSend[4][4].
    At(1621 + 4 + 8 * 4) = 100;
    panel->UpdateFaderInfo(20, 7);
    EXPECT_FALSE(Column(20).bars[6].visible);
    EXPECT_TRUE(Column(20).bars[10].visible);
    EXPECT_EQ(Column(20).bars[10].width, 100.0f * (240.0f / 131.0f));

    // Aux view 2 of channel 30; views outside 1..14 change nothing.
    At(1773 + 1 + 6 * 29) = 131;
    panel->UpdateFaderInfo(29, 2);
    EXPECT_FLOAT_EQ(Column(29).bars[1].width, 580.0f);
    const long writes = Console().PropertyWrites();
    At(1773 + 0 + 6 * 29) = 5;
    panel->UpdateFaderInfo(29, 0);
    panel->UpdateFaderInfo(29, 15);
    EXPECT_EQ(Console().PropertyWrites(), writes);
    Close();
}

TEST_F(OverviewTest, ScrollPositionMovesTheColumnFrame)
{
    Open(1);
    panel->SendPositionToInfo(16);
    EXPECT_DOUBLE_EQ(qz::ui::TwipsGeometry(panel->FrameChMobile()).left, -11760.0);
    EXPECT_DOUBLE_EQ(qz::ui::TwipsGeometry(panel->FrameChFix()).width, 11760.0);
    panel->SendPositionToInfo(0);
    EXPECT_DOUBLE_EQ(qz::ui::TwipsGeometry(panel->FrameChMobile()).left, 0.0);
    Close();
}

TEST_F(OverviewTest, MutePresetCellsFollowTheirBitAndASecondRefreshWritesNothing)
{
    for (const FamilyOffsets& f : kFamilies) {
        SCOPED_TRACE(f.family);
        Open(f.family);
        for (int b = 0; b < f.maskBytes; ++b)
            At(f.mutePst + b) = 0;
        At(f.mutePst + f.maskBytes - 1) = 0x01; // bit 0: channel 1
        panel->InitStatusInfo();
        EXPECT_EQ(CellOf(0, Cell::MutePst), (qz::overview::CellLook{"ON", true, true}));
        const int channels = f.family == 1 ? 30 : 16;
        for (int ch = 1; ch < channels; ++ch)
            EXPECT_EQ(CellOf(ch, Cell::MutePst), (qz::overview::CellLook{"OFF", false, true})) << ch;

        // Nothing new: no property written, no column repainted.
        const long writes = Console().PropertyWrites();
        (void)Console().TakeChangedColumns();
        panel->InitStatusInfo();
        EXPECT_EQ(Console().PropertyWrites(), writes);
        EXPECT_TRUE(Console().TakeChangedColumns().empty());
        Close();
    }
}

// The automix row: 16-channel family byte 1497 (channels 1-8) with the source bits of byte 129;
// 28-channel family bytes 2780-2781 with the 32-bit source mask at 256.
TEST_F(OverviewTest, AutomixRowShowsMembersOfMicChannelsWhileTheAutomixerIsOn)
{
    struct Case {
        int family;
        int on, members, sources;
        int channel;
        uint8_t onValue, memberByte, sourceByte;
        const char* caption;
        bool orange, enabled;
    };
    // In order on one panel per family, so a caption left by one case shows in the next.
    const Case cases[] = {
        // Off in any form but 1: white, disabled, caption kept.
        {0, 1496, 1497, 129, 7, 0, 0x80, 0x80, "OFF", false, false},
        {0, 1496, 1497, 129, 7, 2, 0x80, 0x80, "OFF", false, false},
        // On: a member on a mic channel; then its source leaves the mic: white, disabled, "ON" kept.
        {0, 1496, 1497, 129, 7, 1, 0x80, 0x80, "ON", true, true},
        {0, 1496, 1497, 129, 7, 1, 0x80, 0x00, "ON", false, false},
        {1, 2779, 2780, 259, 8, 255, 0x01, 0x00, "OFF", false, false},
        {1, 2779, 2780, 258, 8, 1, 0x01, 0x01, "ON", true, true},
        {1, 2779, 2780, 258, 8, 1, 0x00, 0x01, "OFF", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << " on " << int(c.onValue) << " members " << int(c.memberByte)
                                        << " sources " << int(c.sourceByte));
        UseFamily(c.family);
        At(c.on) = c.onValue;
        At(c.members) = c.memberByte;
        At(c.sources) = c.sourceByte;
        panel->AutoMixerInit();
        EXPECT_EQ(CellOf(c.channel, Cell::AutoMix), (qz::overview::CellLook{c.caption, c.orange, c.enabled}));
    }
    Close();
    // Every automix cell starts "OFF", white and enabled; the automixer going off keeps an "ON".
    Open(0);
    EXPECT_EQ(CellOf(0, Cell::AutoMix), (qz::overview::CellLook{"OFF", false, true}));
    At(1496) = 1;
    At(1497) = 0x01;
    At(129) = 0x01;
    panel->AutoMixerInit();
    At(1496) = 0;
    panel->AutoMixerInit();
    EXPECT_EQ(CellOf(0, Cell::AutoMix), (qz::overview::CellLook{"ON", false, false}));
    Close();
}

// A pair just linked and copied elsewhere: the second channel's gain, delay, gate, compressor,
// EQ and high-pass cells are repainted from the record, the first channel's left alone.
TEST_F(OverviewTest, LinkedPairRefreshPaintsTheSecondChannelsCells)
{
    Open(0);
    At(128) = 0x00;
    At(129) = 0x08; // channel 4 (index 3) on the mic scale
    At(134 + 3) = 41;
    At(186 + 3) = 0;
    At(202 + 3) = 6;
    At(218 + 3) = 7;
    At(234 + 3) = 0x02; // gate on
    At(736 + 3) = 0x81; // compressor off
    At(301) = 0x08;     // EQ off
    At(687) = 0x08;     // high-pass on
    const qz::overview::ColumnLook first = Column(2);
    panel->RefreshLinkedInfo(1);
    EXPECT_EQ(CellOf(3, Cell::Gain).caption, "30.5 dB");
    EXPECT_EQ(CellOf(3, Cell::Delay).caption, "6.35 ms");
    EXPECT_EQ(CellOf(3, Cell::Gate), (qz::overview::CellLook{"ON", true, true}));
    EXPECT_EQ(CellOf(3, Cell::Cmp), (qz::overview::CellLook{"OFF", false, true}));
    EXPECT_EQ(CellOf(3, Cell::Peq), (qz::overview::CellLook{"OFF", false, true}));
    EXPECT_EQ(CellOf(3, Cell::Hp), (qz::overview::CellLook{"ON", true, true}));
    EXPECT_EQ(Column(2).cells, first.cells);
    Close();
}

// A gain beyond the channel's range is shown at its nearest end (a narrow-range channel takes
// -12..+12 dB only), a delay as the record holds it; the record keeps both.
TEST_F(OverviewTest, GainAndDelayCellsShowARecordBeyondTheirRanges)
{
    struct Case {
        int family, ch;
        uint8_t gain;
        const char* gainCaption;
        uint8_t delayHi, delayLo, delayFrac;
        const char* delayCaption;
    } const cases[] = {
        {0, 1, 200, "18 dB", 0, 15, 19, "15.95 ms"},   // line scale
        {0, 12, 3, "-12 dB", 1, 0, 0, "256 ms"},       // narrow range
        {0, 14, 70, "12 dB", 0, 0, 25, "1.25 ms"},
        {1, 24, 0, "-12 dB", 0, 150, 0, "150 ms"},
        {1, 29, 61, "12 dB", 0, 15, 19, "15.95 ms"},
        {1, 20, 73, "18 dB", 0, 3, 0, "3 ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + " channel " + std::to_string(c.ch));
        UseFamily(c.family);
        const auto set = [&c](auto& r) {
            r.InGainSens[static_cast<size_t>(c.ch)] = c.gain;
            r.InDlyMsHi[static_cast<size_t>(c.ch)] = c.delayHi;
            r.InDlyMsLo[static_cast<size_t>(c.ch)] = c.delayLo;
            r.InDlyFrac[static_cast<size_t>(c.ch)] = c.delayFrac;
        };
        if (c.family == 1)
            set(ctx.Image.DeviceState28[kSlot]);
        else
            set(ctx.Image.DeviceState16[kSlot]);
        const std::vector<uint8_t> before(Record().begin(), Record().end());
        panel->PaintGainCell(c.ch);
        panel->PaintDelayCell(c.ch);
        EXPECT_EQ(CellOf(c.ch, Cell::Gain).caption, c.gainCaption);
        EXPECT_EQ(CellOf(c.ch, Cell::Delay).caption, c.delayCaption);
        EXPECT_TRUE(std::ranges::equal(Record(), before));
    }
    Close();
}

} // namespace
