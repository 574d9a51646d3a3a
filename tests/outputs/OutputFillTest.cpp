// Filling both output screens from the slot's record, and what received changes show: nothing
// reaches the mixer and nothing is stored.
#include "OutputSimFixture.h"
#include "platform/ui/GainReductionBar.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/Twips.h"
#include "state/RecordField.h"
#include "state/StatePacking.h"

#include <QLabel>

using Kind = qzsim::LogEntry::Kind;
using namespace qz::outputs;

namespace {

std::vector<qz::ui::GainReductionBar*> Bars(FrmMaster& master, FrmAux& aux)
{
    return {master.LabelGainReduction(0), master.LabelGainReduction(1), aux.LabelGainReduction(0)};
}

} // namespace

TEST_F(SimOutputTest, FillsSendNothingKeepTheCallersSuppressionAndHideTheBars)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartOutputs(family);
        for (qz::ui::GainReductionBar* bar : Bars(*master, *aux)) {
            bar->setBarVisible(true);
            bar->setBarHeight(700.0f);
            qz::ui::MoveTwips(bar, qz::ui::TwipsGeometry(bar).left, 150);
        }
        ctx.Link.SendingSuppressed = true;
        master->InitFrmMaster();
        aux->InitFrmAux();
        EXPECT_TRUE(ctx.Link.SendingSuppressed);

        ctx.Link.SendingSuppressed = false;
        master->InitFrmMaster();
        aux->InitFrmAux();
        EXPECT_FALSE(ctx.Link.SendingSuppressed);
        EXPECT_FALSE(ctx.Link.ControlsBeingSet);
        EXPECT_EQ(sim->CountOf(Kind::Frame), 0);
        for (qz::ui::GainReductionBar* bar : Bars(*master, *aux)) {
            EXPECT_FALSE(bar->barVisible());
            EXPECT_TRUE(bar->isHidden());
            EXPECT_EQ(bar->barHeight(), 0.0f);
            EXPECT_EQ(qz::ui::TwipsGeometry(bar).top, 0.0);
        }
        StopOutputs();
    }
}

TEST_F(SimOutputTest, AuxScreenShowsTheSelectedBusByNameAndLimitsItsDelayByFamily)
{
    StartOutputs(1);
    ctx.Image.AuxNames28[5] = "Wedge <6>";
    SelectAux(5);
    // 125 ms on a mixer whose aux delays end at 100 ms: the arrows stop at their end, the text
    // shows the delay the mixer holds.
    ctx.Image.DeviceState28[kSlot].AuxDlyMsLo[5] = 125;
    const auto before = ctx.Image.DeviceState28[kSlot];
    aux->InitFrmAux();
    EXPECT_EQ(aux->LabelNameAuxPage()->text(), "Wedge <6>");
    EXPECT_EQ(aux->LabelNameAuxPage()->textFormat(), Qt::PlainText);
    EXPECT_EQ(aux->TextInDly()->maximum(), 2000);
    EXPECT_EQ(aux->TextInDly()->code(), 2000);
    EXPECT_EQ(Text(aux->TextInDly()), "125");
    EXPECT_TRUE(std::ranges::equal(qz::RecordBytes(before), qz::RecordBytes(ctx.Image.DeviceState28[kSlot])));

    // The same screen later fills for a mixer of the other family.
    ctx.Image.SelectedFamily = qz::MixerFamily::Family16;
    // A name field the mixer filled with 0 bytes shows what stands before the first of them.
    ctx.Image.AuxNames16 = {"AUX 1", std::string("Floor\0\0\0", 8), "AUX 3", "AUX 4"};
    SelectAux(1);
    ctx.Image.DeviceState16[kSlot].AuxDlyMsLo[1] = 12;
    ctx.Image.DeviceState16[kSlot].AuxDlyFrac[1] = 7;
    aux->InitFrmAux();
    EXPECT_EQ(aux->TextInDly()->maximum(), 3000);
    EXPECT_EQ(aux->LabelNameAuxPage()->text(), "Floor");
    EXPECT_EQ(Text(aux->TextInDly()), "12.35");
    EXPECT_EQ(sim->CountOf(Kind::Frame), 0);
}

