// The effects editor window of each family rendered offscreen: the selectors of the family,
// the lit member labels and link switch, and the modulation panel of the type shown.
#include "EfxEditorRig.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/ValueField.h"
#include "screens/effects/EfxEditorTables.h"
#include "screens/effects/EfxLinkSwitch.h"
#include "support/Screenshot.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>

using namespace qz::effects;

namespace {

// A pixel just inside the left edge of a child widget, in the window's picture.
QColor EdgePixel(const QImage& shot, QWidget* window, QWidget* child)
{
    // mapTo needs the window to be an ancestor of the child. The point comes out in the window's
    // logical units and is used as an image pixel, so the two agree at a device pixel ratio of 1.
    const QPoint at = child->mapTo(window, QPoint(3, child->height() / 2));
    return shot.pixelColor(at);
}

} // namespace

TEST_F(EfxEditorRig, SixteenChannelWindowShowsTheEffectNames)
{
    SelectFamily(0);
    Record16().ModType = 1;
    Record16().RoomType = 1;
    // The byte is 0x9E: the top bit is set over a gain of 30. With that bit set, the gain field of
    // the same index is expected to be disabled below.
    Record16().Efx1EqGain[1] = 0x80 | 30;
    FrmEditEfx& window = Editor();
    window.show();
    EXPECT_FALSE(window.EffectName(0)->isHidden());
    EXPECT_TRUE(window.MemberLabel(0)->isHidden());
    EXPECT_TRUE(window.LinkSwitch(0)->isHidden());
    EXPECT_EQ(window.EffectName(3)->text(), "FX4:");
    EXPECT_EQ(window.ModTypeCombo()->currentText(), "FLANGER");
    EXPECT_EQ(window.RoomTypeCombo()->currentText(), "Mid Room");
    EXPECT_FALSE(window.ParFrame(kParModFeedback)->isHidden());
    EXPECT_FALSE(window.EqGainField(1)->isEnabled());
    ASSERT_TRUE(qz::test::SaveScreenshot(&window, qz::test::ScreenshotPath("FrmEditEfx16"), 1.0));
    const QImage shot = window.grab().toImage();
    // Reads the painted colour from the grabbed picture, so a switch that holds the right state
    // but draws it wrongly still fails.
    EXPECT_EQ(EdgePixel(shot, &window, window.EqEnable()), QColor(qz::ui::kActiveOrange));
}

TEST_F(EfxEditorRig, TwentyEightChannelWindowShowsPairsAndTheirLinks)
{
    SelectFamily(1);
    auto& record = Record28();
    // Bit n covers the pair of labels n and n + 4, so 0x02 joins labels 1 and 5 and leaves link
    // switch 0 unlinked.
    record.EfxLinkMask = 0x02; // FX2/FX6 linked
    // Each array holds one value per member of a pair. The two values differ throughout, so a
    // window that read the wrong member would show a wrong text.
    record.ModType = {0, 5};
    record.ModFbk = {10, 66};
    record.ModAmp = {20, 77};
    record.TremoloRateLo = {30, 88};
    FrmEditEfx& window = Editor();
    window.show();
    // Label 6 is the second member of pair 2, so the panel must now read entry 1 of each array:
    // type 5, feedback 66, amplitude 77 and rate 88.
    Click(window.MemberLabel(6)); // FX7

    EXPECT_TRUE(window.EffectName(0)->isHidden());
    EXPECT_EQ(window.ModTypeCombo()->currentText(), "FLANGER + TREMOLO");
    EXPECT_EQ(window.ParField(kParModFeedback)->text(), "66");
    EXPECT_EQ(window.ParField(kParModAmp)->text(), "77");
    // Rate steps count from 0.01 in hundredths: step 88 is (88 + 1) / 100 = 0.89.
    EXPECT_EQ(window.ParField(kParTremoloRate)->text(), "0.89");
    EXPECT_EQ(window.LabelTremolo()->text(), "TREMOLO: ON");
    EXPECT_TRUE(window.LinkSwitch(1)->isLinked());
    EXPECT_EQ(window.LinkSwitch(1)->toolTip(), "FX Linked");
    EXPECT_EQ(window.LinkSwitch(0)->toolTip(), "FX Unlinked");
    ASSERT_TRUE(qz::test::SaveScreenshot(&window, qz::test::ScreenshotPath("FrmEditEfx28"), 1.0));

    const QImage shot = window.grab().toImage();
    const QColor orange(qz::ui::kActiveOrange);
    const QColor grey(qz::ui::kIdleFill);
    EXPECT_EQ(EdgePixel(shot, &window, window.MemberLabel(6)), orange); // FX7 shown
    EXPECT_EQ(EdgePixel(shot, &window, window.MemberLabel(2)), grey);
    EXPECT_EQ(EdgePixel(shot, &window, window.MemberLabel(1)), orange); // FX2 and FX6 linked
    EXPECT_EQ(EdgePixel(shot, &window, window.MemberLabel(5)), orange);
    // Pair 0 is unlinked, so just one of its two labels is lit, whereas linked pair 1 has both
    // lit.
    EXPECT_EQ(EdgePixel(shot, &window, window.MemberLabel(0)), orange);
    EXPECT_EQ(EdgePixel(shot, &window, window.MemberLabel(4)), grey);
}
