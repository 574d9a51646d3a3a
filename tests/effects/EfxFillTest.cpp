// Filling the effects editor: what it shows, that it sends nothing, and that it leaves the
// record as the mixer holds it (the FX1 low-pass brought into range and the second member of a
// linked pair included: the copy is the link's own, when the user links the pair).
#include "EfxEditorRig.h"

#include "link/ScopedFlag.h"
#include "screens/effects/EfxCommands.h"
#include "screens/effects/EfxEditorTables.h"

using namespace qz::effects;

TEST_F(EfxEditorRig, FillsMemberSwitchesAndReceivedRefillsSendNothing)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        editor.reset();
        if (family == 1) {
            Record28().EfxLinkMask = 0x05;
            Record28().ModType = {5, 6};
        } else {
            Record16().ModType = 6;
        }
        Editor();
        Editor().InitFrmEditEFX();
        if (family == 1) {
            for (int label = 0; label < 8; ++label)
                Console().LabelEfxEfx28_Click(label);
            // Refills as a received change makes them.
            const qz::ScopedFlag received(ctx.Link.SendingSuppressed);
            Editor().InitEfx15();
            Editor().InitEfx26();
            Editor().InitEfx37();
            Editor().InitEfx48();
            Editor().SetEfxLink(2);
        } else {
            const qz::ScopedFlag received(ctx.Link.SendingSuppressed);
            Editor().InitEfx3();
        }
        EXPECT_EQ(FrameCount(), 0);
        EXPECT_FALSE(ctx.Link.SendingSuppressed);
        EXPECT_FALSE(ctx.Link.EfxSendingSuppressed);
        EXPECT_FALSE(ctx.Link.ControlsBeingSet);
        // A fill inside a received message leaves the flag raised for the rest of it.
        {
            const qz::ScopedFlag received(ctx.Link.SendingSuppressed);
            Editor().InitFrmEditEFX();
            EXPECT_TRUE(ctx.Link.SendingSuppressed);
        }
        StopMixer();
    }
}

TEST_F(EfxEditorRig, AFillLeavesTheRecordAndShowsTheReverbLowPassInRange)
{
    struct Shown {
        uint8_t type, hi, lo;
        const char* freqText;
        int typeShown;
    } cases[] = {
        {1, 90, 0, "19968", 1},  // 23040 Hz: the high byte taken as 78
        {2, 78, 100, "20000", 2}, // 20068 Hz
        {0, 0, 0, "6000", 0},     // 0 Hz
        {0, 0, 5, "6000", 0},     // 5 Hz
        {3, 10, 0, "2560", 0},    // a type beyond the list shows Bypass
    };
    for (int family : {0, 1}) {
        SelectFamily(family);
        for (const Shown& c : cases) {
            SCOPED_TRACE(std::to_string(family) + ": " + c.freqText);
            if (family == 1) {
                auto& record = Record28();
                record.EfxLinkMask = 0;
                record.Efx1LPType = {c.type, c.type};
                record.Efx1LPFreqHi = {c.hi, c.hi};
                record.Efx1LPFreqLo = {c.lo, c.lo};
            } else {
                auto& record = Record16();
                record.Efx1LPType = c.type;
                record.Efx1LPFreqHi = c.hi;
                record.Efx1LPFreqLo = c.lo;
                // Bytes beyond their controls' ranges.
                record.RevDensity = 150;
                record.RevDecayIdx = 40;
                record.DlyMsHi = 3;
                record.Efx2HPFreqHi = 0;
                record.Efx2HPFreqLo = 5;
                record.Efx3LPFreqHi = 200;
                record.Efx2HPType = 7;
                record.Efx1EqGain[1] = 60;
                record.Efx3EqQ = 220;
                record.ModType = 9;
                record.RoomType = 5;
                record.RoomDecayIdx = 30;
            }
            const Bytes before = RecordBytes();
            editor.reset();
            Editor();
            EXPECT_EQ(Look().filter[5].freqText, c.freqText);
            EXPECT_EQ(Look().filter[5].type, c.typeShown);
            if (family == 1) {
                Console().LabelEfxEfx28_Click(0); // FX5
                EXPECT_EQ(Look().filter[5].freqText, c.freqText);
            }
            EXPECT_EQ(RecordBytes(), before);
        }
    }
    // Shown clamped; a list's code beyond it names no entry in the look (an edit elsewhere keeps
    // the code), and the return strips show its last entry.
    SelectFamily(0);
    editor.reset();
    Editor();
    EXPECT_EQ(Look().par[kParDensity].step, 100);
    EXPECT_EQ(Look().par[kParDensity].text, "100");
    EXPECT_EQ(Look().par[kParRevDecay].step, 31);
    EXPECT_EQ(Look().par[kParRevDecay].text, "8");
    EXPECT_EQ(Look().par[kParDelay].step, 13600);
    EXPECT_EQ(Look().filter[1].type, kNoListEntry);
    EXPECT_EQ(Look().filter[1].freqText, "20");
    EXPECT_EQ(Look().eq[1].gainCode, 48);
    EXPECT_EQ(Look().eq[5].qCode, 197);
    EXPECT_EQ(Look().modType, kNoListEntry);
    EXPECT_EQ(Look().roomType, kNoListEntry);
    EXPECT_EQ(Look().par[kParRoomDecay].text, "3.5");
    EXPECT_EQ(ReturnType(2), "Phaser + Tremolo");
    EXPECT_EQ(ReturnType(3), "Large Room");
}

