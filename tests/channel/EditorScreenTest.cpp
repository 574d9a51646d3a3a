// Both editors rendered offscreen on a mic channel set to MIC with +48V, linked, gate off and
// eliminator unit 1: the switches show their states in the picture.
#include "ChannelFixture.h"
#include "screens/channel/FrmInputPar.h"
#include "support/Screenshot.h"

#include <QImage>

#include <cstdlib>

using qz::channel::FrmInputPar;

namespace {

// Samples the rendered picture 3 pixels in from the control's left edge at half its height. The
// point is mapped to screen coordinates because the whole screen is grabbed, not the control
// alone.
QColor ColourInside(FrmInputPar& screen, const char* control)
{
    auto* widget = screen.findChild<QWidget*>(QString::fromLatin1(control));
    const QImage picture = screen.grab().toImage();
    const QPoint at = widget->mapTo(&screen, QPoint(3, widget->height() / 2));
    return picture.pixelColor(at);
}

} // namespace

TEST_F(ChannelTest, BothEditorsOnAMicChannel)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        host = FakeChannelHost();
        if (family == 1) {
            // Channel 3 is bit 3, 0x08, in the last byte because the high byte comes first.
            R28().InMicLineMask = {0, 0, 0, 0x08};
            R28().InPhantomMask = {0, 0x08};
            // The link mask has a bit per pair: 0x02 is pair 1, channels 2 and 3.
            R28().InLinkMask = {0, 0x02};
            // 0x82 is threshold 2 with the top bit set, which is the gate switched off.
            R28().InNGThr[3] = 0x82;
            // Eliminator units store the channel number counted from 1, with 0 for a free unit, so
            // 4 is channel 3 on unit 1.
            R28().FbkSrcChn = {4, 0};
            R28().InGainSens[3] = 40;
            host.image->InputNames28[3] = "Vocal";
        } else {
            R16().InMicLineMask = {0, 0x08};
            R16().InPhantomMask = 0x08;
            R16().InLinkMask = 0x02;
            R16().InNGThr[3] = 0x82;
            R16().FbkSrcChn = {4, 0};
            R16().InGainSens[3] = 40;
            host.image->InputNames16[3] = "Vocal";
        }
        host.image->SelectedFamily = family == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        FrmInputPar screen(host, family);
        screen.SetEqPage(&eq);
        host.selectedInput[0] = 3;
        screen.Form_Load();
        host.image->InputParShown[0] = true;
        screen.InitFrmInputPar();
        // Loading and painting the screen must not send a command, even with this many switches
        // set.
        EXPECT_TRUE(host.sent.empty());

        const QString name = family == 1 ? QStringLiteral("channel_editor_28") : QStringLiteral("channel_editor_16");
        ASSERT_TRUE(qz::test::SaveScreenshot(&screen, qz::test::ScreenshotPath(name), 2.0));
        const QColor orange(250, 160, 28);
        for (const char* lit : {"LabelCheckPhantom", "LabelLinkIn", "LabelCheckMicLineChn1", "LabelFeedback1"})
            EXPECT_EQ(ColourInside(screen, lit), orange) << lit;
        // Polarity was left clear, the source is MIC and not line, and unit 2 is free, so these
        // three must not be lit.
        for (const char* dark : {"LabelCheckInPhase", "LabelCheckMicLineChn0", "LabelFeedback2"})
            EXPECT_NE(ColourInside(screen, dark), orange) << dark;
        // The lit key is orange in its own shading, the unlit one grey.
        const QColor on = ColourInside(screen, "ImageCheckInCmp");
        // The compressor's ratio byte is zero and so has no off bit, while the gate's is set. The
        // shading rules out an exact match: the lit key is tested by colour ranges, the unlit one
        // by red and blue lying within 30 of each other.
        const QColor off = ColourInside(screen, "ImageCheckNGByp");
        EXPECT_TRUE(on.red() > 200 && on.green() > 120 && on.blue() < 100) << on.name().toStdString();
        EXPECT_LT(std::abs(off.red() - off.blue()), 30) << off.name().toStdString();
    }
}
