// Another client's changes reach the open effects editor and channel editor: the values they
// show follow each forwarded frame, the record keeps the mixer's bytes, nothing goes back, and
// after a run of random edits each editor looks exactly as its own fill draws it.

#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/ValueField.h"
#include "RandomEdits.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/channel_eq/EqPage.h"
#include "screens/effects/FrmEditEfx.h"
#include "ForwardedSimFixture.h"
#include "sync/SyncFixture.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>

namespace {

using qz::effects::FrmEditEfx;

QString ParText(const FrmEditEfx& e, int box) { return e.ParField(box)->text(); }

// ---------------------------------------------------------------- frames through the mixer

class EditorFromOtherClientTest : public ForwardedSimTest {
protected:
    void OpenEditors(int family)
    {
        ctx.Tables = qz::BuildLookupTables();
        ctx.Connect.SelectedInput[kSlot] = 3;
        ctx.Image.InputParShown[kSlot] = true;
        ctx.Shell.EditEfxShown[kSlot] = true;
        efx = std::make_unique<FrmEditEfx>(ctx.Efx);
        ctx.Screens.FrmEditEfx = efx.get();
        efx->Form_Load();
        par = std::make_unique<qz::channel::FrmInputPar>(ctx.Channel, family);
        (family == 1 ? ctx.Screens.FrmInputPar28 : ctx.Screens.FrmInputPar) = par.get();
        par->Form_Load();
        par->InitFrmInputPar();
    }

    void CloseEditors()
    {
        ctx.Screens = {};
        efx.reset();
        par.reset();
    }

    // The frame goes to the mixer as another client's; the program hears it forwarded.
    void Inject(const std::string& hex)
    {
        sim->InjectFrame(qz::sync::test::Frame(hex));
        const int expected = ++injected;
        WaitForReceived(expected);
        ASSERT_EQ(received, expected) << hex;
    }

    // The program's client (the first connected) sent nothing during the run.
    void ExpectNothingSent()
    {
        for (const qzsim::LogEntry& entry : sim->Log())
            EXPECT_FALSE(entry.kind == qzsim::LogEntry::Kind::Frame && entry.client == 1)
                << "code " << int(entry.bytes.size() > 3 ? entry.bytes[3] : 0);
    }

