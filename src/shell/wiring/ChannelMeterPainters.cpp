/*
 * Registers two painters for a channel editor, each of which ignores ticks meant for the other
 * console family.
 */
#include "shell/wiring/ChannelMeterPainters.h"

#include "screens/channel/FrmInputPar.h"
#include "shell/MeterPoll.h"

namespace qz::channel {

void AddChannelMeterPainters(MeterPoll& poll, FrmInputPar& screen)
{
    // The family is read once and copied into both painters; the screen is captured by reference
    // and must outlive them.
    const int family = screen.Console().Family();
    poll.AddPainter(MeterPainterKind::InputPar, [&screen, family](const MeterValues& values, int selected, int) {
        if (selected == family)
            screen.PaintInputParMeters(values);
    });
    poll.AddPainter(MeterPainterKind::InputGainReduction,
                    [&screen, family](const MeterValues& values, int selected, int) {
                        // The bar needs its own check that the editor is shown, besides the family
                        // check.
                        if (selected == family && screen.Console().EditorShown())
                            screen.PaintEditorGainReduction(values);
                    });
}

} // namespace qz::channel
