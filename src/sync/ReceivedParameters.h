#pragma once
// Parameter changes another client made on the selected mixer: one handler per forwarded
// command code, and beneath them the leaves, each of which writes the selected slot's record
// first and then repaints the elements that show the value. The memory refresh calls the same
// leaves with values taken from a block it read, so every leaf is public and takes plain
// integers (index, value, second index) or a 13-byte payload laid out like a received frame.
//
// A leaf does nothing when the family is neither 0 nor 1, or when an index lies outside the
// record field it addresses; nothing here sends anything.

#include "link/ReceivedHandlers.h"
#include "sync/SyncHost.h"
#include "sync/SyncRecordMap.h"

#include <cstdint>
#include <optional>
#include <span>

namespace qz::sync {

class ReceivedParameters {
public:
    explicit ReceivedParameters(SyncHost& host) : host_(host) {}

    // Installs a handler for every code of the table but 17 (the memory sync's).
    void RegisterHandlers(ReceivedHandlers& handlers);

    // ---------------------------------------------------------------- code handlers
    void RC_Levels(Payload payload);
    void RC_Switches(Payload payload);
    void RC_Listen(Payload payload);
    void RC_Phase(Payload payload);
    void RC_Delay(Payload payload);
    void RC_NoiseGate(Payload payload);
    void RC_Compressor(Payload payload);
    void RC_EqOnOff(Payload payload);
    void RC_EqFlat(Payload payload);
    void RC_EqBand(Payload payload);
    void RC_GeqBypass(Payload payload);
    void RC_GeqFlat(Payload payload);
    void RC_GeqBand(Payload payload);
    void RC_InHighPass(Payload payload);
    void RC_MicLine(Payload payload);
    void RC_MainDLF(Payload payload);
    void RC_Phantom(Payload payload);
    void RC_StereoLink(Payload payload);
    void RC_ReloadAll(Payload payload);
    void RC_MonToAux(Payload payload);
    void RC_Ducker(Payload payload);
    void RC_DuckerPriority(Payload payload);
    void RC_RtaSetup(Payload payload);
    void RC_EqMorph(Payload payload);
    void RC_HpLp(Payload payload);
    void RC_EfxModType(Payload payload);
    void RC_EfxReverb(Payload payload);
    void RC_EfxDelay(Payload payload);
    void RC_EfxModulation(Payload payload);
    void RC_EfxRoom(Payload payload);
    void RC_Feedback(Payload payload);
    void RC_MonSource(Payload payload);
    void RC_PresetRecalled(Payload payload);
    void RC_PresetStored(Payload payload);

    // ---------------------------------------------------------------- levels (code 1)
    void RC_LevelInGainSens(int ch, int value);
    void RC_LevelInFader(int ch, int value);
    void RC_LevelInPan(int ch, int value);
    void RC_LevelInEfxSend(int ch, int value, int fx);
    void RC_LevelInAuxSend(int ch, int value, int aux);
    void RC_LevelEfxMaster(int fx, int value);
    void RC_LevelEfxReturn(int fx, int value);
    void RC_LevelEfxReturnPan(int fx, int value);
    void RC_LevelEfxReturnAux(int fx, int value, int aux);
    void RC_LevelMainMaster(int value);
    void RC_LevelMainOut(int side, int value);
    void RC_LevelAuxMaster(int aux, int value);
    void RC_LevelAuxOutput(int aux, int value);
    void RC_LevelMonitor(int fader, int value);
    void RC_LevelDca(int dca, int value);

    // ---------------------------------------------------------------- switches (code 2)
    void RC_SwitchInMute(int ch, int value);
    void RC_SwitchInSolo(int ch, int value);
    void RC_SwitchEfxMasterMute(int fx, int value);
    void RC_SwitchEfxReturnMute(int fx, int value);
    void RC_SwitchEfxReturnAuxMute(int fx, int value, int aux);
    void RC_SwitchEfxSolo(int fx, int value);
    void RC_SwitchMainMasterMute(int index, int value);
    void RC_SwitchMainOutMute(int index, int value);
    void RC_SwitchAuxMasterMute(int aux, int value);
    void RC_SwitchAuxOutputMute(int aux, int value);
    void RC_SwitchMonitorMute(int value);
    void RC_SwitchDcaMute(int dca, int value);
    void RC_SwitchDcaAssign(int ch, int value, int dca);
    void RC_SwitchDcaSolo(int dca, int value);
    void RC_SwitchInMutePst(int ch, int value);

