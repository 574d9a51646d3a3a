/*
 * Supplies the fixed differences between the two bus screens and translates a family, bus and
 * index into record offsets and meter indices. Family 1 selects StateRecord28 and its numbers; any
 * other value falls to StateRecord16. BusFieldsOf chooses the record type, and one template per
 * bus then fills the same BusFields layout, so its users need not know which record they address.
 */
#include "screens/outputs/OutputBusDescriptor.h"

#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <cstddef>

namespace qz::outputs {

namespace {

// The main bus is exactly the struct's default values, so changing a default in the header changes
// the main screen. kAux sets every field itself and is not affected.
constexpr OutputBusDescriptor kMain{};

constexpr OutputBusDescriptor kAux{.bus = OutputBus::Aux,
                                   .targetKind = 2,
                                   .geqTargetKind = 1,
                                   .eqBands = 3,
                                   .meterSides = 1,
                                   .dynamicFilter = false,
                                   .showsBusName = true,
                                   .feedbackTitle = "FEEDBACK ELIMINATOR",
                                   .graphWidth = 7725,
                                   .graphHeight = 3045};

// Works only where a type called Record is in scope, as in the two templates below. The result is
// an int so that it can be added to bus and band numbers and share a type with the -1 marks.
#define QZ_OUTPUT_OFFSET(Field) static_cast<int>(offsetof(Record, Field))

template <typename Record>
BusFields MainFields()
{
    BusFields f;
    f.phase = QZ_OUTPUT_OFFSET(MainPhase);
    f.delayMsHi = QZ_OUTPUT_OFFSET(MainDlyMsHi);
    f.delayMsLo = QZ_OUTPUT_OFFSET(MainDlyMsLo);
    f.delayFrac = QZ_OUTPUT_OFFSET(MainDlyFrac);
    f.compressor = {QZ_OUTPUT_OFFSET(MainCmpThr), QZ_OUTPUT_OFFSET(MainCmpRatio), QZ_OUTPUT_OFFSET(MainCmpKnee),
                    QZ_OUTPUT_OFFSET(MainCmpRel), QZ_OUTPUT_OFFSET(MainCmpAtk)};
    f.feedbackOff = QZ_OUTPUT_OFFSET(MainFbkOff);
    f.feedbackDisplacement = QZ_OUTPUT_OFFSET(MainFbkFreqDisp);
    f.dynFilter = QZ_OUTPUT_OFFSET(MainDlf);
    f.dynFilterLoBoost = QZ_OUTPUT_OFFSET(MainDlfLoBoost);
    f.dynFilterHiBoost = QZ_OUTPUT_OFFSET(MainDlfHiBoost);
    f.eqOff = QZ_OUTPUT_OFFSET(MainEqByp);
    // The eight bands of a field lie in consecutive bytes, so band 3's gain is at MainEqGain + 3.
    for (int b = 0; b < 8; ++b) {
        f.eqBand[static_cast<size_t>(b)] = {QZ_OUTPUT_OFFSET(MainEqType) + b, QZ_OUTPUT_OFFSET(MainEqGain) + b,
                                            QZ_OUTPUT_OFFSET(MainEqFreqHi) + b, QZ_OUTPUT_OFFSET(MainEqFreqLo) + b,
                                            QZ_OUTPUT_OFFSET(MainEqQ) + b};
    }
    f.geqOff = QZ_OUTPUT_OFFSET(MainGeqByp);
    f.geqFirst = QZ_OUTPUT_OFFSET(MainGeq);
    f.filter = {BusFields::Filter{QZ_OUTPUT_OFFSET(MainHPType), QZ_OUTPUT_OFFSET(MainHPFreqHi),
                                  QZ_OUTPUT_OFFSET(MainHPFreqLo)},
                BusFields::Filter{QZ_OUTPUT_OFFSET(MainLPType), QZ_OUTPUT_OFFSET(MainLPFreqHi),
                                  QZ_OUTPUT_OFFSET(MainLPFreqLo)}};
    return f;
}

template <typename Record>
BusFields AuxFields(int n)
{
    BusFields f;
    f.phase = QZ_OUTPUT_OFFSET(AuxPhaseMask);
    // Fields ending in Mask get no + n: the byte is the same for all aux buses and n picks the
    // bit. For n = 2 the switch is bit 2 of that byte.
    f.phaseBit = n;
    f.delayMsHi = QZ_OUTPUT_OFFSET(AuxDlyMsHi) + n;
    f.delayMsLo = QZ_OUTPUT_OFFSET(AuxDlyMsLo) + n;
    f.delayFrac = QZ_OUTPUT_OFFSET(AuxDlyFrac) + n;
    f.compressor = {QZ_OUTPUT_OFFSET(AuxCmpThr) + n, QZ_OUTPUT_OFFSET(AuxCmpRatio) + n,
                    QZ_OUTPUT_OFFSET(AuxCmpKnee) + n, QZ_OUTPUT_OFFSET(AuxCmpRel) + n,
                    QZ_OUTPUT_OFFSET(AuxCmpAtk) + n};
    f.feedbackOff = QZ_OUTPUT_OFFSET(AuxFbkOffMask);
    f.feedbackOffBit = n;
    f.feedbackDisplacement = QZ_OUTPUT_OFFSET(AuxFbkFreqDisp) + n;
    // Element [n][b] of a two-dimensional field lies at its first byte + n + (aux buses) * b.
    constexpr int rows = decltype(Record::AuxEqType)::Rows;
    f.eqOff = QZ_OUTPUT_OFFSET(AuxEqBypMask);
    f.eqOffBit = n;
    // With 4 rows, band 1 of aux 2 lies at 2 + 4 * 1 = 6 bytes past the field's start. Entries 3
    // to 7 of eqBand keep offset 0, which is no EQ field, so readers must stop at the descriptor's
    // eqBands.
    for (int b = 0; b < 3; ++b) {
        const int at = n + rows * b;
        f.eqBand[static_cast<size_t>(b)] = {QZ_OUTPUT_OFFSET(AuxEqType) + at, QZ_OUTPUT_OFFSET(AuxEqGain) + at,
                                            QZ_OUTPUT_OFFSET(AuxEqFreqHi) + at, QZ_OUTPUT_OFFSET(AuxEqFreqLo) + at,
                                            QZ_OUTPUT_OFFSET(AuxEqQ) + at};
    }
    f.geqOff = QZ_OUTPUT_OFFSET(AuxGeqBypMask);
    f.geqOffBit = n;
    f.geqFirst = QZ_OUTPUT_OFFSET(AuxGeq) + n;
    // The stride is taken from AuxEqType, so AuxGeq must have the same number of rows.
    f.geqStride = rows;
    f.filter = {BusFields::Filter{QZ_OUTPUT_OFFSET(AuxHPType) + n, QZ_OUTPUT_OFFSET(AuxHPFreqHi) + n,
                                  QZ_OUTPUT_OFFSET(AuxHPFreqLo) + n},
                BusFields::Filter{QZ_OUTPUT_OFFSET(AuxLPType) + n, QZ_OUTPUT_OFFSET(AuxLPFreqHi) + n,
                                  QZ_OUTPUT_OFFSET(AuxLPFreqLo) + n}};
    return f;
}

#undef QZ_OUTPUT_OFFSET

} // namespace

int OutputBusDescriptor::DelayMaximum(int family) const
{
    // In twentieths of a millisecond, 2000 is 100 ms and 3000 is 150 ms.
    return bus == OutputBus::Aux && family == 1 ? 2000 : 3000;
}

const OutputBusDescriptor& MainBusDescriptor() { return kMain; }
const OutputBusDescriptor& AuxBusDescriptor() { return kAux; }

int AuxBusCount(int family) { return family == 1 ? 6 : 4; }

BusFields BusFieldsOf(int family, OutputBus bus, int n)
{
    if (bus == OutputBus::Main)
        return family == 1 ? MainFields<StateRecord28>() : MainFields<StateRecord16>();
    return family == 1 ? AuxFields<StateRecord28>(n) : AuxFields<StateRecord16>(n);
}

int InMeterIndex(int family, OutputBus bus, int side, int n)
{
    // The main bus uses side and ignores n; an aux bus does the reverse. On family 1 the right
    // main input is 148 + 1 = 149 and aux 2 is 168 + 2 = 170.
    if (bus == OutputBus::Main)
        return (family == 1 ? 148 : 78) + side;
    return (family == 1 ? 168 : 92) + n;
}

int OutMeterIndex(int family, OutputBus bus, int side, int n)
{
    const int first = bus == OutputBus::Main ? (family == 1 ? 128 : 64) : (family == 1 ? 150 : 80);
    // Output meters are two indices apart, unlike the inputs: on family 1 the right main output is
    // 128 + 2 = 130 and aux 5 is 150 + 10 = 160.
    return first + 2 * (bus == OutputBus::Main ? side : n);
}

int GainReductionMeterIndex(int family, OutputBus bus, int side, int n)
{
    // The aux bars come directly before the main pair: on family 1 aux 0 to 5 take 590 to 595 and
    // the main bus 596 and 597; otherwise they are 264 to 267, then 268 and 269.
    if (bus == OutputBus::Main)
        return (family == 1 ? 596 : 268) + side;
    return (family == 1 ? 590 : 264) + n;
}

} // namespace qz::outputs
