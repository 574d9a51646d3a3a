// The equaliser page inside the channel editor of each family: created with the editor at
// start-up, filled by the editor's walk and fills, reached through the editor's operations,
// and as it looks on the editor.

#include "platform/ui/GraphHandle.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/ValueField.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/channel_eq/EqPage.h"
#include "screens/channel_eq/InputGraphPicture.h"
#include "shell/ShellFixture.h"
#include "state/ChannelMask.h"
#include "state/RecordField.h"
#include "support/LoopbackSim.h"
#include "support/Screenshot.h"

#include <QImage>

using namespace qz;
using channel::FrmInputPar;
using channel_eq::EqPage;

namespace {

// Adds the lookup of the equaliser page to the shell fixture, so the tests reach it through the
// editor that contains it.
class EditorEqTest : public test::ShellFixture {
protected:
    // Searches by type through the editor's children at any depth. Returns nullptr when there is
    // no page, so callers assert before using the result.
    static EqPage* PageOf(FrmInputPar* editor) { return editor->findChild<EqPage*>(); }
};

} // namespace

TEST_F(EditorEqTest, StartUpGivesEachEditorItsPageFilledByTheWalk)
{
    ASSERT_TRUE(Start());
    // Index of the last input of each family: 15 of 16 and 29 of 30.
    const struct {
        FrmInputPar* editor;
        int lastChannel;
    } editors[] = {{Ctx().Screens.FrmInputPar, 15}, {Ctx().Screens.FrmInputPar28, 29}};
    for (const auto& e : editors) {
        ASSERT_NE(e.editor, nullptr);
        EqPage* page = PageOf(e.editor);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Console().Family(), e.editor->Console().Family());
        // The walk leaves the graph on the last channel walked.
        EXPECT_EQ(page->Console().Graph().DrawnChannel(), e.lastChannel);
        // The editor's own sections stay above the page and keep their clicks.
        QWidget* header = e.editor->findChild<QWidget*>(QStringLiteral("Frame11"));
        ASSERT_NE(header, nullptr);
        // childAt returns the topmost visible child at that point. If the equaliser page lay over
        // the header, the hit would be a widget of the page and the check below would fail; a
        // label inside the header is fine.
        QWidget* hit = e.editor->childAt(header->geometry().center());
        EXPECT_TRUE(hit == header || header->isAncestorOf(hit));
    }
}

TEST_F(EditorEqTest, EditorOperationsReachTheMixer)
{
    StartWithMixer(28);
    AppContext& ctx = Ctx();
    // The page flag and the selection have to be in place before the fill, which reads them from
    // the context.
    ctx.Image.InputParShown[0] = true;
    ctx.Connect.SelectedInput[0] = 29;
    ctx.InitFrmInputPar(MixerFamily::Family28);
    EqPage* page = PageOf(ctx.Screens.FrmInputPar28);
    ASSERT_NE(page, nullptr);
    // Showing the channel fills the bands without sending a single band command (code 10).
    EXPECT_TRUE(Sim().FramesWithCode(10).empty());

    // Emits the switch's signal directly, so no mouse event or visible window is needed.
    page->EqMorphSwitch()->clicked();
    ASSERT_TRUE(Sim().WaitFor([&] { return Sim().FramesWithCode(35).size() == 1; }));
    // The arguments are 1 for on and 0x1D for channel 29, the selected one.
    EXPECT_EQ(Sim().FramesWithCode(35)[0].bytes, testsupport::Frame(1, 0x23, {1, 0x1D}));

    // The overview panel's cells reach the editor's operations of any channel.
    ctx.Screens.FrmInputPar28->UpdateCheckEqByp(7);
    ctx.Screens.FrmInputPar28->UpgradeImageBypHpIn(7);
    // The frame of the second call is awaited. The first call was made earlier, so its code 8
    // frame is expected to be there by then and is asserted without a wait of its own.
    ASSERT_TRUE(Sim().WaitFor([&] { return Sim().FramesWithCode(14).size() == 1; }));
    ASSERT_FALSE(Sim().FramesWithCode(8).empty());
    EXPECT_EQ(Sim().FramesWithCode(8)[0].bytes, testsupport::Frame(1, 0x08, {0, 7, 1}));
    EXPECT_EQ(Sim().FramesWithCode(14)[0].bytes[6], 1);
    // Reads bit 7 of the four-byte mask at offset 600, so the operation is shown to have changed
    // the record for channel 7 as well as the mixer.
    EXPECT_TRUE(MaskBit(ReadMask(RecordBytes(ctx.Image.DeviceState28[0]), {600, 1, 4}), 7));
    // The editor still shows channel 29.
    EXPECT_TRUE(page->Console().Look().eqOn);
    // Still on from the click on channel 29. An operation on channel 7 that repainted the page
    // with its own channel would show up in these two flags.
    EXPECT_TRUE(page->Console().Look().morphOn);
}

