/*
 * Ties the shared bus screen to the main bus. The load and curve operations run in the console and
 * then call Sync, which shows the resulting look on the controls; InitFrmMaster and Form_Load go
 * through Fill, which syncs at its end.
 */
#include "screens/outputs/FrmMaster.h"

namespace qz::outputs {

FrmMaster::FrmMaster(OutputHost& host, QWidget* parent) : OutputBusScreen(host, MainBusDescriptor(), parent)
{
    setObjectName(QStringLiteral("FrmMaster"));
}

void FrmMaster::Form_Load() { LoadEvent(); }
void FrmMaster::InitFrmMaster() { Fill(); }
void FrmMaster::LoadMainDLF() { Console().LoadMainDLF(); Sync(); }
void FrmMaster::LoadMainPhase() { Console().LoadMainPhase(); Sync(); }
// There is a single main bus, so the console's bus index is 0 here and in the compressor and EQ
// loads below.
void FrmMaster::LoadInDly() { Console().LoadInDly(0); Sync(); }
void FrmMaster::LoadInCmp() { Console().LoadInCmp(0); Sync(); }
void FrmMaster::LoadInitCmp() { Console().LoadInitCmp(0); Sync(); }
void FrmMaster::ShowReceivedDynFilter(int loBoost, int hiBoost) { Console().ShowReceivedDynFilter(loBoost, hiBoost); Sync(); }
void FrmMaster::LoadEqFilter(int band) { Console().LoadEqFilter(0, band); Sync(); }
void FrmMaster::Grafica_filtro(int band) { Console().BandCurve(band); Sync(); }
void FrmMaster::graf_bp_Main(int i) { Console().FilterCurve(i); Sync(); }
void FrmMaster::Grafica_InitfiltroGeq() { Console().CalcGeqCurves(); Sync(); }
void FrmMaster::PaintMasterMeters(const MeterValues& meters, int family) { PaintPageMeters(meters, family); }

} // namespace qz::outputs
