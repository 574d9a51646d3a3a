#pragma once
// The main bus's processing screen: polarity, delay, compressor, feedback eliminator, dynamic
// filter, and the left and right IN and OUT meters.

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
    void PaintMasterMeters(const MeterValues& meters, int family);
};

} // namespace qz::outputs
