// Typed entries, drags and keys of the ducker editors of both families against the simulated
// mixer: the text shown, the code stored, the one command 31 sent and where it lands.
#include "DuckerRig.h"

using namespace qz::effects;

namespace {

// Parameter fields top to bottom, then a channel's attenuation field.
enum Field { Thr, Hold, RelCaption, AtkCaption, Att };

} // namespace

// Fixture for entries, drags and keys. Each test starts the mixer and loads the ducker screen
// first, then presets the record with SetKnownRecord, because that refills the loaded editor.
class DuckerEntryTest : public DuckerRig {
protected:
    // Known parameters, the ducker on, no priority channel; the editor filled from them.
    void SetKnownRecord(int attChannel)
    {
        // The four parameters get different codes, 5 to 8, so a value sent in the wrong argument
        // or stored in the wrong byte can't pass unnoticed.
        const DuckerOffsets& d = Ducker();
        At(d.on) = 1;
        At(d.rel) = 6;
        At(d.atk) = 5;
        At(d.hold) = 7;
        At(d.thr) = 8;
        // A marked channel shows 0 in a disabled field instead of its attenuation, so the mask is
        // cleared: four bytes for the large family, two for the small.
        for (int b = 0; b < (family_ == 1 ? 4 : 2); ++b)
            At(d.mask + b) = 0;
        At(d.att + attChannel) = 50;
        ducker->InitFrmDucker();
    }

    // Thr to AtkCaption double as the indexes 0 to 3 of TextInCmp, so the order of the enum must
    // not change; attChannel counts only for Att.
    qz::ui::ValueField* FieldOf(Field field, int attChannel) const
    {
        return field == Att ? ducker->TextDuckerAtt(attChannel) : ducker->TextInCmp(field);
    }
};

TEST_F(DuckerEntryTest, TypedValuesAreClampedSnappedStoredAndSentOnce)
{
    struct Case {
        Field field;
        QString typed;
        QString shown;
        uint8_t code;
    };
    // Threshold codes are dB + 56 and attenuation codes dB + 80, with fractions going down: -20.5
    // gives -21 and code 35, -19.5 gives -20 and code 60. Hold runs in tens from 10, so 15 falls
    // to 10 (code 0) and 1000 is code 99. The other two fields snap to uneven steps between 1
    // (code 0) and 1000 (code 28).
    const Case cases[] = {
        {Thr, "-5", "-12", 44},        {Thr, "-60", "-56", 0},       {Thr, "-20.5", "-21", 35},
        {Hold, "15", "10", 0},         {Hold, "1200", "1000", 99},   {RelCaption, "12", "10", 9},
        {RelCaption, "12.5", "10", 9}, {RelCaption, "5000", "1000", 28}, {RelCaption, "0", "1", 0},
        {AtkCaption, "30", "30", 12},  {Att, "5", "0", 80},          {Att, "-100", "-80", 0},
        {Att, "-19.5", "-20", 60},
    };
    for (int family : {0, 1}) {
        StartMixer(family);
        LoadDuckerScreen();
        const int ch = family == 1 ? 20 : 3;
        const DuckerOffsets& d = Ducker();
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "family " << family << " field " << c.field << " typed "
                                              << c.typed.toStdString());
            // Presetting again for every case keeps the previous entry out of the expected
            // arguments.
            SetKnownRecord(ch);
            sim->ClearLog();
            TypeAndEnter(FieldOf(c.field, ch), c.typed);

            EXPECT_EQ(FieldOf(c.field, ch)->text(), c.shown);
            // kind 0: a4 DuckerAtk, a5 DuckerRel, a6 DuckerHold, a7 DuckerThr, a8 DuckerOn.
            Bytes args{0, 0, 0, 5, 6, 7, 8, 1};
            int offset = 0;
            // args[0] to args[6] are a1 to a7. The two caption fields are crossed against the
            // offsets: RelCaption changes a4 and the byte at d.atk, AtkCaption a5 and the byte at
            // d.rel. Typing 30 into AtkCaption therefore puts 12 into args[4]. An attenuation
            // entry sets kind 1, the zero-based channel and its code, while the parameters still
            // travel along.
            switch (c.field) {
            case Thr: args[6] = c.code; offset = d.thr; break;
            case Hold: args[5] = c.code; offset = d.hold; break;
            case RelCaption: args[3] = c.code; offset = d.atk; break;
            case AtkCaption: args[4] = c.code; offset = d.rel; break;
            case Att:
                args[0] = 1;
                args[1] = static_cast<uint8_t>(ch);
                args[2] = c.code;
                offset = d.att + ch;
                break;
            }
            EXPECT_EQ(At(offset), c.code);
            EXPECT_EQ(FramesOf(31), std::vector<Bytes>{Frame(31, args)});
            // The record is compared straight away, the mixer's own byte only once the command has
            // been acknowledged.
            WaitForAcks(1);
            EXPECT_EQ(MixerAt(offset), c.code);
        }
        EndPass();
    }
}