// The FX1 low-pass shown in range is what an apply of that filter stores and sends.
TEST_F(EfxEditorRig, AnApplyOfTheReverbLowPassSendsWhatItShows)
{
    StartMixer(0);
    Record16().Efx1LPType = 1;
    Record16().Efx1LPFreqHi = 0;
    Record16().Efx1LPFreqLo = 0;
    PushRecordToMixer();
    Editor();
    EXPECT_EQ(FrameCount(), 0);
    Console().TxtHpF_Applied(5);
    EXPECT_EQ(FramesOf(kCmdHpLp), (std::vector<Bytes>{Frame13(kCmdHpLp, {0, 0, 1, 1, 23, 112, 0, 0})}));
    WaitForAcks(FrameCount());
    EXPECT_EQ(sim->MemoryAt(1963), 1);
    EXPECT_EQ(sim->MemoryAt(1964), 23);
    EXPECT_EQ(sim->MemoryAt(1965), 112);
    EXPECT_EQ(RecordInDeviceOrder(), MixerMixBlock());
}

// Linked pairs with unequal members: the fill shows each member's own bytes and copies nothing.
// The user's link click copies the first member and its return routing, as the mixer does.
TEST_F(EfxEditorRig, ALinkClickCopiesThePairAndAFillDoesNot)
{
    StartMixer(1);
    auto& record = Record28();
    record.EfxLinkMask = 0x01; // FX1/FX5 linked with unequal members
    record.RevDensity = {20, 70};
    record.EfxMaster[0] = 150;
    record.EfxMaster[4] = 90;
    record.Efx1EqGain(0, 1) = 20;
    record.Efx1EqGain(1, 1) = 30;
    record.RoomType = {2, 0};
    record.RoomDecayIdx = {12, 3};
    record.RoomPar3 = {7, 1};
    record.EfxRtn[3] = 100;
    record.EfxRtnPan[3] = 10;
    record.EfxRtnAux(2, 3) = 55;
    record.EfxSoloMask = 0x08;                // FX4 solo off, FX8 on
    record.EfxRtnAuxMuteGroupMask(5, 3) = 0x08;
    record.EfxName(3, 0) = 'A';
    record.EfxName(7, 0) = 'B';
    record.EfxSend(7, 2) = 9;
    record.EfxEqBypMask = 0x41; // FX1 off, FX5 on, FX7 off
    PushRecordToMixer();
    const Bytes before = RecordBytes();
    Editor();
    Console().InitFrmEditEFX();
    EXPECT_EQ(RecordBytes(), before);
    EXPECT_EQ(Look().par[kParDensity].step, 20);
    EXPECT_EQ(FrameCount(), 0);

    qz::ui::ScopedPromptAnswers yes([](const qz::ui::PromptRecord&) { return qz::ui::PromptAnswer::Yes; });
    Console().ImageEfxLink_Click(3); // FX4/FX8
    EXPECT_EQ(record.RoomType[1], 2);
    EXPECT_EQ(record.RoomDecayIdx[1], 12);
    EXPECT_EQ(record.RoomPar3[1], 7);
    EXPECT_EQ(record.EfxRtn[7], 100);
    EXPECT_EQ(record.EfxRtnPan[7], 10);
    EXPECT_EQ(record.EfxRtnAux(2, 7), 55);
    EXPECT_EQ(record.EfxSoloMask, 0x88);
    EXPECT_EQ(record.EfxRtnAuxMuteGroupMask(5, 3), 0x88);
    // The name and the input sends are the second effect's own.
    EXPECT_EQ(record.EfxName(7, 0), 'B');
    EXPECT_EQ(record.EfxSend(7, 2), 9);
    // The thirteenth large-room time.
    EXPECT_EQ(Look().par[kParRoomDecay].text, "3.5");
    EXPECT_EQ(Look().par[kParRoomDecay].step, 11);
    // The pair linked before keeps its unequal members.
    EXPECT_EQ(record.RevDensity[1], 70);
    EXPECT_EQ(record.EfxMaster[4], 90);
    EXPECT_EQ(record.Efx1EqGain(1, 1), 30);
    WaitForAcks(FrameCount());
    EXPECT_EQ(RecordInDeviceOrder(), MixerMixBlock());

    // Linking FX1/FX5 anew copies the reverb's EQ switch bit alone.
    Console().ImageEfxLink_Click(0);
    Console().ImageEfxLink_Click(0);
    EXPECT_EQ(record.EfxEqBypMask, 0x51);
    EXPECT_EQ(record.RevDensity[1], 20);
    EXPECT_EQ(record.EfxMaster[4], 150);
    WaitForAcks(FrameCount());
    EXPECT_EQ(RecordInDeviceOrder(), MixerMixBlock());
}