    std::unique_ptr<FrmEditEfx> efx;
    std::unique_ptr<qz::channel::FrmInputPar> par;
    int injected = 0;
};

struct ShownCase {
    int family;
    const char* frame;
    const char* element;
    std::function<QString(const FrmEditEfx&, const qz::channel::FrmInputPar&)> shown;
    QString expected;
};

QString Number(int value) { return QString::number(value); }

const qz::channel::EditorLook& LookOf(const qz::channel::FrmInputPar& p)
{
    return const_cast<qz::channel::FrmInputPar&>(p).Console().Look();
}

TEST_F(EditorFromOtherClientTest, ForwardedFramesChangeTheOpenEditorsValuesAndNothingIsSentBack)
{
    using Par = qz::channel::FrmInputPar;
    const std::vector<ShownCase> cases = {
        // Reverb: density, decay index 5, pre-delay 12 ms + 7 twentieths.
        {0, "F0 16 02 26 0C 05 28 07 00 00 00 00 F7", "pre-delay step",
         [](const FrmEditEfx& e, const Par&) { return Number(e.ParField(2)->code()); }, "247"},
        {0, "F0 16 02 26 0C 05 28 07 00 00 00 00 F7", "pre-delay", [](const FrmEditEfx& e, const Par&) { return ParText(e, 2); }, "12.35"},
        {0, "F0 16 02 26 0C 05 28 07 00 00 00 00 F7", "density", [](const FrmEditEfx& e, const Par&) { return ParText(e, 0); }, "40"},
        // Delay 300 ms + 10 twentieths, feedback 50.
        {0, "F0 16 02 27 01 2C 32 0A 00 00 00 00 F7", "delay", [](const FrmEditEfx& e, const Par&) { return ParText(e, 3); }, "300.5"},
        {0, "F0 16 02 27 01 2C 32 0A 00 00 00 00 F7", "delay feedback", [](const FrmEditEfx& e, const Par&) { return ParText(e, 4); }, "50"},
        // Large room, the last decay of its 13; an index past the table shows that last one, a
        // type past the list the list's last entry, a filter type past its list "Bypass".
        {0, "F0 16 02 29 02 0C 00 00 00 00 00 00 F7", "room type",
         [](const FrmEditEfx& e, const Par&) { return Number(e.RoomTypeCombo()->currentIndex()); }, "2"},
        {0, "F0 16 02 29 02 0C 00 00 00 00 00 00 F7", "room decay", [](const FrmEditEfx& e, const Par&) { return ParText(e, 9); }, "3.5"},
        {0, "F0 16 02 29 02 0D 00 00 00 00 00 00 F7", "room decay past its table", [](const FrmEditEfx& e, const Par&) { return ParText(e, 9); }, "3.5"},
        {0, "F0 16 02 29 05 03 00 00 00 00 00 00 F7", "room type past the list",
         [](const FrmEditEfx& e, const Par&) { return Number(e.RoomTypeCombo()->currentIndex()); }, "2"},
        // Phaser, then its block: table 1, rate 1*256+44 -> 3.01 Hz.
        {0, "F0 16 02 25 00 02 02 00 00 00 00 00 F7", "modulation type",
         [](const FrmEditEfx& e, const Par&) { return Number(e.ModTypeCombo()->currentIndex()); }, "2"},
        {0, "F0 16 02 28 00 00 00 01 2C 14 10 00 00 01 00 F7", "LFO table",
         [](const FrmEditEfx& e, const Par&) { return Number(e.LfoCombo()->currentIndex()); }, "1"},
        {0, "F0 16 02 28 00 00 00 01 2C 14 10 00 00 01 00 F7", "phaser rate", [](const FrmEditEfx& e, const Par&) { return ParText(e, 5); }, "3.01"},
        {0, "F0 16 02 28 00 00 00 01 2C 14 10 00 00 01 00 F7", "phaser feedback", [](const FrmEditEfx& e, const Par&) { return ParText(e, 6); }, "20"},
        // FX1 EQ band 1: gain code 30 (+3 dB), 1000 Hz, Q code 7; FX2 high-pass -12 dB/Oct, 150 Hz.
        {0, "F0 16 02 0A 04 00 01 00 1E 03 E8 07 F7", "band gain",
         [](const FrmEditEfx& e, const Par&) { return Number(e.EqGainField(1)->code()); }, "30"},
        {0, "F0 16 02 0A 04 00 01 00 1E 03 E8 07 F7", "band frequency",
         [](const FrmEditEfx& e, const Par&) { return e.EqFreqField(1)->text(); }, "1000"},
        {0, "F0 16 02 24 00 01 00 02 00 96 00 00 F7", "FX2 high-pass",
         [](const FrmEditEfx& e, const Par&) { return e.FilterField(1)->text(); }, "150"},
        {0, "F0 16 02 24 00 01 00 02 00 96 00 00 F7", "FX2 high-pass type",
         [](const FrmEditEfx& e, const Par&) { return Number(e.FilterCombo(1)->currentIndex()); }, "2"},
        {0, "F0 16 02 24 00 01 00 05 00 96 00 00 F7", "filter type past the list",
         [](const FrmEditEfx& e, const Par&) { return Number(e.FilterCombo(1)->currentIndex()); }, "0"},
        // The reverb's EQ switched off.
        {0, "F0 16 02 08 03 00 01 00 00 00 00 00 F7", "EQ Enable",
         [](const FrmEditEfx& e, const Par&) { return Number(e.EqEnable()->isActive()); }, "0"},
        // Channel editor on channel 3: delay, gate, compressor, gain code.
        {0, "F0 16 02 05 00 03 00 0C 07 00 00 00 F7", "editor delay",
         [](const FrmEditEfx&, const Par& p) { return QString::fromStdString(LookOf(p).delay.text); }, "12.35"},
        {0, "F0 16 02 06 00 03 00 00 00 04 00 00 F7", "gate threshold",
         [](const FrmEditEfx&, const Par& p) { return QString::fromStdString(LookOf(p).gate[0].text); }, "-80"},
        {0, "F0 16 02 06 00 03 00 00 00 04 00 00 F7", "gate hold",
         [](const FrmEditEfx&, const Par& p) { return QString::fromStdString(LookOf(p).gate[3].text); }, "200"},
        {0, "F0 16 02 01 00 28 03 00 00 00 00 00 F7", "gain code",
         [](const FrmEditEfx&, const Par& p) { return Number(LookOf(p).gain.code); }, "40"},
        // The larger family: member bytes; the panels show the first member of each pair.
        {1, "F0 16 02 26 0C 05 28 07 00 00 00 00 F7", "FX1 pre-delay", [](const FrmEditEfx& e, const Par&) { return ParText(e, 2); }, "12.35"},
        {1, "F0 16 02 26 01 05 14 00 00 01 00 00 F7", "FX5 leaves FX1 shown", [](const FrmEditEfx& e, const Par&) { return ParText(e, 2); }, "12.35"},
        {1, "F0 16 02 27 01 2C 32 0A 00 00 00 00 F7", "FX2 delay", [](const FrmEditEfx& e, const Par&) { return ParText(e, 3); }, "300.5"},
        {1, "F0 16 02 29 01 03 00 00 00 00 00 00 F7", "FX4 room type",
         [](const FrmEditEfx& e, const Par&) { return Number(e.RoomTypeCombo()->currentIndex()); }, "1"},
        // FX1/FX5 linked: FX5 takes FX1's values; a later FX1 band alone leaves FX5's bytes, as
        // the mixer holds them (checked with the record below).
        {1, "F0 16 02 15 01 00 01 00 00 00 00 00 F7", "FX5 lit with FX1",
         [](const FrmEditEfx& e, const Par&) { return Number(e.MemberLabel(4)->isActive()); }, "1"},
        {1, "F0 16 02 25 00 00 01 00 00 00 00 00 F7", "FX3 modulation type",
         [](const FrmEditEfx& e, const Par&) { return Number(e.ModTypeCombo()->currentIndex()); }, "1"},
        {1, "F0 16 02 28 01 2C 14 00 00 00 10 00 01 00 00 00 F7", "FX3 LFO table",
         [](const FrmEditEfx& e, const Par&) { return Number(e.LfoCombo()->currentIndex()); }, "1"},
        {1, "F0 16 02 28 01 2C 14 00 00 00 10 00 01 00 00 00 F7", "FX3 rate", [](const FrmEditEfx& e, const Par&) { return ParText(e, 5); }, "3.01"},
        {1, "F0 16 02 28 01 2C 14 00 00 00 10 00 01 00 00 00 F7", "FX3 feedback", [](const FrmEditEfx& e, const Par&) { return ParText(e, 6); }, "20"},
        {1, "F0 16 02 0A 04 00 02 00 1E 03 E8 07 F7", "FX1 band 2 frequency",
         [](const FrmEditEfx& e, const Par&) { return e.EqFreqField(2)->text(); }, "1000"},
        {1, "F0 16 02 0A 04 02 00 00 10 07 D0 05 F7", "FX3 band gain",
         [](const FrmEditEfx& e, const Par&) { return Number(e.EqGainField(5)->code()); }, "16"},
        {1, "F0 16 02 24 00 02 01 01 4E 20 00 00 F7", "FX3 low-pass",
         [](const FrmEditEfx& e, const Par&) { return e.FilterField(4)->text(); }, "20000"},
        {1, "F0 16 02 05 00 03 00 0C 07 00 00 00 F7", "editor delay",
         [](const FrmEditEfx&, const Par& p) { return QString::fromStdString(LookOf(p).delay.text); }, "12.35"},
    };
    for (int family : {0, 1}) {
        received = 0;
        injected = 0;
        Listen();
        StartMixer(family);
        // A fresh mixer holds an FX1 low-pass the editor would repair on opening; another
        // client sets a valid one first, so the record and the mixer start alike.
        Inject("F0 16 02 24 00 00 01 00 4E 20 00 00 F7");
        if (family == 1)
            Inject("F0 16 02 24 00 04 01 00 4E 20 00 00 F7");
        OpenEditors(family);
        for (const ShownCase& c : cases) {
            if (c.family != family)
                continue;
            Inject(c.frame);
            EXPECT_EQ(c.shown(*efx, *par).toStdString(), c.expected.toStdString()) << family << " " << c.element;
        }
        ExpectNothingSent();
        EXPECT_EQ(RecordInDeviceOrder(), MixerMixBlock()) << family;
        CloseEditors();
        StopMixer();
        listener.reset();
    }
}

// ---------------------------------------------------------------- repaint check

// The output equalisers' frames reach no editor here.
bool Compared(const std::vector<uint8_t>& frame)
{
    const int code = frame[3];
    return !(code == 11 || code == 12 || code == 13);
}

class EditorRepaintTest : public testing::Test {
protected:
    void Open(int family)
    {
        ctx.Image.SelectedFamily = family == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        ctx.Image.SelectedDevice = 0;
        ctx.Shell.EditEfxShown[0] = true;
        ctx.Tables = qz::BuildLookupTables();
        efx = std::make_unique<FrmEditEfx>(ctx.Efx);
        ctx.Screens.FrmEditEfx = efx.get();
        efx->Form_Load();
    }