// Values beyond their fields' ranges, as a damaged preset or another client may leave them. The
// delay's text is the one value shown as the mixer holds it.
TEST_F(SimOutputTest, ValuesBeyondTheirRangesAreShownAtTheEndsAndKeptInTheRecord)
{
    StartOutputs(0);
    auto& r = ctx.Image.DeviceState16[kSlot];
    r.MainCmpThr = 200;
    r.MainCmpRatio = 0x50;
    r.MainCmpKnee = 130;
    r.MainCmpRel = 40;
    r.MainCmpAtk = 60;
    r.MainDlyMsHi = 1;     // 256 ms and 25 twentieths
    r.MainDlyFrac = 25;
    r.MainFbkFreqDisp = 20;
    r.MainDlfLoBoost = 150;
    r.MainDlfHiBoost = 255;
    r.MainFbkOff = 5;
    r.MainDlf = 2;
    SelectAux(9); // a selection left from a mixer with more aux buses
    const auto before = r;
    master->InitFrmMaster();
    aux->InitFrmAux();

    const char* cmp[] = {"0", "32:1", "100", "15", "1000"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Text(master->TextInCmp(i)), cmp[i]) << i;
    EXPECT_EQ(master->TextInDly()->code(), 3000);
    EXPECT_EQ(Text(master->TextInDly()), "257.25");
    EXPECT_EQ(Text(master->TextFreqFeedback()), "8");
    EXPECT_EQ(Text(master->TextDLF(0)), "100");
    EXPECT_EQ(Text(master->TextDLF(1)), "100");
    EXPECT_FALSE(master->ImageFeedbackByp()->isOn()); // any non-zero byte is off
    EXPECT_TRUE(master->ImageDLF()->isOn());          // bit 0 clear is on
    EXPECT_TRUE(std::ranges::equal(qz::RecordBytes(before), qz::RecordBytes(r)));
    EXPECT_EQ(sim->CountOf(Kind::Frame), 0);
}

TEST_F(SimOutputTest, ReceivedChangesAreShownWithoutSendingOrStoring)
{
    StartOutputs(0);
    const auto before = ctx.Image.DeviceState16[kSlot];
    master->ShowReceivedDelay(319);
    master->ShowReceivedCompressor(0x83, 0, 10, 8, 100);
    master->ShowReceivedFeedback(1);
    master->ShowReceivedDynFilter(50, 100);
    aux->ShowReceivedDelay(4000);

    EXPECT_EQ(Text(master->TextInDly()), "15.95");
    EXPECT_EQ(master->TextInDly()->code(), 319);
    const char* cmp[] = {"-10", "4:1 ", "0", "0.5", "8"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Text(master->TextInCmp(i)), cmp[i]) << i;
        EXPECT_FALSE(master->TextInCmp(i)->isEnabled()) << i;
    }
    EXPECT_FALSE(master->ImageCheckInCmp()->isOn());
    EXPECT_EQ(Text(master->TextFreqFeedback()), "2.5");
    EXPECT_EQ(Text(master->TextDLF(0)), "50");
    EXPECT_EQ(Text(master->TextDLF(1)), "100");
    // The delay is shown as received, the control holds its range's end.
    EXPECT_EQ(Text(aux->TextInDly()), "200");
    EXPECT_EQ(aux->TextInDly()->code(), 3000);

    EXPECT_FALSE(ctx.Link.ControlsBeingSet);
    EXPECT_TRUE(std::ranges::equal(qz::RecordBytes(before), qz::RecordBytes(ctx.Image.DeviceState16[kSlot])));
    EXPECT_EQ(sim->CountOf(Kind::Frame), 0);
}

// Unpacking a memory image re-fills both screens through the context, whichever is shown.
TEST(OutputScreens, UnpackedMemoryFillsBothScreens)
{
    qz::AppContext ctx;
    MirrorRecordingHost host(ctx);
    FrmMaster master(host);
    FrmAux aux(host);
    ctx.Screens.FrmMaster = &master;
    ctx.Screens.FrmAux = &aux;
    ctx.Connect.SelectedAux[0] = 3;
    auto& memory = ctx.Image.MemoryBuffer;
    memory[1376] = 12;  // main delay: 12 ms and 7 twentieths
    memory[1377] = 7;
    memory[1637 + 3] = 88; // aux 4 compressor threshold: -12.4 dBfs
    qz::UnpackState16(ctx.Image, 0, ctx);
    EXPECT_EQ(SimOutputTest::Text(master.TextInDly()), "12.35");
    EXPECT_EQ(SimOutputTest::Text(aux.TextInCmp(0)), "-12.4");
    ctx.Screens = {};
}
