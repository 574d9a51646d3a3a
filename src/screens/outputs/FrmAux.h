#pragma once
// The processing screen of the aux bus selected for editing (SelectedAux): its name,
// polarity, delay, compressor, feedback eliminator, parametric and graphic EQ, high- and
// low-pass filters, response graph, and its IN and OUT meters.

#include "screens/outputs/OutputBusScreen.h"

namespace qz::outputs {

class FrmAux : public OutputBusScreen {
    Q_OBJECT
public:
    explicit FrmAux(OutputHost& host, QWidget* parent = nullptr);

    // Hides the screen and fills it from the records as they are now.
    void Form_Load();

    // The aux index n of these operations is SelectedAux of the selected slot.
    void InitFrmAux();
    void LoadInPhase(uint32_t mask, int n);
    void LoadInDly(int n);
    void LoadInCmp(int n);
    void LoadInitCmp(int n);
    void LoadEqFilter(int n, int band);
    void Grafica_filtro_Out(int band);
    void graf_bp_out(int i);
    void PaintAuxMeters(const MeterValues& meters, int family);
};

} // namespace qz::outputs
