/*
 * Makes the shared tempo dialog a rate dialog for either of two rate boxes. BpmRateTarget in the
 * editor state picks the box, so it must be set before the dialog asks for its target.
 */
#include "screens/effects/FrmBPMRate.h"

#include "screens/effects/EfxEditorState.h"
#include "screens/effects/EfxValueSteps.h"
#include "screens/effects/FrmEditEfx.h"

namespace qz::effects {

namespace {

// The note and tempo members are separate from those of the delay dialog, so neither dialog
// changes the other's choice.
const TempoDialogKind kRateKind{"EFX3 Rate: BPM --> Hz", "Note value", "Rate [Hz]", kRateNotes,
                                &EfxEditorState::BpmRateNoteIndex, &EfxEditorState::BpmRateValue, RateStepForTempo,
                                RateValue};

} // namespace

FrmBPMRate::FrmBPMRate(FrmEditEfx& editor, EfxEditorState& state, QWidget* parent, std::unique_ptr<ui::TickTimer> timer)
    : TempoDialog(kRateKind, editor, state, std::move(timer), parent)
{
}

// 0 the modulation rate (parameter 5), 1 the tremolo rate (parameter 7).
int FrmBPMRate::TargetIndex() const { return 2 * State().BpmRateTarget + kParModRate; }

void FrmBPMRate::ApplyInEditor(int index) { Editor().UpdateRateChanged(index); }

} // namespace qz::effects
