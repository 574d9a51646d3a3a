// Codes 25 and 44 (monitor routing and source), 31 and 32 (ducker), 33 (analyser) and 42
// (feedback eliminators).

#include "sync/ReceivedParameters.h"

#include "link/ScopedFlag.h"
#include "state/DeviceImage.h"
#include "state/ProcessingTexts.h"

namespace qz::sync {

namespace {

constexpr int kSetupRtaSamples = 204;
constexpr int kFeedbackUnits = 2;

} // namespace

void ReceivedParameters::RC_MonToAux(Payload payload)
{
    const auto t = Selected();
    if (!t)
        return;
    t->At(t->map.monToAux) = payload[6];
    host_.MonitorToAuxOptions(t->family);
}

void ReceivedParameters::RC_MonSource(Payload payload)
{
    const auto t = Selected();
    if (!t)
        return;
    t->At(t->map.monSrc) = payload[6];
    host_.MonitorSourceOptions(t->family);
}

// Payload[4] picks the part: 0 carries the five shared settings in bytes 7 to 11, 1 carries one
// channel's value, and other parts are ignored. The last argument of InitFrmDuckerExternal tells
// the form which part changed: 0, 1, or 2 from RC_DuckerPriority.
void ReceivedParameters::RC_Ducker(Payload payload)
{
    const auto t = Selected();
    if (!t)
        return;
    if (payload[4] == 0) {
        t->At(t->map.duckerAtk) = payload[7];
        t->At(t->map.duckerRel) = payload[8];
        t->At(t->map.duckerHold) = payload[9];
        t->At(t->map.duckerThr) = payload[10];
        t->At(t->map.duckerOn) = payload[11];
        host_.InitFrmDuckerExternal(t->family, 0);
    } else if (payload[4] == 1 && InRange(payload[5], t->map.channels)) {
        // The channel is an offset from duckerAtt, so the range test above keeps the write inside
        // that run: channel 3 lands on duckerAtt + 3.
        t->At(t->map.duckerAtt + payload[5]) = payload[6];
        host_.InitFrmDuckerExternal(t->family, 1);
    }
}

void ReceivedParameters::RC_DuckerPriority(Payload payload)
{
    const auto t = Selected();
    if (!t)
        return;
    // The mask arrives whole, so its bytes replace the record's in payload order instead of going
    // through UpdateMaskBit. With two mask bytes, payload[4] and payload[5] are taken.
    for (int i = 0; i < t->map.maskBytes; ++i)
        t->At(t->map.duckerPriorityMask + i) = payload[static_cast<std::size_t>(4 + i)];
    host_.InitFrmDuckerExternal(t->family, 2);
}

void ReceivedParameters::RC_RtaSetup(Payload payload)
{
    const auto t = Selected();
    if (!t || payload[4] != 0)
        return;
    // The state byte as the mixer reports it: a value other than 0 and 1 is kept as it came,
    // and the open window keeps what it shows (it takes only 0 and 1).
    host_.RtaOn() = payload[5];
    host_.RtaSource() = payload[6];
    t->setup[kSetupRtaSamples] = payload[7];
    // The index is packed back into byte 204, so it follows the byte even with the window closed.
    host_.Image().RtaSamplesIndex = payload[7];
    if (host_.RtaWindowOpen()) {
        host_.SetChannelMode(host_.RtaSource(), host_.RtaOn());
        host_.SetSamplesWlen(t->setup[kSetupRtaSamples]);
    }
}

// Payload[4] chooses the eliminator: 0 for the two input units, 1 for the main output, 2 for an
// aux output. The record is updated in each case, whereas the output pages are redrawn only when
// they show what changed.
void ReceivedParameters::RC_Feedback(Payload payload)
{
    const auto t = Selected();
    if (!t)
        return;
    const int unit = payload[5];
    const int off = payload[7];
    const int step = payload[8];
    switch (payload[4]) {
    case 0: {
        if (!InRange(unit, kFeedbackUnits))
            return;
        t->At(t->map.fbkSrcChn + unit) = payload[6];
        UpdateMaskBit(*t, t->map.ByteMask(t->map.fbkOffMask), unit, off);
        t->At(t->map.fbkFreqDisp + unit) = static_cast<uint8_t>(step);
        {
            // ControlsBeingSet is held just for these three calls, which put received values into
            // controls. The inner block ends it before the labels are refreshed.
            const ScopedFlag setting(host_.ControlsBeingSet());
            host_.PrintFbkBypass(t->family, unit);
            host_.FeedbackDisplacement(t->family, unit, step, FeedbackDisplacementText(step));
            host_.PrintSrcChnFbk(t->family, unit, payload[6]);
        }
        host_.RefreshFbkLabelExtenal(t->family);
        // The input page has its own feedback label, printed for whichever input is selected
        // there, since that input may be the source just changed.
        if (host_.Image().InputParShown[static_cast<std::size_t>(t->slot)])
            host_.PrintLabelFeedback(t->family, host_.SelectedInput(t->slot));
        break;
    }
    case 1:
        // The main output has a single eliminator, so the unit is not looked at and the off state
        // fills a whole byte instead of one mask bit.
        t->At(t->map.mainFbkOff) = static_cast<uint8_t>(off);
        t->At(t->map.mainFbkFreqDisp) = static_cast<uint8_t>(step);
        if (host_.MasterShown(t->slot)) {
            const ScopedFlag setting(host_.ControlsBeingSet());
            host_.OutputFeedback(OutputPage::Master, step);
        }
        break;
    case 2:
        if (!InRange(unit, t->map.aux))
            return;
        UpdateMaskBit(*t, t->map.ByteMask(t->map.auxFbkOffMask), unit, off);
        t->At(t->map.auxFbkFreqDisp + unit) = static_cast<uint8_t>(step);
        // The aux page shows one aux at a time. If aux 2 arrives while aux 0 is selected, only the
        // record changes; drawing it would put aux 2's step on aux 0's page.
        if (host_.AuxShown(t->slot) && host_.SelectedAux(t->slot) == unit) {
            const ScopedFlag setting(host_.ControlsBeingSet());
            host_.OutputFeedback(OutputPage::Aux, step);
        }
        break;
    default: break;
    }
}

} // namespace qz::sync
