// The channel editor of both families against the simulated mixer: the frames on the wire, their
// effect in the mixer's memory (which ends equal to the slot's record), the link copy on both
// sides, and the editor's meters from a meter scene.
#include "platform/ui/GainReductionBar.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/MeterWrites.h"
#include "platform/ui/ValueField.h"
#include "qzsim/MeterScene.h"
#include "screens/SimStripFixture.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "shell/MeterPoll.h"
#include "shell/wiring/ChannelMeterPainters.h"
#include "ui/WidgetEvents.h"

#include <QLineEdit>
#include <functional>

using Bytes = std::vector<uint8_t>;
using Kind = qzsim::LogEntry::Kind;
using qz::channel::FrmInputPar;

namespace {

// Fixture with a simulated mixer, the channel editor and the strips of one family. Open and Close
// bracket each run, so one test can go through both families in turn. Since ctx.Screens holds
// plain pointers to objects owned here, the context and the members have to change together.
class SimChannelTest : public SimStripTest {
public: // the cases below reach the fixture through a reference
    // The mixer of `family` with the editor (and the family's strips) on the context.
    FrmInputPar& Open(int family)
    {
        // The mixer comes up first, before the strips and the editor are built and loaded. Only
        // the strips of the requested family exist afterwards; the other pointer stays null until
        // an Open for that family.
        StartMixer(family);
        if (family == 1) {
            strips28 = std::make_unique<qz::strips::FrmInputMix28>(host);
            ctx.Screens.FrmInputMix28 = strips28.get();
        } else {
            strips16 = std::make_unique<qz::strips::FrmInputMix>(host);
            ctx.Screens.FrmInputMix = strips16.get();
        }
        editor = std::make_unique<FrmInputPar>(ctx.Channel, family);
        editor->Form_Load();
        (family == 1 ? ctx.Screens.FrmInputPar28 : ctx.Screens.FrmInputPar) = editor.get();
        return *editor;
    }
    void Close()
    {
        // The context lets go of its raw pointers before the objects behind them are destroyed, so
        // nothing can reach a dead editor or strip through ctx. The mixer stops last.
        ctx.Screens = {};
        editor.reset();
        strips16.reset();
        strips28.reset();
        StopMixer();
    }
    // The record's mix block goes to the mixer too, so both hold the fixture.
    void PushRecord() { sim->WriteMemory(qz::kSetupBlockSize, RecordInDeviceOrder()); }
    // The channel is a zero-based index, so 3 shows as "Input 4". Selection and shown flag are set
    // before the fill, because InitFrmInputPar takes no channel argument and has to find it in the
    // context.
    void Show(int channel)
    {
        ctx.Connect.SelectedInput[kSlot] = static_cast<int16_t>(channel);
        ctx.Image.InputParShown[kSlot] = true;
        editor->InitFrmInputPar();
    }
    void Type(const char* field, const char* text)
    {
        // The field argument is the widget's object name. The result is used without a null check,
        // so a name that matches no ValueField crashes the test instead of failing it.
        auto* box = editor->findChild<qz::ui::ValueField*>(QString::fromLatin1(field))->textBox();
        box->setText(QString::fromLatin1(text));
        // Setting the text alone is not the edit under test; the Enter key is what commits it, as
        // a user would.
        qz::test::PressEnter(box);
    }
    qz::StateRecord16& R16() { return ctx.Image.DeviceState16[kSlot]; }
    qz::StateRecord28& R28() { return ctx.Image.DeviceState28[kSlot]; }

    std::unique_ptr<qz::strips::FrmInputMix> strips16;
    std::unique_ptr<qz::strips::FrmInputMix28> strips28;
    std::unique_ptr<FrmInputPar> editor;
};

// Builds a 13-byte frame: three fixed head bytes, nine bytes from the caller and the closing 0xF7.
// The length is not checked, so callers have to pass exactly nine bytes. The first of them is the
// command code, the number FramesOf filters by, such as 0x12 for FramesOf(18).
Bytes Frame13(std::initializer_list<uint8_t> middle)
{
    Bytes frame{0xF0, 0x16, 0x01};
    frame.insert(frame.end(), middle);
    frame.push_back(0xF7);
    return frame;
}

} // namespace

