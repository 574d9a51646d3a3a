#include "screens/effects/TempoNotes.h"

#include "platform/ui/NumberText.h"
#include "screens/effects/EfxValueSteps.h"

#include <cmath>

namespace qz::effects {

namespace {

// Milliseconds of one note at the tempo.
double NoteMs(int bpm, const TempoNote& note)
{
    double ms = 60000.0 / bpm;
    for (double factor : note.factors)
        ms *= factor;
    return ms;
}

// A cut-down value goes through its shortest text and back, as the dialogs show it.
double ThroughText(double value) { return ui::ParseTypedNumber(EfxValueText(value)).value_or(value); }

} // namespace

int DelayStepForTempo(int bpm, const TempoNote& note)
{
    return SearchDelay(ThroughText(std::floor(100 * NoteMs(bpm, note)) / 100));
}

int RateStepForTempo(int bpm, const TempoNote& note)
{
    return SearchRate(ThroughText(std::floor((1 / NoteMs(bpm, note)) * 1000000) / 1000));
}

} // namespace qz::effects
