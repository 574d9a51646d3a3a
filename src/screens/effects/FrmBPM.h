#pragma once
// "EFX2 Delay-Time: BPM --> ms": the delay of the delay effect for a tempo and a note value,
// written into the effects editor's delay box (parameter 3) and applied there.

#include "screens/effects/TempoDialog.h"

namespace qz::effects {

class FrmBPM : public TempoDialog {
    Q_OBJECT
public:
    FrmBPM(FrmEditEfx& editor, EfxEditorState& state, QWidget* parent = nullptr,
           std::unique_ptr<ui::TickTimer> timer = {});

protected:
    int TargetIndex() const override;
    void ApplyInEditor(int index) override;
};

} // namespace qz::effects
