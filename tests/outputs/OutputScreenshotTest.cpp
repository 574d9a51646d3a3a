// Both output screens of both families rendered offscreen, with meters and a gain reduction.
#include "FakeOutputHost.h"
#include "platform/ui/GainReductionBar.h"
#include "platform/ui/MeterColumn.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "screens/outputs/ResponseGraphView.h"
#include "support/Screenshot.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace qz::outputs;

namespace {

// Renders both output screens once per mixer family from a fully set-up device record. FillScene
// writes the record and Scene builds matching meter values. The screens then load from a fake host
// and take the meter and gain-reduction painting on top. Each is saved as a picture and probed for
// the colours of its curve and its reduction bar. The record and view flags have to be in place
// before Form_Load, and the painting comes after it. Nothing on this path may send to a mixer,
// which the test checks through the host's sent list.
template <typename Record>
void FillScene(Record& r, int aux)
{
    // 3 is what the main polarity switch stores when it inverts; the screen reads bit 0.
    r.MainPhase = 3;
    r.MainDlyMsLo = 12;
    // Delay is whole milliseconds plus twentieths: 12 and 7 make 12.35 ms.
    r.MainDlyFrac = 7;
    r.MainCmpThr = 100;
    r.MainCmpRatio = 3;
    r.MainCmpKnee = 40;
    r.MainCmpRel = 8;
    r.MainCmpAtk = 10;
    r.MainFbkFreqDisp = 3;
    r.MainDlf = 1;
    r.MainDlfLoBoost = 40;
    r.MainDlfHiBoost = 60;
    r.AuxDlyMsLo[aux] = 30;
    r.AuxCmpThr[aux] = 120;
    r.AuxCmpRatio[aux] = 0x85; // compressor off
    r.AuxCmpRel[aux] = 20;
    r.AuxCmpAtk[aux] = 5;
    // One bit per aux, so aux 2 gives 0x04 and aux 5 gives 0x20.
    r.AuxFbkOffMask = static_cast<uint8_t>(1 << aux);

    // Equaliser: a few bands, both filters, a graphic EQ with a bump and a dip.
    const uint8_t gains[8] = {30, 18, 24 | 0x80, 36, 24, 24, 24, 16};
    const int hz[8] = {100, 400, 1000, 2500, 5000, 8000, 12000, 16000};
    for (size_t b = 0; b < 8; ++b) {
        r.MainEqType[b] = b == 0 ? 2 : b == 7 ? 1 : 0;
        // Band gains count half decibels up from -12 dB: 24 is flat, 30 is +3 dB, 16 is -4 dB. The
        // third band also carries bit 7.
        r.MainEqGain[b] = gains[b];
        // Frequencies are split into two bytes: 2500 Hz is 0x09C4, stored as 0x09 and 0xC4.
        r.MainEqFreqHi[b] = static_cast<uint8_t>(hz[b] >> 8);
        r.MainEqFreqLo[b] = static_cast<uint8_t>(hz[b] & 0xFF);
        r.MainEqQ[b] = 10;
    }
    r.MainEqByp = 0;
    r.MainHPType = 2;
    r.MainHPFreqLo = 60;
    r.MainLPType = 5;
    r.MainLPFreqHi = 18000 >> 8;
    r.MainLPFreqLo = 18000 & 0xFF;
    r.MainGeqByp = 0;
    // The flat fill has to come first, or it would wipe out the bump and the dip.
    r.MainGeq.fill(24);
    r.MainGeq[20] = 40;
    r.MainGeq[8] = 12;
    for (size_t b = 0; b < 3; ++b) {
        r.AuxEqType(aux, b) = static_cast<uint8_t>(b);
        r.AuxEqGain(aux, b) = static_cast<uint8_t>(b == 0 ? 34 : b == 1 ? 14 : 30);
        const int auxHz = b == 0 ? 300 : b == 1 ? 3000 : 250;
        r.AuxEqFreqHi(aux, b) = static_cast<uint8_t>(auxHz >> 8);
        r.AuxEqFreqLo(aux, b) = static_cast<uint8_t>(auxHz & 0xFF);
        r.AuxEqQ(aux, b) = 15;
    }
    r.AuxEqBypMask = 0;
    r.AuxHPType[aux] = 4;
    r.AuxHPFreqLo[aux] = 120;
    r.AuxLPType[aux] = 0;
    r.AuxLPFreqHi[aux] = 20000 >> 8;
    r.AuxLPFreqLo[aux] = 20000 & 0xFF;
    r.AuxGeqBypMask = 0;
    for (int b = 0; b < 31; ++b)
        r.AuxGeq(aux, b) = static_cast<uint8_t>(b == 5 ? 36 : 24);
}

// The curve passes through the graph in the bus's colour.
bool GraphShowsCurve(QWidget* graph, const QColor& colour)
{
    // The comparison is exact, so a blended edge pixel does not count; one pixel of the pure
    // colour is enough.
    const QImage image = graph->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

qz::MeterValues Scene(int family, int aux)
{
    qz::MeterValues m;
    // Start from a low level everywhere, so the entries set below are the ones that stand out.
    m.MeterDb.fill(-60.0f);
    for (int side = 0; side < 2; ++side) {
        // The two sides differ, -12 and -18 dB, so a swapped pair would be visible in the picture.
        m.MeterDb[static_cast<size_t>((family == 1 ? 148 : 78) + side)] = -12.0f - 6 * side;
        m.MeterDb[static_cast<size_t>((family == 1 ? 128 : 64) + 2 * side)] = -20.0f;
        m.MeterDb[static_cast<size_t>((family == 1 ? 596 : 268) + side)] = -8.0f;
    }
    m.MeterClip[family == 1 ? 148 : 78] = 1;
    m.MeterDb[static_cast<size_t>((family == 1 ? 168 : 92) + aux)] = -3.0f;
    // Two entries per aux here: aux 2 of family 0 lands on 84, aux 5 of family 1 on 160.
    m.MeterDb[static_cast<size_t>((family == 1 ? 150 : 80) + 2 * aux)] = -25.0f;
    m.MeterDb[static_cast<size_t>((family == 1 ? 590 : 264) + aux)] = -15.0f;
    return m;
}

// The gain-reduction bar is painted yellow where it lies on the rendered screen.
bool BarIsYellow(QWidget& screen, qz::ui::GainReductionBar* bar)
{
    const QImage image = screen.grab().toImage();
    // The grab covers the whole screen, so the bar's centre is translated from its own coordinates
    // to the screen's.
    const QPoint inside = bar->mapTo(&screen, QPoint(bar->width() / 2, bar->height() / 2));
    return image.pixelColor(inside) == QColor(255, 255, 0);
}

} // namespace

TEST(OutputScreens, Screenshots)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        FakeOutputHost host;
        host.image->SelectedFamily = family == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        const int aux = family == 1 ? 5 : 2;
        host.selectedAux[0] = aux;
        host.image->AuxNames16[2] = "Monitor 3";
        host.image->AuxNames28[5] = "IEM 6";
        // The families keep their records in different types, hence the template.
        if (family == 1)
            FillScene(host.image->DeviceState28[0], aux);
        else
            FillScene(host.image->DeviceState16[0], aux);
        host.masterShown[0] = true;
        host.auxShown[0] = true;
        const qz::MeterValues meters = Scene(family, aux);

