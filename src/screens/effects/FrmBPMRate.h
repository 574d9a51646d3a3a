#pragma once
// "EFX3 Rate: BPM --> Hz": a rate of the modulation effect for a tempo and a note value,
// written into the modulation rate box (parameter 5) or the tremolo rate box (parameter 7),
// as the "BPM" label that opened it chose.

#include "screens/effects/TempoDialog.h"

namespace qz::effects {

class FrmBPMRate : public TempoDialog {
    Q_OBJECT
public:
    FrmBPMRate(FrmEditEfx& editor, EfxEditorState& state, QWidget* parent = nullptr,
               std::unique_ptr<ui::TickTimer> timer = {});

protected:
    int TargetIndex() const override;
    void ApplyInEditor(int index) override;
};

} // namespace qz::effects