    // The 16-channel modulation block leaves the LFO table and the rate box of the tremolo type
    // as they were, where the fill shows the chorus values in them (both disabled then).
    QImage Drawn(int family)
    {
        QImage image = efx->grab().toImage();
        if (family == 0 && ctx.Image.DeviceState16[0].ModType == 3) {
            QPainter painter(&image);
            for (QWidget* w : {static_cast<QWidget*>(efx->LfoCombo()), static_cast<QWidget*>(efx->ParField(5))})
                painter.fillRect(QRect(w->mapTo(efx.get(), QPoint(0, 0)), w->size()), Qt::magenta);
        }
        return image;
    }

    qz::AppContext ctx;
    std::unique_ptr<FrmEditEfx> efx;
};

TEST_F(EditorRepaintTest, TheEffectsEditorMatchesItsFillAfterRandomEdits)
{
    for (int family : {0, 1}) {
        Open(family);
        synctest::HandleRandomEdits(ctx.Link, family, 700u + static_cast<uint32_t>(family), 500, Compared);
        const QImage painted = Drawn(family);
        efx->InitFrmEditEFX();
        EXPECT_TRUE(painted == Drawn(family)) << family;
        ctx.Screens = {};
        efx.reset();
    }
}

TEST_F(EditorRepaintTest, TheChannelEditorWithItsEqualiserMatchesItsFillAfterRandomEdits)
{
    for (int family : {0, 1}) {
        ctx.Image.SelectedFamily = family == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        ctx.Image.SelectedDevice = 0;
        ctx.Image.InputParShown[0] = true;
        ctx.Connect.SelectedInput[0] = 5;
        ctx.Tables = qz::BuildLookupTables();
        auto editor = std::make_unique<qz::channel::FrmInputPar>(ctx.Channel, family);
        editor->SetEqPage(new qz::channel_eq::EqPage(ctx.Eq, family, editor.get()));
        (family == 1 ? ctx.Screens.FrmInputPar28 : ctx.Screens.FrmInputPar) = editor.get();
        editor->Form_Load();
        editor->InitFrmInputPar();
        // Enough edits that each row of the channel on show changes several times.
        synctest::HandleRandomEdits(ctx.Link, family, 900u + static_cast<uint32_t>(family), 3000, Compared);
        const QImage painted = editor->grab().toImage();
        editor->InitFrmInputPar();
        EXPECT_TRUE(painted == editor->grab().toImage()) << family;
        ctx.Screens = {};
    }
}

} // namespace
