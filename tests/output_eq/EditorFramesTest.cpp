// The output EQ editors against the simulated mixer of each family: what each section sends,
// where the record and the mixer keep it, and what is never sent.

#include "EditorFixture.h"

#include "link/ScopedFlag.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/VerticalFader.h"
#include "platform/ui/GraphHandle.h"

#include <QComboBox>
#include <QLabel>

using Frames = std::vector<std::vector<uint8_t>>;

namespace {

// Checks the frames that user edits produce, and that refills, mixer reports, clamped display and
// an unavailable aux produce none. The first tests run for both families and take their record
// offsets from this table; the address tests fix the family and spell the offsets out. Record
// bytes are set before Open, because the editor loads from them and Open then clears the log. What
// is logged afterwards therefore comes from the test's own actions.
struct Offsets {
    int mainEqByp, mainEqType, mainGeqByp, mainGeq, mainEqGain;
};
// The two layouts agree in order and differ by a constant 1099 for these five fields.
Offsets OffsetsOf(int family)
{
    return family == 1 ? Offsets{2134, 2135, 2175, 2176, 2167} : Offsets{1035, 1036, 1076, 1077, 1068};
}

} // namespace

class EditorFramesTest : public SimEditorTest, public testing::WithParamInterface<int> {};

TEST_P(EditorFramesTest, EachSectionSendsItsFrame)
{
    const int family = GetParam();
    const Offsets o = OffsetsOf(family);
    StartMixer(family);
    // Both sections start on (0), so each click below switches one off (3).
    Byte(o.mainGeqByp) = 0;
    Byte(o.mainEqByp) = 0;
    Open(Bus::Main);

    Enter(editor->TxtHpLpF(1), QStringLiteral("1000"));
    // Qt emits activated for a choice by the user, not for an index set by code, so emitting it
    // here stands for picking entry 3.
    emit editor->ComboHpLP(1)->activated(3);
    Click(editor->LabelCheckGeqByp());
    EXPECT_EQ(Byte(o.mainGeqByp), 3);
    Click(editor->LabelCheckEqByp());
    EXPECT_EQ(Byte(o.mainEqByp), 3);
    WaitForAcks(4);
    ASSERT_FALSE(FramesOf(0x24).empty());
    // The arguments are bus, aux, filter, type and frequency, high byte first: 1000 is 0x03E8.
    // This command numbers the buses 1 and 2, while 0x0B and 0x0D use 0 and 1.
    EXPECT_EQ(FramesOf(0x24).back(), Expected(0x24, {1, 0, 1, 3, 0x03, 0xE8, 0, 0}));
    EXPECT_EQ(FramesOf(0x0B), (Frames{Expected(0x0B, {0, 0, 1, 0, 0, 0, 0, 0})}));
    EXPECT_EQ(FramesOf(0x08), (Frames{Expected(0x08, {1, 0, 1, 0, 0, 0, 0, 0})}));
    // The section off: strips and Flat disabled, markers hidden; no band frame from the switch.
    EXPECT_FALSE(editor->FrameInput(0)->isEnabled());
    EXPECT_TRUE(editor->Label5G(0)->isHidden());
    EXPECT_TRUE(FramesOf(0x0D).empty());

    ctx.Connect.SelectedAux[kSlot] = 1;
    Open(Bus::Aux);
    Enter(editor->TxtHpLpF(0), QStringLiteral("80"));
    emit editor->ComboHpLP(0)->activated(2);
    WaitForAcks(2);
    ASSERT_FALSE(FramesOf(0x24).empty());
    EXPECT_EQ(FramesOf(0x24).back(), Expected(0x24, {2, 1, 0, 2, 0x00, 0x50, 0, 0}));
    StopEditor();
}

TEST_P(EditorFramesTest, FillsAndReportsSendNothing)
{
    const int family = GetParam();
    StartMixer(family);
    ctx.OutputEq.EqSendEnabled = 1;
    for (Bus bus : {Bus::Main, Bus::Aux}) {
        Open(bus);
        ctx.OutputEq.EqSendEnabled = 1;
        {
            // The refill runs with EqSendEnabled at 1, so here the link's flag has to hold the
            // frames back. It covers this block only; the calls after it run with EqSendEnabled at
            // 0 instead.
            const qz::ScopedFlag suppressed(ctx.Link.SendingSuppressed);
            editor->InitLoadFormExternal();
        }
        ctx.OutputEq.EqSendEnabled = 0;
        editor->GeqBypfromExternal();
        editor->GEqFlatfromExternal();
        editor->EqFlatfromExternal();
        editor->SetSlider(4, 10);
        editor->LoadParametricFilter(4);
        // A marker and a handle pressed and released without a move.
        for (QWidget* handle : {static_cast<QWidget*>(editor->Label5G(3)), static_cast<QWidget*>(editor->Label5(0))}) {
            // A marker's release sends its gain again after a drag, so a press and release without
            // a move must be told apart from one.
            qz::test::Press(handle, QPointF(2, 2));
            qz::test::Release(handle, QPointF(2, 2));
        }
        EXPECT_TRUE(sim->Log().empty());
    }
    // Closing while the analyser window's analyser runs leaves it running.
    ctx.Analyser.RtaOn = true;
    // The analyser counts as started elsewhere, so closing the editor must neither stop it nor
    // send frame 33.
    ctx.Analyser.RtaFromEditor = false;
    editor->close();
    EXPECT_TRUE(ctx.Analyser.RtaOn);
    EXPECT_TRUE(FramesOf(33).empty());
    StopEditor();
}