TEST_F(EfxEditorRig, MemberLabelsSwitchTheShownMemberUnlessThePairIsLinked)
{
    SelectFamily(1);
    auto& record = Record28();
    record.RevPreDlyMs = {3, 12};
    record.RevPreDlyFrac = {0, 7};
    record.Efx3LPFreqHi = {1, 15};
    record.Efx3LPFreqLo = {0, 160};
    record.Efx1EqQ(1, 2) = 150;
    record.EfxLinkMask = 0x08;
    Editor();
    EXPECT_TRUE(Look().memberLit[0]);
    EXPECT_FALSE(Look().memberLit[4]);

    Console().LabelEfxEfx28_Click(0); // "FX1" while FX1 is shown: FX5
    EXPECT_EQ(Look().par[kParPreDelay].step, 247);
    EXPECT_EQ(Look().par[kParPreDelay].text, "12.35");
    EXPECT_FALSE(Look().memberLit[0]);
    EXPECT_TRUE(Look().memberLit[4]);
    EXPECT_EQ(Look().eq[2].qCode, 150);
    EXPECT_EQ(record.Efx1EqQ(1, 2), 150);
    Console().LabelEfxEfx28_Click(0); // and back
    EXPECT_EQ(Look().par[kParPreDelay].text, "3");

    Console().LabelEfxEfx28_Click(6); // FX7
    EXPECT_EQ(Look().filter[4].freqText, "4000");

    // FX4/FX8 linked: a click on "FX8" does nothing.
    const auto shown = ctx.EfxState.EfxMemberShown;
    Console().LabelEfxEfx28_Click(7);
    EXPECT_EQ(ctx.EfxState.EfxMemberShown, shown);

    // The whole fill shows every unlinked pair's first member again.
    Console().InitFrmEditEFX();
    EXPECT_TRUE(ctx.EfxState.EfxMemberShown[2]);
    EXPECT_FALSE(ctx.EfxState.EfxMemberShown[6]);
    EXPECT_EQ(Look().filter[4].freqText, "256");
}

