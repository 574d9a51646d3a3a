// Codes 14 (input high-pass), 18 (source), 19 (dynamic filter), 20 (phantom power) and 21
// (stereo links of input and effect pairs).

#include "sync/ReceivedParameters.h"

#include "link/ScopedFlag.h"
#include "state/DeviceImage.h"
#include "state/LinkedChannelCopy.h"
#include "sync/SyncTexts.h"

#include <vector>

namespace qz::sync {

namespace {

// Offset into the setup record, not the device record, of the byte that selects between
// model-dependent captions.
constexpr int kSetupModelCode = 207;
constexpr int kEffectPairs = 4;

// The strip caption of a channel's source, or nothing where the caption stays as it is.
const char* MicLineCaption(int family, int model, int ch, bool sourceBit)
{
    // In family 0 the source bit matters for channels 0 to 7 and for 14 and 15; channels 8 to 13
    // have a caption that does not depend on it.
    if (family == 0) {
        if (ch < 8)
            return sourceBit ? "MIC" : "LINE";
        if (ch < 12)
            return "LINE";
        // A model other than 0 or 1 yields no caption, so channels 12 and 13 of such a model keep
        // the one they have.
        const char* second = model == 0 ? "LINE" : model == 1 ? "DANTE" : nullptr;
        if (ch < 14)
            return second;
        // On model 1, channel 14 reads USB L with the bit set and DANTE with it clear. On model 2
        // a clear bit gives plain USB.
        if (sourceBit)
            return ch == 14 ? "USB L" : "USB R";
        return model == 2 ? "USB" : second;
    }
    // For the other family the source bit matters for channels 0 to 15 alone; above them the
    // caption follows from the channel and, for 24 to 27, the model.
    if (ch < 16)
        return sourceBit ? "MIC" : "LINE";
    if (ch < 24)
        return "LINE";
    if (ch < 28)
        return model == 16 ? "LINE" : model == 17 ? "DANTE" : nullptr;
    if (ch < 30)
        return ch == 28 ? "USB L" : "USB R";
    return nullptr;
}

} // namespace

void ReceivedParameters::RC_InHighPass(Payload payload)
{
    const auto t = Selected();
    const int ch = payload[5];
    if (!t || payload.size() < 9 || !InRange(ch, t->map.channels))
        return;
    // Switch and frequency are stored together, so a filter that is switched off still keeps its
    // frequency in the record.
    UpdateMaskBit(*t, t->map.ChannelMask(t->map.inHPMask), ch, payload[6]);
    t->At(t->map.inHPFreqHi + ch) = payload[7];
    t->At(t->map.inHPFreqLo + ch) = payload[8];
    if (EditorShows(*t, ch)) {
        host_.EditorHighPassText(t->family, FrequencyText(payload[7], payload[8]));
        host_.LoadInHPExternal(t->family, ch);
        host_.graf_hp_Inp(t->family);
    }
    // Stands outside the editor test because the overview cell must follow even when another
    // channel is being edited.
    OverviewOnOff(*t, OverviewCell::HighPass, ch, payload[6] == 1);
}

void ReceivedParameters::RC_MicLine(Payload payload)
{
    const auto t = Selected();
    const int ch = payload[5];
    if (!t || !InRange(ch, t->map.channels))
        return;
    // Reduced to 0 or 1, since the same value goes to the mask and to the caption; anything but 1
    // counts as 0.
    const int value = payload[6] == 1 ? 1 : 0;
    // Holds the named channel and, in family 0, its partner, found as 29 - ch: 14 gives 15 and 15
    // gives 14.
    std::vector<int> changed{ch};
    // The 16-channel mixer switches channels 14 and 15 together between the network and USB
    // pair, but the command names one of them: the partner follows.
    if (t->family == 0 && (ch == 14 || ch == 15))
        changed.push_back(29 - ch);
    const MaskRef micLine = t->map.ChannelMask(t->map.inMicLineMask);
    // All bits are written before the first repaint. After the loop this holds the mask with both
    // channels changed, so neither repaint sees a half-switched pair.
    uint32_t mask = 0;
    for (int c : changed)
        mask = UpdateMaskBit(*t, micLine, c, value);
    for (int c : changed) {
        if (EditorShows(*t, c)) {
            host_.LoadMicLine(t->family, mask, c);
            host_.LoadInGainsSens(t->family, c);
        } else {
            // The stored gain code is passed back unchanged: the call is made to redraw the gain
            // cell, whose text is computed from the record after the source change.
            PrintMicLineLabel(value, c);
            UpdateGainSensInfo(c, t->At(t->map.inGainSens + c));
        }
    }
}

void ReceivedParameters::PrintMicLineLabel(int source, int ch)
{
    const auto t = Selected();
    // Checked against the strips rather than the channels, because a channel without a strip has
    // no caption to set.
    if (!t || !InRange(ch, t->map.strips))
        return;
    // A null caption means the strip keeps its present text.
    if (const char* caption = MicLineCaption(t->family, t->setup[kSetupModelCode], ch, source != 0))
        host_.StripSourceCaption(t->family, ch, caption);
}

void ReceivedParameters::RC_MainDLF(Payload payload)
{
    const auto t = Selected();
    if (!t || payload.size() < 9)
        return;
    // The three bytes are stored together, but the controls below are given just the two boosts.
    t->At(t->map.mainDlf) = payload[6];
    t->At(t->map.mainDlfLoBoost) = payload[7];
    t->At(t->map.mainDlfHiBoost) = payload[8];
    if (host_.MasterShown(t->slot)) {
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.MainDynFilter(payload[7], payload[8]);
    }
}

void ReceivedParameters::RC_Phantom(Payload payload)
{
    const auto t = Selected();
    const int ch = payload[5];
    // Phantom power has its own channel count, separate from the one the other input switches are
    // checked against.
    if (!t || !InRange(ch, t->map.phantomChannels))
        return;
    const bool on = payload[6] == 1;
    UpdateMaskBit(*t, t->map.PhantomMask(), ch, payload[6]);
    if (EditorShows(*t, ch))
        host_.EditorPhantomSwitch(t->family, on);
    // The strip mark is painted whether or not the editor shows the channel.
    host_.StripPhantomMark(t->family, ch, on);
}

void ReceivedParameters::RC_StereoLink(Payload payload)
{
    const auto t = Selected();
    if (!t)
        return;
    // Family 0 treats every frame as an input pair and ignores payload[4]; in the other family 0
    // means an input pair and 1 an effect pair.
    const int kind = t->family == 0 ? 0 : payload[4];
    const int pair = payload[5];
    const bool linked = payload[6] == 1;
    if (kind == 0 && InRange(pair, t->map.pairs)) {
        UpdateMaskBit(*t, t->map.LinkMask(), pair, payload[6]);
        host_.SetPairLinked(t->family, t->slot, pair, linked ? 1 : 0);
        // Pair 3 covers channels 6 and 7, and the editor may show either of them.
        if (EditorShows(*t, 2 * pair) || EditorShows(*t, 2 * pair + 1)) {
            host_.LabelLinkInExtenal(t->family, pair, linked ? 1 : 0);
        } else if (linked) {
            // The copy comes before the refresh, which reads the second channel's new values from
            // the record. Unlinking copies nothing, so both channels keep the values they had.
            CopyLinkedChannel(pair);
            RefreshLinkedInfo(pair);
            host_.InitStatusInfo(t->family);
            host_.InitFrmInputMix(t->family);
            host_.InitFrmEditFeeback(t->family);
            host_.InitFrmDucker(t->family);
        }
        host_.StripLinkMarks(t->family, pair, linked);
    } else if (kind == 1 && InRange(pair, kEffectPairs)) {
        UpdateMaskBit(*t, t->map.ByteMask(t->map.efxLinkMask), pair, payload[6]);
        if (host_.EditEfxShown(t->slot)) {
            const ScopedFlag efxSilent(host_.EfxSendingSuppressed());
            host_.SetEfxLink(pair);
        } else {
            // The linking client copied the first member to the second in the mixer.
            if (linked)
                host_.CopyEfxPair(pair);
            // Takes the link state from the record, which is why the mask is updated before this
            // branch.
            SetEfxLinkExternal(pair);
        }
        host_.ReturnTypeCaptions(t->family);
    }
}

void ReceivedParameters::CopyLinkedChannel(int pair)
{
    const auto t = Selected();
    if (!t || !InRange(pair, t->map.pairs))
        return;
    DeviceImage& image = host_.Image();
    const auto slot = static_cast<std::size_t>(t->slot);
    // The qz:: prefix is needed: inside the class the plain name would find this member function
    // instead of the free one. The two families keep their records in separate arrays, hence the
    // two calls.
    if (t->family == 0)
        qz::CopyLinkedChannel(image.DeviceState16[slot], pair);
    else
        qz::CopyLinkedChannel(image.DeviceState28[slot], pair);
    const int right = 2 * pair + 1;
    // The mask is read again after the copy, so the strip shows the second channel's state as it
    // now stands.
    if (right < t->map.strips)
        host_.StripLoadInpSoloPafl(t->family, ReadMask(t->record, t->map.ChannelMask(t->map.inSoloPaflMask)), right);
}

void ReceivedParameters::RefreshLinkedInfo(int pair)
{
    const auto t = Selected();
    if (!t || !InRange(pair, t->map.pairs))
        return;
    // Just the second channel is refreshed; for pair 3 that is channel 7.
    const int r = 2 * pair + 1;
    auto bit = [&](int maskOffset) { return MaskBit(ReadMask(t->record, t->map.ChannelMask(maskOffset)), r); };
    PrintMicLineLabel(bit(t->map.inMicLineMask) ? 1 : 0, r);
    UpdateGainSensInfo(r, t->At(t->map.inGainSens + r));
    PaintDelayIn(*t, r);
    // The top bit of the threshold byte marks the gate as off: 0x85 shows it off, 0x05 on. The
    // compressor's ratio byte works the same way.
    OverviewOnOff(*t, OverviewCell::Gate, r, (t->At(t->map.inNGThr + r) & 0x80) == 0);
    OverviewOnOff(*t, OverviewCell::Compressor, r, (t->At(t->map.inCmpRatio + r) & 0x80) == 0);
    // This mask records bypass, so its bit is inverted for an on/off cell, whereas the high-pass
    // mask below records on.
    OverviewOnOff(*t, OverviewCell::Peq, r, !bit(t->map.inEqBypMask));
    OverviewOnOff(*t, OverviewCell::HighPass, r, bit(t->map.inHPMask));
}

void ReceivedParameters::SetEfxLinkExternal(int pair)
{
    const auto t = Selected();
    if (!t || t->family != 1 || !InRange(pair, kEffectPairs))
        return;
    std::array<bool, 8>& shown = host_.EfxMemberShown();
    const auto first = static_cast<std::size_t>(pair);
    // The shift binds tighter than the mask: with 0b0100 and pair 2 the result is 1.
    const bool linked = (t->At(t->map.efxLinkMask) >> pair & 1) != 0;
    shown[first] = true;
    // First members occupy entries 0 to 3 and second members 4 to 7. A linked pair shows its first
    // member alone in this array's terms: linked is stored in the second entry.
    shown[first + 4] = linked;
    constexpr int kFirstMemberView = 7;
    constexpr int kSecondMemberView = 11;
    // Once linked, a view of the second member moves to that of the first: pair 2 goes from view
    // 13 to view 9. This must precede the LoadButtonBus call, which reads the selection again.
    if (linked && host_.SelectedBus(t->slot) == kSecondMemberView + pair) {
        host_.SetSelectedBus(t->slot, kFirstMemberView + pair);
        host_.InitFrmFaderSelect(t->family);
    }
    host_.LoadButtonBus(t->family, host_.SelectedBus(t->slot));
}

} // namespace qz::sync
