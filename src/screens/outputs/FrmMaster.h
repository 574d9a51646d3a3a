#pragma once
// The main bus's processing screen: polarity, delay, compressor, feedback eliminator, dynamic
// filter, parametric and graphic EQ, high- and low-pass filters, response graph, and the left
// and right IN and OUT meters.

#include "screens/outputs/OutputBusScreen.h"

namespace qz::outputs {

class FrmMaster : public OutputBusScreen {
    Q_OBJECT
public:
    explicit FrmMaster(OutputHost& host, QWidget* parent = nullptr);

    // Hides the screen and fills it from the records as they are now.
    void Form_Load();

    void InitFrmMaster();
    void LoadMainDLF();
    void LoadMainPhase();
    void LoadInDly();
    void LoadInCmp();
    void LoadInitCmp();
    void ShowReceivedDynFilter(int loBoost, int hiBoost);
    void LoadEqFilter(int band);
    void Grafica_filtro(int band);
    void graf_bp_Main(int i);
    void Grafica_InitfiltroGeq();
    void PaintMasterMeters(const MeterValues& meters, int family);
};

} // namespace qz::outputs