    // ---------------------------------------------------------------- listen pick-offs (code 3)
    void RC_ListenEfxPafl(int ch, int value, int fx);
    void RC_ListenAuxPafl(int ch, int value, int aux);
    void RC_ListenInSoloPafl(int ch, int value);

    // ---------------------------------------------------------------- polarity, delay (4, 5)
    void RC_PhaseIn(int ch, int value);
    void RC_PhaseMain(int value);
    void RC_PhaseAux(int aux, int value);
    void RC_DelayIn(int ch, int hi, int lo, int frac);
    void RC_DelayMain(int hi, int lo, int frac);
    void RC_DelayAux(int aux, int hi, int lo, int frac);

    // ---------------------------------------------------------------- gate, compressor (6, 7)
    // Shows one channel's gate; writes nothing.
    void PrintNoiseGate(int off, int threshold, int attack, int release, int hold, int ch);
    void RC_CompressorIn(Payload payload);
    void RC_CompressorMain(Payload payload);
    void RC_CompressorAux(Payload payload);

    // ---------------------------------------------------------------- EQ switch and flat (8, 9)
    void RC_EqOnOffIn(int ch, int value);
    void RC_EqOnOffMain(int value);
    void RC_EqOnOffAux(int aux, int value);
    void RC_EqOnOffEfx(int fx, int value);
    void RC_EqFlatIn(int ch);
    void RC_EqFlatMain();
    void RC_EqFlatAux(int aux);
    void RC_EqFlatInMorph(int ch);

    // ---------------------------------------------------------------- EQ bands (10)
    void RC_EqBandIn(Payload payload);
    void RC_EqBandMain(Payload payload);
    void RC_EqBandAux(Payload payload);
    void RC_EqBandInMorph(Payload payload);
    void RC_EqBandEfx(Payload payload);

    // ---------------------------------------------------------------- graphic EQ (11-13)
    void RC_GeqBypassMain(int value);
    void RC_GeqBypassAux(int aux, int value);
    void RC_GeqFlatMain();
    void RC_GeqFlatAux(int aux);
    void RC_GeqBandMain(Payload payload);
    void RC_GeqBandAux(Payload payload);

    // ---------------------------------------------------------------- input source, gain cell
    void PrintMicLineLabel(int source, int ch);
    void UpdateGainSensInfo(int ch, int code);

    // ---------------------------------------------------------------- links (21)
    void CopyLinkedChannel(int pair);
    void RefreshLinkedInfo(int pair);
    void SetEfxLinkExternal(int pair);

private:
    // The selected slot's record of the selected family.
    struct Target {
        const SyncRecordMap& map;
        std::span<uint8_t> record;
        std::span<uint8_t> setup;
        int family;
        int slot;

        uint8_t& At(int offset) const { return record[static_cast<std::size_t>(offset)]; }
    };
    static bool InRange(int index, int count) { return index >= 0 && index < count; }
    // Nothing for a family other than 0 and 1.
    std::optional<Target> Selected() const;

    // Shared rule of every switch mask: bit `bit` set when value is 1, cleared otherwise, every
    // other bit kept; the new mask is returned for the repaint.
    static uint32_t UpdateMaskBit(const Target& t, const MaskRef& mask, int bit, int value);
    bool EditorShows(const Target& t, int ch) const;
    void OverviewOnOff(const Target& t, OverviewCell cell, int ch, bool on);
    void GainCell(const Target& t, int ch);
    void PaintDelayIn(const Target& t, int ch);
    bool MorphOn(const Target& t, int ch) const;
    void InputBandControls(const Target& t, int ch, int band, int gainCode);
    // Type, frequency high and low byte of one filter, as record offsets.
    struct FilterFields {
        int type, freqHi, freqLo;
    };
    static void WriteFilter(const Target& t, const FilterFields& f, Payload payload);
    static FilterFields EfxFilter(const Target& t, int pair, int member, bool highPass);
    void RedrawOutputFilter(const Target& t, OutputPage page, EqEditor editor, bool editorOpen,
                            const FilterFields& f, int selector);
    void RedrawEfxFilters(const Target& t, int pair, int selector, Payload payload);
    void GeqFlatShown(OutputPage page, EqEditor editor, bool editorOpen);
    void GeqBandShown(OutputPage page, EqEditor editor, bool editorOpen, int band, int code);
    int ShownMember(const Target& t, int pair) const;
    // Pair member a family-1 effect frame names (0 or 1); always 0 in family 0.
    static std::optional<int> EfxMember(const Target& t, int memberByte);
    void EfxBoxShown(int box, int value);
    void FullReRead(int code);

    SyncHost& host_;
};

} // namespace qz::sync
