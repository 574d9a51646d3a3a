// Both output screens of both families rendered offscreen, with meters and a gain reduction.
#include "FakeOutputHost.h"
#include "platform/ui/GainReductionBar.h"
#include "platform/ui/MeterColumn.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "support/Screenshot.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace qz::outputs;

namespace {

template <typename Record>
void FillScene(Record& r, int aux)
{
    r.MainPhase = 3;
    r.MainDlyMsLo = 12;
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
    r.AuxFbkOffMask = static_cast<uint8_t>(1 << aux);
}

qz::MeterValues Scene(int family, int aux)
{
    qz::MeterValues m;
    m.MeterDb.fill(-60.0f);
    for (int side = 0; side < 2; ++side) {
        m.MeterDb[static_cast<size_t>((family == 1 ? 148 : 78) + side)] = -12.0f - 6 * side;
        m.MeterDb[static_cast<size_t>((family == 1 ? 128 : 64) + 2 * side)] = -20.0f;
        m.MeterDb[static_cast<size_t>((family == 1 ? 596 : 268) + side)] = -8.0f;
    }
    m.MeterClip[family == 1 ? 148 : 78] = 1;
    m.MeterDb[static_cast<size_t>((family == 1 ? 168 : 92) + aux)] = -3.0f;
    m.MeterDb[static_cast<size_t>((family == 1 ? 150 : 80) + 2 * aux)] = -25.0f;
    m.MeterDb[static_cast<size_t>((family == 1 ? 590 : 264) + aux)] = -15.0f;
    return m;
}

// The gain-reduction bar is painted yellow where it lies on the rendered screen.
bool BarIsYellow(QWidget& screen, qz::ui::GainReductionBar* bar)
{
    const QImage image = screen.grab().toImage();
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
        if (family == 1)
            FillScene(host.image->DeviceState28[0], aux);
        else
            FillScene(host.image->DeviceState16[0], aux);
        host.masterShown[0] = true;
        host.auxShown[0] = true;
        const qz::MeterValues meters = Scene(family, aux);

        FrmMaster master(host);
        master.Form_Load();
        master.PaintMasterMeters(meters, family);
        master.PaintGainReduction(meters, family);
        FrmAux auxScreen(host);
        auxScreen.Form_Load();
        auxScreen.PaintAuxMeters(meters, family);
        auxScreen.PaintGainReduction(meters, family);
        EXPECT_TRUE(host.sent.empty());

        const QString suffix = family == 1 ? "28" : "16";
        ASSERT_TRUE(qz::test::SaveScreenshot(&master, qz::test::ScreenshotPath("outputs_master" + suffix), 1.0));
        ASSERT_TRUE(qz::test::SaveScreenshot(&auxScreen, qz::test::ScreenshotPath("outputs_aux" + suffix), 1.0));
        EXPECT_TRUE(BarIsYellow(master, master.LabelGainReduction(1)));
        EXPECT_TRUE(BarIsYellow(auxScreen, auxScreen.LabelGainReduction(0)));
    }
}