TEST_F(EfxEditorRig, ModulationPanelFollowsTheType)
{
    struct Case {
        int type;
        const char* mod;
        bool modOn;
        const char* tremolo;
        bool feedbackShown;
        bool rateEnabled;
        bool tremoloEnabled;
        int rateStep; // chorus/flanger rate 300, phaser rate 500
        int lfo;
    } cases[] = {
        {0, "MODULATION: ON", true, "TREMOLO: OFF", false, true, false, 300, 1},
        {1, "MODULATION: ON", true, "TREMOLO: OFF", true, true, false, 300, 1},
        {2, "MODULATION: ON", true, "TREMOLO: OFF", false, true, false, 500, 0},
        {3, "MODULATION: OFF", false, "TREMOLO: ON", false, false, true, -1, -1},
        {4, "MODULATION: ON", true, "TREMOLO: ON", false, true, true, 300, 1},
        {5, "MODULATION: ON", true, "TREMOLO: ON", true, true, true, 300, 1},
        {6, "MODULATION: ON", true, "TREMOLO: ON", false, true, true, 500, 0},
    };
    SelectFamily(0);
    auto& record = Record16();
    record.ModRateHi = 1;
    record.ModRateLo = 44;
    record.PhaserRateHi = 1;
    record.PhaserRateLo = 244;
    record.ModTable = 1;
    record.PhaserTable = 0;
    record.TremoloRateLo = 70;
    Editor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The previous type's values stay where a type does not set them.
        Console().ComboEfx3_Click(c.type);
        EXPECT_EQ(Look().labelMod, c.mod);
        EXPECT_EQ(Look().labelModOn, c.modOn);
        EXPECT_EQ(Look().labelTremolo, c.tremolo);
        EXPECT_EQ(Look().par[kParModFeedback].shown, c.feedbackShown);
        EXPECT_EQ(Look().par[kParModRate].enabled, c.rateEnabled);
        EXPECT_EQ(Look().lfoEnabled, c.rateEnabled);
        EXPECT_EQ(Look().par[kParTremoloRate].enabled, c.tremoloEnabled);
        EXPECT_EQ(Look().par[kParModAmp].enabled, c.tremoloEnabled);
        if (c.rateStep >= 0) {
            EXPECT_EQ(Look().par[kParModRate].step, c.rateStep);
            EXPECT_EQ(Look().lfoTable, c.lfo);
        }
        EXPECT_EQ(record.ModType, c.type);
        EXPECT_EQ(ReturnType(2), kModTypeReturnNames[static_cast<size_t>(c.type)]);
    }
    EXPECT_EQ(ReturnType(2), "Phaser + Tremolo");
}

TEST_F(EfxEditorRig, RoomTypeRenamesTheDecayOfTheSameIndex)
{
    StartMixer(0);
    Record16().RoomType = 0;
    Record16().RoomDecayIdx = 4;
    Editor();
    EXPECT_EQ(Look().par[kParRoomDecay].text, "0.9");
    EXPECT_EQ(ReturnType(3), "Small Room");
    sim->ClearLog();
    const char* texts[] = {"0.9", "1", "1.8"};
    for (int type = 0; type < 3; ++type) {
        Console().ComboEfx4_Click(type);
        EXPECT_EQ(Look().par[kParRoomDecay].text, texts[type]);
        EXPECT_EQ(ReturnType(3), kRoomTypeItems[static_cast<size_t>(type)]);
    }
    const auto frames = FramesOf(41);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2], Frame13(0x29, {2, 4, 0, 0, 0, 0, 0, 0}));
    WaitForAcks(FrameCount());
    EXPECT_EQ(sim->MemoryAt(1822), 2);
    EXPECT_EQ(sim->MemoryAt(1823), 4);
}

// In the 28-channel family each return names the type of its own member; a type chosen for the
// member shown renames that member's return, and a link renames the second member's.
TEST_F(EfxEditorRig, ReturnStripsNameTheTypeOfTheirOwnMember)
{
    StartMixer(1);
    auto& record = Record28();
    record.ModType = {0, 2};
    record.RoomType = {1, 0};
    PushRecordToMixer();
    Editor();
    EXPECT_EQ(ReturnType(2), "Chorus");
    EXPECT_EQ(ReturnType(6), "Phaser");
    EXPECT_EQ(ReturnType(3), "Mid Room");
    EXPECT_EQ(ReturnType(7), "Small Room");

    Console().LabelEfxEfx28_Click(6); // FX7
    ASSERT_FALSE(ctx.EfxState.EfxMemberShown[2]);
    Console().ComboEfx3_Click(4);
    EXPECT_EQ(ReturnType(6), "Chorus + Tremolo");
    EXPECT_EQ(ReturnType(2), "Chorus");
    Console().LabelEfxEfx28_Click(7); // FX8
    Console().ComboEfx4_Click(2);
    EXPECT_EQ(ReturnType(7), "Large Room");
    EXPECT_EQ(ReturnType(3), "Mid Room");

    qz::ui::ScopedPromptAnswers yes([](const qz::ui::PromptRecord&) { return qz::ui::PromptAnswer::Yes; });
    Console().ImageEfxLink_Click(2); // FX3/FX7: FX3's type goes to FX7
    EXPECT_EQ(ReturnType(6), "Chorus");
    Console().ComboEfx3_Click(1);
    EXPECT_EQ(ReturnType(2), "Flanger");
    EXPECT_EQ(ReturnType(6), "Flanger");
    Console().ImageEfxLink_Click(3); // FX4/FX8
    Console().ComboEfx4_Click(0);
    EXPECT_EQ(ReturnType(3), "Small Room");
    EXPECT_EQ(ReturnType(7), "Small Room");
    WaitForAcks(FrameCount());
    EXPECT_EQ(RecordInDeviceOrder(), MixerMixBlock());
}
