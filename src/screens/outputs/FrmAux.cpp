/*
 * Binds the shared output-bus screen to the aux bus by giving the base the aux descriptor; its
 * methods forward to the base or the base's console.
 */
#include "screens/outputs/FrmAux.h"

namespace qz::outputs {

FrmAux::FrmAux(OutputHost& host, QWidget* parent) : OutputBusScreen(host, AuxBusDescriptor(), parent)
{
    setObjectName(QStringLiteral("FrmAux"));
}

void FrmAux::Form_Load() { LoadEvent(); }
void FrmAux::InitFrmAux() { Fill(); }
// Here and in the calls below, the console works first and Sync follows, so that Sync runs on the
// updated console.
void FrmAux::LoadInPhase(uint32_t mask, int n) { Console().LoadInPhase(mask, n); Sync(); }
void FrmAux::LoadInDly(int n) { Console().LoadInDly(n); Sync(); }
void FrmAux::LoadInCmp(int n) { Console().LoadInCmp(n); Sync(); }
void FrmAux::LoadInitCmp(int n) { Console().LoadInitCmp(n); Sync(); }
void FrmAux::LoadEqFilter(int n, int band) { Console().LoadEqFilter(n, band); Sync(); }
void FrmAux::Grafica_filtro_Out(int band) { Console().BandCurve(band); Sync(); }
void FrmAux::graf_bp_out(int i) { Console().FilterCurve(i); Sync(); }
void FrmAux::PaintAuxMeters(const MeterValues& meters, int family) { PaintPageMeters(meters, family); }

} // namespace qz::outputs
