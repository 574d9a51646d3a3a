/*
 * Makes the shared tempo dialog a delay dialog through a descriptor of texts, state members and
 * conversion functions, and two overrides naming the target parameter and applying the result.
 */
#include "screens/effects/FrmBPM.h"

#include "screens/effects/EfxEditorState.h"
#include "screens/effects/EfxValueSteps.h"
#include "screens/effects/FrmEditEfx.h"

namespace qz::effects {

namespace {

const TempoDialogKind kDelayKind{"EFX2 Delay-Time: BPM --> ms", "Note value of Delay", "Delay [ms]", kDelayNotes,
                                 &EfxEditorState::BpmNoteIndex, &EfxEditorState::BpmValue, DelayStepForTempo,
                                 TwentiethsValue};

} // namespace

FrmBPM::FrmBPM(FrmEditEfx& editor, EfxEditorState& state, QWidget* parent, std::unique_ptr<ui::TickTimer> timer)
    : TempoDialog(kDelayKind, editor, state, std::move(timer), parent)
{
}

int FrmBPM::TargetIndex() const { return kParDelay; }

// The editor reads its field texts before it acts, so the delay box must be filled first.
void FrmBPM::ApplyInEditor(int index) { Editor().UpdateDelayChanged(index); }

} // namespace qz::effects
