// Section 13 (the effect engines, the second monitor fader and the monitor link) and the FX1
// low-pass of section 15. Every effect group is replayed, one pair member at a time, as the
// received command that edits it, so the effects editor shows a change found in memory as it
// shows the same change forwarded by the mixer.

#include "sync/ReceivedParameters.h"
#include "sync/RefreshHost.h"
#include "sync/RefreshRowKit.h"

namespace qz::sync {

namespace {

enum Pair { kReverb = 0, kDelay = 1, kModulation = 2 };

int Members(const RefreshCall& c) { return c.family == 1 ? 2 : 1; }

// Byte of an effect field for pair member m (and, for the FX1 EQ, band b): the 28-channel record
// keeps the members side by side, the 16-channel record has one.
uint8_t At(std::span<const uint8_t> record, const RefreshCall& c, const FieldInfo& f, int m, int b = 0)
{
    const int offset = c.family == 1 ? f.RecordOffsetOf(m, b) : f.RecordOffsetOf(b);
    return record[static_cast<std::size_t>(offset)];
}
uint8_t New(const RefreshCall& c, const FieldInfo& f, int m, int b = 0) { return At(c.T, c, f, m, b); }

bool MemberDiffers(const RefreshCall& c, const RefreshRow& row, int m, int b = 0)
{
    for (const FieldInfo* f : row.fields)
        if (At(c.R, c, *f, m, b) != New(c, *f, m, b))
            return true;
    return false;
}

// Fields: Type, FreqHi, FreqLo of the pair's high-pass (Selector 0) or low-pass (1).
template <int Pair, int Selector>
void Filter(RefreshCall& c, const RefreshRow& row, const RowHit&)
{
    for (int m = 0; m < Members(c); ++m)
        if (MemberDiffers(c, row, m))
            c.leaves.RC_HpLp(Replay({0, Pair + 4 * m, Selector, New(c, *row.fields[0], m), New(c, *row.fields[1], m),
                                     New(c, *row.fields[2], m)}));
}

// Fields: Gain, FreqHi, FreqLo, Q of the pair's EQ band(s).
template <int Pair, int Bands>
void EqBands(RefreshCall& c, const RefreshRow& row, const RowHit&)
{
    for (int b = 0; b < Bands; ++b)
        for (int m = 0; m < Members(c); ++m)
            if (MemberDiffers(c, row, m, b))
                c.leaves.RC_EqBandEfx(Replay({4, Pair + 4 * m, b, 0, New(c, *row.fields[0], m, b),
                                              New(c, *row.fields[1], m, b), New(c, *row.fields[2], m, b),
                                              New(c, *row.fields[3], m, b)}));
}

// Fields: RevPreDlyMs, RevDecayIdx, RevDensity, RevPreDlyFrac, RevPar5 (the frame's order).
void Reverb(RefreshCall& c, const RefreshRow& row, const RowHit&)
{
    for (int m = 0; m < Members(c); ++m)
        if (MemberDiffers(c, row, m))
            c.leaves.RC_EfxReverb(Replay({New(c, *row.fields[0], m), New(c, *row.fields[1], m), New(c, *row.fields[2], m),
                                          New(c, *row.fields[3], m), New(c, *row.fields[4], m), m}));
}

// Fields: DlyMsHi, DlyMsLo, DlyFbk, DlyFrac.
void Delay(RefreshCall& c, const RefreshRow& row, const RowHit&)
{
    for (int m = 0; m < Members(c); ++m)
        if (MemberDiffers(c, row, m))
            c.leaves.RC_EfxDelay(Replay({New(c, *row.fields[0], m), New(c, *row.fields[1], m), New(c, *row.fields[2], m),
                                         New(c, *row.fields[3], m), m}));
}

void ModulationType(RefreshCall& c, const RefreshRow& row, const RowHit&)
{
    for (int m = 0; m < Members(c); ++m)
        if (MemberDiffers(c, row, m))
            c.leaves.RC_EfxModType(Replay({0, m, New(c, *row.fields[0], m)}));
}

// Fields: the eleven bytes of the long frame 40, in its order.
void Modulation(RefreshCall& c, const RefreshRow& row, const RowHit&)
{
    for (int m = 0; m < Members(c); ++m) {
        if (!MemberDiffers(c, row, m))
            continue;
        LongPayload payload{};
        for (std::size_t k = 0; k < row.fields.size(); ++k)
            payload[4 + k] = New(c, *row.fields[k], m);
        payload[15] = static_cast<uint8_t>(m);
        payload[16] = 0xF7;
        c.leaves.RC_EfxModulation(payload);
    }
}

// Fields: RoomType, RoomDecayIdx, RoomPar3.
void Room(RefreshCall& c, const RefreshRow& row, const RowHit&)
{
    for (int m = 0; m < Members(c); ++m)
        if (MemberDiffers(c, row, m))
            c.leaves.RC_EfxRoom(
                Replay({New(c, *row.fields[0], m), New(c, *row.fields[1], m), New(c, *row.fields[2], m), m}));
}

void SecondMonitorFader(RefreshCall& c, const RefreshRow& row, const RowHit&)
{
    c.leaves.RC_LevelMonitor(1, c.t(*row.fields[0]));
}

// A link takes the first fader's level onto the second, in the record and on the screen.
void MonitorLink(RefreshCall& c, const RefreshRow& row, const RowHit&)
{
    if (c.r(*row.fields[0]) == 1) {
        const FieldInfo& left = c.Field("MonFaderL");
        const FieldInfo& right = c.Field("MonFaderR");
        c.R[static_cast<std::size_t>(right.recordOffset)] = c.r(left);
        c.leaves.RC_LevelMonitor(1, c.r(right));
    }
    c.refresh.MonitorPrintLink(c.family);
}

}  // namespace

void AddEffectRows(RowBuilder& b)
{
    const int fx = CountsOf(b.Family()).fx;
    b.Mask("EfxEqBypMask", false, fx, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_EqOnOffEfx(h.i, h.bit);
    });
    b.Custom({"Efx1HPType", "Efx1HPFreqHi", "Efx1HPFreqLo"}, Filter<kReverb, 0>);
    b.Custom({"Efx1EqGain", "Efx1EqFreqHi", "Efx1EqFreqLo", "Efx1EqQ"}, EqBands<kReverb, 4>);
    b.Custom({"RevPreDlyMs", "RevDecayIdx", "RevDensity", "RevPreDlyFrac", "RevPar5"}, Reverb);
    b.Custom({"DlyMsHi", "DlyMsLo", "DlyFbk", "DlyFrac"}, Delay);
    b.Custom({"Efx2HPType", "Efx2HPFreqHi", "Efx2HPFreqLo"}, Filter<kDelay, 0>);
    b.Custom({"Efx2LPType", "Efx2LPFreqHi", "Efx2LPFreqLo"}, Filter<kDelay, 1>);
    b.Custom({"Efx2EqGain", "Efx2EqFreqHi", "Efx2EqFreqLo", "Efx2EqQ"}, EqBands<kDelay, 1>);
    b.Custom({"Efx3HPType", "Efx3HPFreqHi", "Efx3HPFreqLo"}, Filter<kModulation, 0>);
    b.Custom({"Efx3LPType", "Efx3LPFreqHi", "Efx3LPFreqLo"}, Filter<kModulation, 1>);
    b.Custom({"Efx3EqGain", "Efx3EqFreqHi", "Efx3EqFreqLo", "Efx3EqQ"}, EqBands<kModulation, 1>);
    b.Custom({"ModType"}, ModulationType);
    b.Custom({"ModTable", "ModRateLo", "ModFbk", "PhaserTable", "PhaserRateLo", "PhaserFbk", "ModAmp", "TremoloRateLo",
              "ModRateHi", "PhaserRateHi", "TremoloRateHi"},
             Modulation);
    b.Custom({"RoomType", "RoomDecayIdx", "RoomPar3"}, Room);
    b.Element({"MonFaderR"}, false, 0, SecondMonitorFader);
    b.Element({"MonLink"}, true, 0, MonitorLink);
    b.Custom({"Efx1LPType", "Efx1LPFreqHi", "Efx1LPFreqLo"}, Filter<kReverb, 1>);
}

}  // namespace qz::sync