        host.eqShared.Curves->MainGeqView = 1;
        host.eqShared.Curves->AuxGeqView = 1;
        FrmMaster master(host);
        master.Form_Load();
        master.PaintMasterMeters(meters, family);
        master.PaintGainReduction(meters, family);
        FrmAux auxScreen(host);
        auxScreen.Form_Load();
        auxScreen.PaintAuxMeters(meters, family);
        auxScreen.PaintGainReduction(meters, family);
        // Loading and painting only display the record; a frame here would mean that showing a
        // screen edits the mixer.
        EXPECT_TRUE(host.sent.empty());

        const QString suffix = family == 1 ? "28" : "16";
        // Saved before the pixel checks, so a failed colour check still leaves a picture to look
        // at.
        ASSERT_TRUE(qz::test::SaveScreenshot(&master, qz::test::ScreenshotPath("outputs_master" + suffix), 1.0));
        ASSERT_TRUE(qz::test::SaveScreenshot(&auxScreen, qz::test::ScreenshotPath("outputs_aux" + suffix), 1.0));
        EXPECT_TRUE(BarIsYellow(master, master.LabelGainReduction(1)));
        EXPECT_TRUE(BarIsYellow(auxScreen, auxScreen.LabelGainReduction(0)));
        EXPECT_TRUE(GraphShowsCurve(master.Picture1(), QColor(255, 0, 0)));
        EXPECT_TRUE(GraphShowsCurve(auxScreen.Picture1(), QColor(255, 255, 0)));
    }
}
