// The output screens' fills and their meter ticks, on screens shown offscreen so that what
// changes is really repainted.
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "shell/AppContext.h"
#include "shell/wiring/AppOutputHost.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Two settings of every block the fills show, so that each fill changes every control.
template <typename Record>
void Setting(Record& r, int aux, int k)
{
    r.MainPhase = static_cast<uint8_t>(3 * k);
    r.MainDlyMsLo = static_cast<uint8_t>(10 + 40 * k);
    r.MainDlyFrac = static_cast<uint8_t>(3 + 9 * k);
    r.MainCmpThr = static_cast<uint8_t>(60 + 50 * k);
    // k = 0 gives 2 and k = 1 gives 2 + 5 + 128 = 135, so the top bit changes along with the low
    // bits.
    r.MainCmpRatio = static_cast<uint8_t>(2 + 5 * k + 128 * k);
    r.MainCmpKnee = static_cast<uint8_t>(20 + 30 * k);
    r.MainCmpRel = static_cast<uint8_t>(10 + 8 * k);
    r.MainCmpAtk = static_cast<uint8_t>(5 + 7 * k);
    r.MainFbkOff = static_cast<uint8_t>(k);
    r.MainFbkFreqDisp = static_cast<uint8_t>(2 + 6 * k);
    r.MainDlf = static_cast<uint8_t>(k);
    r.MainDlfLoBoost = static_cast<uint8_t>(30 + 40 * k);
    r.MainDlfHiBoost = static_cast<uint8_t>(80 - 40 * k);
    // The whole mask is overwritten: k = 1 leaves just the bit of this aux set (aux 5 gives 32), k
    // = 0 clears them all.
    r.AuxPhaseMask = static_cast<uint8_t>(k << aux);
    // The aux fields copy the main ones, so those must already be assigned above.
    r.AuxDlyMsLo[aux] = r.MainDlyMsLo;
    r.AuxDlyFrac[aux] = r.MainDlyFrac;
    r.AuxCmpThr[aux] = r.MainCmpThr;
    r.AuxCmpRatio[aux] = r.MainCmpRatio;
    r.AuxCmpKnee[aux] = r.MainCmpKnee;
    r.AuxCmpRel[aux] = r.MainCmpRel;
    r.AuxCmpAtk[aux] = r.MainCmpAtk;
    r.AuxFbkOffMask = static_cast<uint8_t>(k << aux);
    r.AuxFbkFreqDisp[aux] = r.MainFbkFreqDisp;
}

struct Screens {
    explicit Screens(int family)
    {
        ctx.Image.SelectedFamily = family == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        // UseSetting reads this index back, so the aux fields it changes belong to the selected
        // aux.
        ctx.Connect.SelectedAux[0] = static_cast<int16_t>(family == 1 ? 5 : 3);
        ctx.Shell.MasterShown[0] = true;
        master = std::make_unique<qz::outputs::FrmMaster>(ctx.Outputs);
        master->Form_Load();
        master->show();
        aux = std::make_unique<qz::outputs::FrmAux>(ctx.Outputs);
        aux->Form_Load();
        aux->show();
        // Handles the events of the first show here, before a benchmark starts its clock.
        QApplication::processEvents();
    }

    void UseSetting(int k)
    {
        const int n = ctx.Connect.SelectedAux[0];
        if (ctx.Image.SelectedFamily == qz::MixerFamily::Family28)
            Setting(ctx.Image.DeviceState28[0], n, k);
        else
            Setting(ctx.Image.DeviceState16[0], n, k);
    }

    // Declared first so that it is destroyed last: both screens were built on ctx.Outputs.
    qz::AppContext ctx;
    std::unique_ptr<qz::outputs::FrmMaster> master;
    std::unique_ptr<qz::outputs::FrmAux> aux;
};

// Alternates k between 0 and 1, so consecutive fills find different record values. The record
// writes and the event processing lie inside the timed region. Both screens exist and are shown in
// either variant, though just one is filled.
template <bool Main>
void BM_Fill(benchmark::State& state)
{
    Screens s(static_cast<int>(state.range(0)));
    int k = 0;
    for (auto _ : state) {
        s.UseSetting(k);
        k = 1 - k;
        if constexpr (Main)
            s.master->InitFrmMaster();
        else
            s.aux->InitFrmAux();
        QApplication::processEvents();
    }
}

void BM_InitFrmMaster(benchmark::State& state) { BM_Fill<true>(state); }
void BM_InitFrmAux(benchmark::State& state) { BM_Fill<false>(state); }
BENCHMARK(BM_InitFrmMaster)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InitFrmAux)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Raises six meters above a floor of -60 dB. Offset 6 moves the pairs from -12, -20 and -8 to -18,
// -14 and -14 dB and sets the clip flag of meter 148, so levels move both up and down between two
// scenes.
qz::MeterValues Scene(float offset)
{
    qz::MeterValues m;
    m.MeterDb.fill(-60.0f);
    for (int side = 0; side < 2; ++side) {
        m.MeterDb[static_cast<size_t>(148 + side)] = -12.0f - offset;
        m.MeterDb[static_cast<size_t>(128 + 2 * side)] = -20.0f + offset;
        m.MeterDb[static_cast<size_t>(596 + side)] = -8.0f - offset;
    }
    m.MeterClip[148] = offset > 0 ? 1 : 0;
    return m;
}

// One tick of FrmMaster's painters (page meters and gain-reduction bars) and the repaint it
// causes: the scene alternates between two values (changing) or stays the same (identical).
void BM_MasterMeterTick(benchmark::State& state)
{
    Screens s(1);
    // Argument 0 makes both scenes equal. The loop alternates between them in either case, so the
    // two runs differ in the meter values alone.
    const qz::MeterValues scenes[2] = {Scene(0.0f), Scene(state.range(0) == 1 ? 6.0f : 0.0f)};
    int k = 0;
    for (auto _ : state) {
        s.master->PaintMasterMeters(scenes[k], 1);
        s.master->PaintGainReduction(scenes[k], 1);
        QApplication::processEvents();
        k = 1 - k;
    }
}
BENCHMARK(BM_MasterMeterTick)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