TEST_F(DuckerEntryTest, CommaTypesThePointAndAWrongKeyWarnsAndTypesAQuestionMark)
{
    StartMixer(0);
    LoadDuckerScreen();
    SetKnownRecord(0);
    qz::ui::ValueField* hold = ducker->TextInCmp(Hold);
    hold->textBox()->clear();
    for (QChar ch : QStringLiteral("2,5"))
        qz::test::TypeChar(hold->textBox(), ch);
    EXPECT_EQ(hold->text(), "2.5");
    EXPECT_TRUE(qz::ui::PromptService::instance().history().empty());

    qz::test::TypeChar(hold->textBox(), 'x');
    EXPECT_EQ(hold->text(), "2.5?");
    const auto& history = qz::ui::PromptService::instance().history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].text, "  Incorrect value");
    EXPECT_EQ(history[0].title, "Warning");
    // Enter on "2.5?" is refused with a second prompt, so the stored 7 stays and no frame leaves.
    // The history is held by reference and grows without being fetched again.
    qz::test::PressEnter(hold->textBox());
    EXPECT_EQ(history.size(), 2u);
    EXPECT_EQ(At(Ducker().hold), 7);
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
}

TEST_F(DuckerEntryTest, DragsStepOncePerMoveAndStopAtTheirLimitsWithoutAFrame)
{
    struct Case {
        Field field;
        int start;
        int steps;
        int end;
        size_t frames;
    };
    // Only moves that change the code send: Hold from 98 by three steps reaches 99 with one frame,
    // Att from 2 by four steps down reaches 0 with two.
    const Case cases[] = {
        {Thr, 44, 1, 44, 0},       {Thr, 0, -1, 0, 0},          {Hold, 98, 3, 99, 1},
        {Hold, 99, 1, 99, 0},      {RelCaption, 28, 2, 28, 0},  {AtkCaption, 0, -2, 0, 0},
        {Att, 80, 1, 80, 0},       {Att, 2, -4, 0, 2},          {Att, 0, -1, 0, 0},
    };
    StartMixer(1);
    LoadDuckerScreen();
    const int ch = 17;
    const DuckerOffsets& d = Ducker();
    // Indexed by Field, hence d.atk before d.rel, the same crossing as in the typed entries.
    const int offsets[] = {d.thr, d.hold, d.atk, d.rel, d.att + ch};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "field " << c.field << " from " << c.start);
        SetKnownRecord(ch);
        At(offsets[c.field]) = static_cast<uint8_t>(c.start);
        // SetKnownRecord has already filled the editor with its own codes, so a second fill is
        // needed to start the drag from c.start.
        ducker->InitFrmDucker();
        sim->ClearLog();
        Drag(FieldOf(c.field, ch), c.steps);
        EXPECT_EQ(At(offsets[c.field]), c.end);
        EXPECT_EQ(FramesOf(31).size(), c.frames);
    }
}