// Runs one edit per case on a fresh mixer and editor, then compares the logged frames and the
// mixer's memory with what the record holds. The case name goes into the trace, so a failure tells
// which edit broke.
TEST_F(SimChannelTest, EachEditReachesTheMixerAsOneFrameAndLandsInItsMemory)
{
    struct Case {
        const char* name;
        int family;
        int channel;
        // May be empty when the untouched record will do. The loop tests for that first, since
        // calling an empty std::function throws.
        std::function<void(SimChannelTest&)> setUp;
        std::function<void(SimChannelTest&)> edit;
        std::vector<Bytes> frames;
    };
    // Channels are indices, so polarity on 29 sends 0x1D. Two-byte masks hold channels 8 to 15 in
    // the first byte and 0 to 7 in the second, so {0x00, 0x80} marks channel 7. The delay text
    // 12.35 goes out as 0x0C for the whole 12 and 0x07 for the fraction, which is 7 steps of 0.05.
    const Case cases[] = {
        {"polarity", 1, 29, {}, [](SimChannelTest& t) { t.editor->Console().LabelCheckInPhase_Click(); },
         {Frame13({0x04, 0x00, 0x01, 0x1D, 0, 0, 0, 0, 0})}},
        {"+48V", 0, 7, [](SimChannelTest& t) { t.R16().InMicLineMask = {0x00, 0x80}; },
         [](SimChannelTest& t) { t.editor->Console().LabelCheckPhantom_Click(); },
         {Frame13({0x14, 0x00, 0x07, 0x01, 0, 0, 0, 0, 0})}},
        {"delay", 0, 3, {}, [](SimChannelTest& t) { t.Type("TextInDly", "12.35"); },
         {Frame13({0x05, 0x00, 0x03, 0x00, 0x0C, 0x07, 0, 0, 0})}},
        {"gate off", 0, 2,
         [](SimChannelTest& t) {
             // Four different values make a swapped byte visible. Switching the gate off sends
             // threshold 3 with the top bit added, 0x83, then attack 12, release 20 and hold 4 as
             // 0x0C, 0x14 and 0x04.
             t.R16().InNGThr[2] = 3;
             t.R16().InNGAtk[2] = 12;
             t.R16().InNGRel[2] = 20;
             t.R16().InNGHold[2] = 4;
         },
         [](SimChannelTest& t) { t.editor->Console().ImageCheckNGByp_Click(); },
         {Frame13({0x06, 0x00, 0x02, 0x83, 0x0C, 0x14, 0x04, 0, 0})}},
        {"compressor release", 0, 0,
         [](SimChannelTest& t) {
             // An edit of one compressor value sends the others along with it: ratio 3, knee 50
             // and threshold 90 come back in the frame as 0x03, 0x32 and 0x5A.
             t.R16().InCmpRatio[0] = 3;
             t.R16().InCmpKnee[0] = 50;
             t.R16().InCmpThr[0] = 90;
             t.R16().InCmpAtk[0] = 36;
             t.R16().InCmpRel[0] = 10;
         },
         [](SimChannelTest& t) { t.Type("TextInCmp3", "0.1"); },
         {Frame13({0x07, 0x00, 0x00, 0x03, 0x32, 0x23, 0x00, 0x5A, 0})}},
        {"feedback unit 1", 0, 2,
         [](SimChannelTest& t) {
             // Both units start from zeros, so the one non-zero value in the frame comes from the
             // click: 0x03 for channel 2, one more than its index.
             t.R16().FbkSrcChn = {0, 0};
             t.R16().FbkOffMask = 0;
             t.R16().FbkFreqDisp = {0, 0};
         },
         [](SimChannelTest& t) { t.editor->Console().LabelFeedback_Click(1); },
         {Frame13({0x2A, 0x00, 0x00, 0x03, 0, 0, 0, 0, 0})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.family);
        if (c.setUp)
            c.setUp(*this);
        // Has to follow setUp and precede Show. Without it the mixer would lack the bytes that
        // setUp wrote to the record, and the memory comparison at the end would fail for a reason
        // unrelated to the edit.
        PushRecord();
        Show(c.channel);
        // Drops what opening and showing may have logged, so that just the edit is measured.
        sim->ClearLog();
        c.edit(*this);
        // Frames travel asynchronously. Waiting for as many acknowledgements as frames are
        // expected keeps the log and the memory from being read too early.
        WaitForAcks(static_cast<int>(c.frames.size()));
        std::vector<Bytes> frames;
        // The log holds other kinds of entries too, so the frames are picked out, in the order
        // they were logged.
        for (const qzsim::LogEntry& e : sim->Log()) {
            if (e.kind == Kind::Frame)
                frames.push_back(e.bytes);
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(MixerMixBlock(), RecordInDeviceOrder());
        Close();
    }
}

// Pins the mask layout to literal bytes. The memory comparison in the case table would still pass
// if record and mixer shared the same wrong bit, and this test would not.
TEST_F(SimChannelTest, RecordAndMixerAgreeOnTheBitsTheExamplesName)
{
    Open(1);
    Show(29);
    editor->Console().LabelCheckInPhase_Click();
    WaitForAcks(1);
    // The four-byte mask starts with the highest channels: channel 29 is bit 29 - 24 = 5 of the
    // first byte, hence 0x20.
    EXPECT_EQ(Bytes(R28().InPhaseMask.begin(), R28().InPhaseMask.end()), (Bytes{0x20, 0, 0, 0}));
    EXPECT_EQ(sim->ReadMemory(520, 4), (Bytes{0x20, 0, 0, 0}));
    EXPECT_TRUE(strips28->Console().Look(29).phaseOn);
    Close();

    Open(0);
    // Sets the microphone bit of channel 7 before the phantom click, and PushRecord gives the
    // mixer the same starting point.
    R16().InMicLineMask = {0x00, 0x80};
    PushRecord();
    Show(7);
    editor->Console().LabelCheckPhantom_Click();
    WaitForAcks(1);
    // This mask is a single byte, so channel 7 is simply bit 7, 0x80.
    EXPECT_EQ(R16().InPhantomMask, 0x80);
    EXPECT_EQ(sim->MemoryAt(386), 0x80);
    EXPECT_TRUE(strips16->Console().Look(7).phantomOn);
    Close();
}

TEST_F(SimChannelTest, UsbSourceOfTheSixteenChannelMixerSwitchesBothInputs)
{
    Open(0);
    // A recognisable gain for the channel about to switch. The source change is expected to send
    // it again, and 36 must turn up in the second frame.
    R16().InGainSens[14] = 36;
    PushRecord();
    Show(14);
    sim->ClearLog();
    editor->Console().LabelCheckMicLineChn_Click(1);
    // Two frames are due, one for the source and one for the gain. They are looked up by code
    // below, so their order relative to each other is not tested.
    WaitForAcks(2);
    EXPECT_EQ(FramesOf(18), (std::vector<Bytes>{Frame13({0x12, 0x00, 0x0E, 0x01, 0, 0, 0, 0, 0})}));
    EXPECT_EQ(FramesOf(1), (std::vector<Bytes>{Frame13({0x01, 0x00, 36, 0x0E, 0, 0, 0, 0, 0})}));
    // One click on channel 14 sets the bits of 14 and 15, 0x40 + 0x80 = 0xC0, though the only
    // source frame names channel 14. The mixer has to switch the second input by itself, which the
    // memory check confirms.
    EXPECT_EQ(R16().InMicLineMask, (std::array<uint8_t, 2>{0xC0, 0x00}));
    EXPECT_EQ(sim->ReadMemory(384, 2), (Bytes{0xC0, 0x00}));
    EXPECT_EQ(strips16->Console().Look(14).sourceCaption, "USB L");
    EXPECT_EQ(strips16->Console().Look(15).sourceCaption, "USB R");
    EXPECT_EQ(MixerMixBlock(), RecordInDeviceOrder());
    Close();
}

// Linking copies the pair's first channel into its second on both sides: the program's copy and
// the mixer's own give the same memory, and the only frame is the link itself.
TEST_F(SimChannelTest, LinkCopiesOnBothSidesAlike)
{
    // Answers any prompt with Yes for as long as this object lives, so the link click cannot stall
    // on a question.
    qz::ui::ScopedPromptAnswers yes([](const qz::ui::PromptRecord&) { return qz::ui::PromptAnswer::Yes; });
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        // Pair p covers channels 2p and 2p + 1: pair 14 is channels 28 and 29, pair 4 is channels
        // 8 and 9.
        const int pair = family == 1 ? 14 : 4;
        Open(family);
        auto record = family == 1 ? std::span<uint8_t>(qz::RecordBytes(R28())) : std::span<uint8_t>(qz::RecordBytes(R16()));
        // Fills the whole record with a pattern. Because 13 is odd, the values repeat only after
        // 256 bytes, so a field that is copied from or to the wrong place, or left out, shows up
        // in the comparison.
        for (size_t i = 0; i < record.size(); ++i)
            record[i] = static_cast<uint8_t>(i * 13 + 5);
        // Clears the link bits that the pattern would leave behind; byte 262, for example, would
        // get 262 * 13 + 5 = 3411, which is 0x53. With them at zero the pair starts unlinked and
        // the click turns the link on.
        record[family == 1 ? 262u : 131u] = 0;
        if (family == 1)
            record[263] = 0;
        PushRecord();
        Show(2 * pair);
        sim->ClearLog();
        editor->Console().LabelLinkIn_Click();
        WaitForAcks(1);
        // Counts frames of every code, so a program that sent its copied values one by one would
        // fail here.
        EXPECT_EQ(sim->CountOf(Kind::Frame), 1);
        // The exact bytes, pair number 0x0E and 0x01 for on, are spelled out for this family. The
        // other one is covered by the frame count and the memory comparison.
        if (family == 1) {
            EXPECT_EQ(FramesOf(21), (std::vector<Bytes>{Frame13({0x15, 0x00, 0x0E, 0x01, 0, 0, 0, 0, 0})}));
        }
        EXPECT_EQ(MixerMixBlock(), RecordInDeviceOrder());
        EXPECT_TRUE(editor->Console().Look().linkOn);
        Close();
    }
}

// Start-up, connecting, unpacking and presets reach the editors through the context; a click on
// a strip's name shows that channel while the editor is the shown page.
TEST_F(SimChannelTest, ContextEntriesAndStripNamesReachTheEditor)
{
    Open(0);
    // 0x05 has bits 0 and 2 set, so pairs 0 and 2 are linked and pair 1 is not. Channel 5 belongs
    // to pair 2 (5 / 2 = 2), which is why its strip shows the link.
    R16().InLinkMask = 0x05;
    ctx.InitInputParPageInputMix(qz::MixerFamily::Family16);
    EXPECT_EQ(ctx.Strips.PairLinked16[kSlot][0], 1);
    EXPECT_EQ(ctx.Strips.PairLinked16[kSlot][1], 0);
    EXPECT_EQ(ctx.Strips.PairLinked16[kSlot][2], 1);
    EXPECT_TRUE(strips16->Console().Look(5).linkShown);
    ctx.Connect.SelectedInput[kSlot] = 3;
    ctx.InitFrmInputPar(qz::MixerFamily::Family16);
    EXPECT_EQ(editor->Console().Look().headerNumber, "Input 4");

    ctx.Image.InputParShown[kSlot] = true;
    // A second set of strips on a host built from the context, unlike those made in Open. Its
    // click therefore has to find the editor through ctx.Screens.
    qz::AppStripHost contextStrips(ctx);
    qz::strips::FrmInputMix strips(contextStrips);
    strips.Console().LabelInChn_Click(9);
    EXPECT_EQ(ctx.Connect.SelectedInput[kSlot], 9);
    EXPECT_EQ(editor->Console().Look().headerNumber, "Input 10");
    // The log is not cleared in this test, so a frame sent by one of the fills above would be
    // counted here as well.
    EXPECT_EQ(sim->CountOf(Kind::Frame), 0);
    Close();
}

// Filling controls from the record must not look like user edits. Otherwise merely showing a
// channel would write to the mixer.
TEST_F(SimChannelTest, FillsSendNothing)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        Open(family);
        sim->ClearLog();
        editor->InitInputParPageInputMix();
        Show(5);
        editor->InitPageCopyed(3);
        EXPECT_EQ(sim->CountOf(Kind::Frame), 0);
        // A fill may hold sending back while it runs, but it has to release it at the end, or
        // later edits would be lost.
        EXPECT_FALSE(ctx.Link.SendingSuppressed);
        Close();
    }
}