TEST_F(EditorEqTest, ScreenshotsOfTheEditorsWithTheirEqPage)
{
    ASSERT_TRUE(Start());
    AppContext& ctx = Ctx();
    for (int family : {0, 1}) {
        for (bool morph : {false, true}) {
            FrmInputPar* editor = family == 1 ? ctx.Screens.FrmInputPar28 : ctx.Screens.FrmInputPar;
            // A view of the live record, not a copy: the writes below change what the editor reads
            // on its next fill.
            const auto record = family == 1 ? std::span<uint8_t>(RecordBytes(ctx.Image.DeviceState28[0]))
                                            : std::span<uint8_t>(RecordBytes(ctx.Image.DeviceState16[0]));
            // Per-band fields lie band after band, one stride apart, with the channel as offset
            // inside. The gain of channel 2 in the fourth band is at 1116 + 2 + 3 * 32 = 1214 for
            // the larger family and at 558 + 2 + 3 * 16 = 608 for the other.
            const int stride = family == 1 ? 32 : 16;
            const int maskBytes = family == 1 ? 4 : 2;
            const int typeAt = family == 1 ? 604 : 302;
            const int gainAt = family == 1 ? 1116 : 558;
            const int morphGainAt = family == 1 ? 1244 : 622;
            const int hpAt = family == 1 ? 1372 : 686;
            const int hpLoAt = family == 1 ? 1408 : 704;
            const int morphAt = family == 1 ? 596 : 298;
            // Channel 2: a +6 dB peak on band 2, a cut on band 4, the high-pass on.
            record[static_cast<size_t>(gainAt + 2 + stride)] = 36;
            record[static_cast<size_t>(typeAt + 2 + 3 * stride)] = 1;
            // Gain code 24 is 0 dB and a step is half a dB, so 12 is -6 dB. The 34 below gives the
            // EQ Morph set a boost of 5 dB.
            record[static_cast<size_t>(gainAt + 2 + 3 * stride)] = 12;
            record[static_cast<size_t>(morphGainAt + 2 + 2 * stride)] = 34;
            WriteMask(record, {hpAt, 1, maskBytes}, 0x4);
            record[static_cast<size_t>(hpLoAt + 2)] = 100;
            // Written in both passes, because the record keeps its contents from one pass to the
            // next. 0x4 is the bit of channel 2.
            WriteMask(record, {morphAt, 1, maskBytes}, morph ? 0x4 : 0);
            ctx.Image.InputParShown[0] = true;
            ctx.Connect.SelectedInput[0] = 2;
            editor->InitFrmInputPar();
            EqPage* page = PageOf(editor);
            const QString name = QStringLiteral("channel_eq_editor_%1_%2").arg(family == 1 ? 28 : 16).arg(morph ? "morph" : "normal");
            // Scale 1.0 keeps one image pixel per widget pixel. The positions below are mapped in
            // editor coordinates and used directly as pixel positions.
            ASSERT_TRUE(test::SaveScreenshot(editor, test::ScreenshotPath(name), 1.0));
            const QImage shot(test::ScreenshotPath(name));
            ASSERT_FALSE(shot.isNull());
            SCOPED_TRACE(name.toStdString());
            // The red curve, the magenta high-pass handle, and the third band covered only in
            // the EQ Morph set.
            const QRect picture(page->Picture()->mapTo(editor, QPoint(0, 0)), page->Picture()->size());
            bool red = false;
            for (int y = picture.top(); y <= picture.bottom() && !red; ++y)
                for (int x = picture.left(); x <= picture.right() && !red; ++x)
                    red = shot.pixelColor(x, y) == QColor(255, 0, 0);
            EXPECT_TRUE(red);
            // Samples a point three pixels inside the handle, clear of its outermost edge.
            EXPECT_EQ(shot.pixelColor(page->Handle(4)->mapTo(editor, QPoint(3, 3))), QColor(Qt::magenta));
            const QPoint thirdBand = page->GainField(2)->mapTo(editor, page->GainField(2)->rect().center());
            // Compares two booleans, so the test also fails if the cover is present in the normal
            // set, not just if it is missing in the EQ Morph set.
            EXPECT_EQ(shot.pixelColor(thirdBand) == QColor(ui::kPanelDark), morph);
            EXPECT_EQ(page->EqMorphSwitch()->caption(), morph ? QStringLiteral("ON") : QStringLiteral("OFF"));
        }
    }
}
