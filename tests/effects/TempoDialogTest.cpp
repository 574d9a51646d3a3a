// The tempo dialogs on the effects editor: the result of a note and a tempo, the tempo list's
// range per note, the write-back into the editor and the blink of the result's frame, ticked by
// hand.
#include "EfxEditorRig.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/PictureSwitch.h"
#include "screens/effects/EfxEditorTables.h"
#include "screens/effects/FrmBPM.h"
#include "screens/effects/FrmBPMRate.h"
#include "support/ManualTimer.h"
#include "support/Screenshot.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>

using namespace qz::effects;

namespace {

using qz::test::ManualTimer;

// Picks a tempo as a user would. setCurrentIndex does not emit activated, so the signal is raised
// by hand. The tempo must be in the list of the current note, otherwise findText gives -1 and
// nothing is selected.
void ChooseTempo(TempoDialog& dialog, int bpm)
{
    QComboBox* list = dialog.ComboBPM();
    list->setCurrentIndex(list->findText(QString::number(bpm)));
    emit list->activated(list->currentIndex());
}

} // namespace

TEST_F(EfxEditorRig, DelayDialogShowsAndWritesBackTheSnappedDelay)
{
    SelectFamily(0);
    // The dialog takes ownership of the timer, and the pointer filled in here is just a handle for
    // ticking it. It is valid only while the dialog lives.
    ManualTimer* timer = nullptr;
    FrmBPM dialog(Editor(), ctx.EfxState, nullptr, std::make_unique<ManualTimer>(&timer));
    EXPECT_EQ(dialog.windowTitle(), "EFX2 Delay-Time: BPM --> ms");
    EXPECT_TRUE(timer->active);
    EXPECT_EQ(timer->interval, 1000);
    EXPECT_EQ(dialog.ResultText(), "500");

    dialog.LabelCheckMonSrc_Click(2);
    EXPECT_EQ(dialog.ResultText(), "333.35");
    EXPECT_TRUE(dialog.NotePicture(2)->isOn());
    EXPECT_FALSE(dialog.NotePicture(0)->isOn());
    EXPECT_EQ(dialog.NoteLabel(2)->palette().color(QPalette::WindowText), QColor(qz::ui::kActiveOrange));
    EXPECT_EQ(dialog.NoteLabel(0)->palette().color(QPalette::WindowText), QColor(qz::ui::kIdleFill));
    // Note 4 is the dotted eighth, three quarters of a beat: 600 * 0.75 = 450 ms at 100 BPM. At 60
    // BPM it would be 750 ms, which the editor's limit cuts to 680.
    dialog.LabelCheckMonSrc_Click(4);
    ChooseTempo(dialog, 100);
    EXPECT_EQ(dialog.ResultText(), "450");
    ChooseTempo(dialog, 60);
    EXPECT_EQ(dialog.ResultText(), "680");
    EXPECT_EQ(ctx.EfxState.BpmValue, 60);

    // The frame blinks while the editor's box holds another text.
    ASSERT_NE(Editor().TextEfxPar(kParDelay), "680");
    timer->Tick();
    EXPECT_EQ(dialog.ResultFrameColor(), QColor(qz::ui::kIdleBorder));
    // The first tick also shortens the interval from 1000 to 500.
    EXPECT_EQ(timer->interval, 500);
    timer->Tick();
    EXPECT_EQ(dialog.ResultFrameColor(), QColor(qz::ui::kActiveOrange));

    dialog.LabelBPM_Click();
    EXPECT_EQ(Editor().TextEfxPar(kParDelay), "680");
    EXPECT_EQ(Look().par[kParDelay].step, 13600);
    // The record keeps whole milliseconds split over two bytes, here 2 * 256 + 168, while the
    // editor's step counts twentieths: 680 * 20 = 13600.
    EXPECT_EQ(Record16().DlyMsHi * 256 + Record16().DlyMsLo, 680);
    timer->Tick();
    EXPECT_EQ(dialog.ResultFrameColor(), QColor(qz::ui::kIdleBorder));
    // A second tick is needed: a frame that was still blinking would show the idle colour on one
    // of two ticks, but not on both.
    timer->Tick();
    EXPECT_EQ(dialog.ResultFrameColor(), QColor(qz::ui::kIdleBorder));

    // A remembered tempo below a note's list moves to its first entry and is kept.
    dialog.LabelCheckMonSrc_Click(0);
    // The list starts at the slowest tempo whose delay fits into 680 ms. A quarter takes 60000 /
    // 89 = 674 ms, while 88 BPM would need 682. The dotted quarter below takes 90000 / 133 = 677
    // ms, hence 133.
    EXPECT_EQ(ctx.EfxState.BpmValue, 89);
    EXPECT_EQ(dialog.ComboBPM()->currentText(), "89");
    dialog.LabelCheckMonSrc_Click(1);
    EXPECT_EQ(ctx.EfxState.BpmValue, 133);
    EXPECT_EQ(dialog.ComboBPM()->count(), 180 - 133 + 1);

    ASSERT_TRUE(qz::test::SaveScreenshot(&dialog, qz::test::ScreenshotPath("FrmBPM"), 1.5));
    const QImage shot = dialog.grab().toImage();
    const QPoint lamp = dialog.NotePicture(1)->geometry().center();
    EXPECT_EQ(shot.pixelColor(lamp), QColor(qz::ui::kActiveOrange));
}