TEST_F(SimChannelTest, EditorMetersFollowTheMixer)
{
    // Encodes a meter byte: half-dB steps above -60 dB in the low seven bits, the clip flag in the
    // top bit. -60 dB gives 0, -5 dB gives 110 and 0 dB gives 120. The level has to stay between
    // -60 and +3.5 dB, because 128 would run into the clip flag.
    const auto meterByte = [](float db, bool clip) {
        return static_cast<uint8_t>(static_cast<uint8_t>((db + 60.0f) * 2.0f) | (clip ? 0x80 : 0));
    };
    // The column is drawn by a cover that starts at the top and shrinks as the level rises: 2490
    // at -60 dB, 465 at -5 dB. At 0 dB nothing is left to cover, so it is hidden.
    struct Case {
        float db;
        bool clip;
        float height;
        bool coverShown;
    };
    const Case cases[] = {{-60.0f, false, 2490.0f, true}, {-5.0f, false, 465.0f, true},
                          {-30.0f, false, 1930.0f, true}, {0.0f, false, 0.0f, false}};
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        Open(family);
        qz::MeterPoll poll(ctx);
        qz::channel::AddChannelMeterPainters(poll, *editor);
        Show(5);
        // The signal lamp, the input and the output meter show three meters of the channel,
        // 4c, 4c + 1 and 4c + 2, each its own.
        {
            auto block = qzsim::MeterScene::Rest(family == 1 ? 28 : 16);
            // Three different levels and a clip on the input meter alone, so a painter that reads
            // a neighbour's byte gives a wrong height or lamp colour. Channel 5 starts at byte 4 *
            // 5 = 20.
            block[20] = meterByte(-10.0f, false);
            block[21] = meterByte(-5.0f, true);
            block[22] = meterByte(-30.0f, false);
            sim->SetMeterScene({block});
            poll.Tick();
            EXPECT_EQ(editor->SignalLed()->fillColor(), qRgb(128, 255, 128));
            EXPECT_FLOAT_EQ(editor->MeterIn()->coverHeight(), 465.0f);
            EXPECT_EQ(editor->ClipIn()->fillColor(), qRgb(255, 0, 0));
            EXPECT_FLOAT_EQ(editor->MeterOut()->coverHeight(), 1930.0f);
            EXPECT_EQ(editor->ClipOut()->fillColor(), qRgb(128, 128, 128));
        }

        for (const Case& c : cases) {
            SCOPED_TRACE(c.db);
            // Starts again from a resting block, so nothing from the previous level, above all the
            // clip flag, carries over.
            auto block = qzsim::MeterScene::Rest(family == 1 ? 28 : 16);
            block[20] = meterByte(c.db, false);
            block[21] = meterByte(c.db, false);
            block[22] = meterByte(c.db, false);
            sim->SetMeterScene({block});
            poll.Tick();
            for (qz::ui::MeterColumn* column : {editor->MeterIn(), editor->MeterOut()}) {
                EXPECT_EQ(column->coverTop(), 0.0f);
                EXPECT_FLOAT_EQ(column->coverHeight(), c.height);
                EXPECT_EQ(column->coverVisible(), c.coverShown);
            }
        }

        // A clip at rest: the clip lamp lights, the signal lamp stays grey; a reduction beyond
        // -30 dB is drawn as -30 dB.
        auto block = qzsim::MeterScene::Rest(family == 1 ? 28 : 16);
        // With the level bits at 0 and the clip flag set the byte is 0x80. A painter that forgot
        // to mask the flag would read it as a level above 0 dB.
        block[20] = meterByte(-60.0f, true);
        block[21] = meterByte(-60.0f, true);
        // Gain reduction has one byte per channel, starting at 558 or 248 depending on the family,
        // so channel 5 is at 563 or 253.
        block[static_cast<size_t>((family == 1 ? 558 : 248) + 5)] = meterByte(-40.0f, false);
        sim->SetMeterScene({block});
        poll.Tick();
        EXPECT_EQ(editor->ClipIn()->fillColor(), qRgb(255, 0, 0));
        EXPECT_EQ(editor->ClipOut()->fillColor(), qRgb(128, 128, 128));
        EXPECT_EQ(editor->SignalLed()->fillColor(), qRgb(128, 128, 128));
        EXPECT_FLOAT_EQ(editor->MeterIn()->coverHeight(), 2490.0f);
        EXPECT_TRUE(editor->GainReduction()->barVisible());
        // The same 1930 as the meter cover at -30 dB, although the byte says -40 dB.
        EXPECT_FLOAT_EQ(editor->GainReduction()->barHeight(), 1930.0f);
        // Taken after the first tick has painted the scene. The second tick brings the same scene,
        // so the painters must recognise unchanged values and write nothing.
        const auto writes = qz::ui::MeterWriteCount();
        poll.Tick();
        EXPECT_EQ(qz::ui::MeterWriteCount(), writes);

        // Not the shown page: nothing painted.
        ctx.Image.InputParShown[kSlot] = false;
        // -5 dB would shrink the cover to 465 if it were painted. The height staying at 2490
        // proves that the tick left the hidden page alone.
        block[21] = meterByte(-5.0f, false);
        sim->SetMeterScene({block});
        poll.Tick();
        EXPECT_FLOAT_EQ(editor->MeterIn()->coverHeight(), 2490.0f);
        Close();
    }
}
