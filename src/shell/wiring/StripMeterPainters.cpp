/*
 * Connects a strip screen's meters, gate LEDs and gain-reduction bars to the poll, with the same
 * family check in front of each.
 */
#include "shell/wiring/StripMeterPainters.h"

#include "screens/strips/InputStripScreen.h"
#include "shell/MeterPoll.h"

namespace qz::strips {

void AddStripMeterPainters(MeterPoll& poll, InputStripScreen& screen)
{
    // Copied into the painters, so the screen's family must already be settled when this is
    // called.
    const int family = screen.Console().Family();
    poll.AddPainter(MeterPainterKind::InputStrip, [&screen, family](const MeterValues& values, int selected, int view) {
        if (selected == family)
            screen.PaintInputStripMeters(values, view);
    });
    poll.AddPainter(MeterPainterKind::GateLeds, [&screen, family](const MeterValues& values, int selected, int) {
        if (selected == family)
            screen.PaintGateLeds(values);
    });
    // The channel editor uses this kind too. The view is passed here, as for the strip meters, but
    // the gate LEDs do without it.
    poll.AddPainter(MeterPainterKind::InputGainReduction,
                    [&screen, family](const MeterValues& values, int selected, int view) {
                        if (selected == family)
                            screen.PaintInputGainReduction(values, view);
                    });
}

} // namespace qz::strips