TEST_F(EfxEditorRig, RateDialogWritesTheRateOfTheButtonThatOpenedIt)
{
    SelectFamily(0);
    Record16().ModType = 4;
    ctx.EfxState.BpmRateValue = 180;
    // Target 0 sends the result to the modulation rate and target 1 to the tremolo rate. The
    // dialog is built anew for each, after the target is set.
    for (int target : {0, 1}) {
        SCOPED_TRACE(target);
        ctx.EfxState.BpmRateTarget = target;
        ManualTimer* timer = nullptr;
        FrmBPMRate dialog(Editor(), ctx.EfxState, nullptr, std::make_unique<ManualTimer>(&timer));
        EXPECT_EQ(dialog.windowTitle(), "EFX3 Rate: BPM --> Hz");
        dialog.LabelCheckMonSrc_Click(9); // 1/16: the list ends at 120
        // The rate lists are bounded at the top instead: sixteenths at 120 BPM already make 8 Hz,
        // the highest rate, so the remembered 180 drops to 120.
        EXPECT_EQ(ctx.EfxState.BpmRateValue, 120);
        EXPECT_EQ(dialog.ResultText(), "8");
        dialog.LabelCheckMonSrc_Click(2); // 1/2T
        EXPECT_EQ(dialog.ResultText(), "1.5");
        dialog.LabelBPM_Click();
        EXPECT_EQ(Editor().TextEfxPar(target == 0 ? kParModRate : kParTremoloRate), "1.5");
        // Checked in the first pass alone, since the second pass writes 1.5 to the tremolo rate
        // itself.
        if (target == 0) {
            EXPECT_NE(Editor().TextEfxPar(kParTremoloRate), "1.5");
        }
        timer->Tick();
        EXPECT_EQ(dialog.ResultFrameColor(), QColor(qz::ui::kIdleBorder));
        if (target == 1) {
            ASSERT_TRUE(qz::test::SaveScreenshot(&dialog, qz::test::ScreenshotPath("FrmBPMRate"), 1.5));
        }
    }
    // 1.5 Hz is step 149, as (149 + 1) / 100 = 1.5. The modulation rate was written in the first
    // pass, so this also shows that the second one left it alone.
    EXPECT_EQ(Record16().ModRateHi * 256 + Record16().ModRateLo, 149);
    EXPECT_EQ(Record16().TremoloRateHi * 256 + Record16().TremoloRateLo, 149);
    // 1/8T ends at 160.
    ctx.EfxState.BpmRateValue = 180;
    // The note is set before the dialog is built, so the tempo must be limited on opening, without
    // a click. Eighth triplets come three to a beat: 160 / 60 * 3 = 8 Hz.
    ctx.EfxState.BpmRateNoteIndex = 8;
    ManualTimer* timer = nullptr;
    FrmBPMRate dialog(Editor(), ctx.EfxState, nullptr, std::make_unique<ManualTimer>(&timer));
    EXPECT_EQ(ctx.EfxState.BpmRateValue, 160);
}