TEST_P(EditorFramesTest, OutOfRangeRecordBytesAreShownClampedAndKept)
{
    const int family = GetParam();
    const Offsets o = OffsetsOf(family);
    StartMixer(family);
    // 200 is beyond the top code 48 and is shown as 48, which is +12 dB at position 0. Type 9 is
    // shown as 2 in the same way.
    Byte(o.mainGeq) = 200;
    Byte(o.mainEqType) = 9;
    Byte(o.mainEqByp) = 0;
    Open(Bus::Main);
    EXPECT_EQ(editor->Knob(0)->position(), 0);
    EXPECT_EQ(editor->TxtGeqGain(0)->text(), "12");
    EXPECT_EQ(editor->UDEqType(0)->code(), 2);
    // Limiting is for display only; writing it back would change the record without any edit.
    EXPECT_EQ(Byte(o.mainGeq), 200);
    EXPECT_EQ(Byte(o.mainEqType), 9);
    EXPECT_TRUE(sim->Log().empty());
    StopEditor();
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, EditorFramesTest, testing::Values(0, 1));

class EditorAddressTest : public SimEditorTest {};

TEST_F(EditorAddressTest, AuxBandsLandAtTheirRecordAndMixerAddresses)
{
    StartEditor(1, Bus::Aux, 2);
    EXPECT_EQ(editor->windowTitle(), "AUX 3 - Grpahic EQ");
    // Position 10 is code 48 - 10 = 38. The record keeps it at 2382 + 2 + 6 * 5 = 2414, the mixer
    // at 2638 + 31 * 2 + 5 = 2705.
    editor->Console().Slider2_Change(5, 10);
    EXPECT_EQ(Byte(2414), 38);
    editor->Console().Peq().EqCodeChanged(1, qz::outputs::OutputConsole::EqCode::Gain, 30);
    WaitForAcks(2);
    EXPECT_EQ(sim->MemoryAt(2705), 38);
    EXPECT_EQ(FramesOf(0x0D), (Frames{Expected(0x0D, {1, 2, 5, 38, 0, 0, 0, 0})}));
    const auto band = FramesOf(0x0A).at(0);
    EXPECT_EQ(std::vector<uint8_t>(band.begin() + 4, band.begin() + 7), (std::vector<uint8_t>{2, 2, 1}));
    // The record holds each band property for 6 auxes times 3 bands, so the fields are 18 bytes
    // apart. The frame puts the gain second, though the record keeps it last, at 2371.
    EXPECT_EQ(band[7], Byte(2299));
    EXPECT_EQ(band[8], Byte(2371));
    // The top bit is the band's bypass flag; the gain is in the lower seven.
    EXPECT_EQ(Byte(2371) & 0x7F, 30);
    EXPECT_EQ(band[9], Byte(2317));
    EXPECT_EQ(band[10], Byte(2335));
    EXPECT_EQ(band[11], Byte(2353));
    // Device order: aux a band b at 256 + offset + 3a + b.
    EXPECT_EQ(sim->MemoryAt(2619 + 7), Byte(2371));
    StopEditor();

    StartMixer(0);
    ctx.Connect.SelectedAux[kSlot] = 3;
    // Aux 3, band 30 of family 0: 1233 + 3 + 4 * 30 = 1356.
    Byte(1356) = 10;
    Open(Bus::Aux);
    EXPECT_EQ(editor->windowTitle(), "AUX 4 - Grpahic EQ");
    EXPECT_EQ(editor->Knob(30)->position(), 38);
    StopEditor();
}

TEST_F(EditorAddressTest, AnAuxBeyondTheFamilyFillsAndEditsNothing)
{
    StartMixer(0);
    ctx.Connect.SelectedAux[kSlot] = 5;
    Open(Bus::Aux);
    // Family 0 has auxes 0 to 3. Without a range check, aux 5, band 0 would work out as 1233 + 5,
    // which is the byte of aux 1, band 1.
    editor->Console().Slider2_Change(0, 0);
    Click(editor->LabelCheckGeqByp());
    Click(editor->LabelCheckEqByp());
    // No section takes input.
    EXPECT_FALSE(editor->TxtHpLpF(0)->isEnabled());
    EXPECT_FALSE(editor->Knob(0)->isEnabled());
    EXPECT_TRUE(sim->Log().empty());
    StopEditor();
}
