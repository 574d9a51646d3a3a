#pragma once
// What differs between the main-bus screen (FrmMaster) and the aux-bus screen (FrmAux), and
// where each family's record keeps a bus's processing fields. Record offsets are offsets into
// StateRecord16/28.

#include "state/ProcessingTexts.h"

#include <array>
#include <cstdint>

namespace qz::outputs {

enum class OutputBus { Main, Aux };

struct OutputBusDescriptor {
    OutputBus bus = OutputBus::Main;
    // a1 of the bus's processing commands, and of its graphic-EQ commands.
    uint8_t targetKind = 1;
    uint8_t geqTargetKind = 0;
    int eqBands = 8;
    // IN and OUT meters, and gain-reduction bars: a left and a right one on the main bus.
    int meterSides = 2;
    // "DYN FILTER" and "EQ Flat" exist on the main bus only; the aux screen names its bus.
    bool dynamicFilter = true;
    bool showsBusName = false;
    const char* feedbackTitle = "FBK ELIMINATOR";
    // The response graph's drawing surface (Picture1(0)), twips.
    double graphWidth = 6225;
    double graphHeight = 2445;

    // Highest delay code (twentieths of a millisecond) of the family's mixer.
    int DelayMaximum(int family) const;
};

const OutputBusDescriptor& MainBusDescriptor();
const OutputBusDescriptor& AuxBusDescriptor();

// Offsets of one bus's fields in the selected family's record. An aux bus keeps its switches
// as bit n of a mask byte shared by all aux buses; the main bus keeps whole bytes (bit -1).
struct BusFields {
    int phase = 0;
    int phaseBit = -1;
    int delayMsHi = 0;
    int delayMsLo = 0;
    int delayFrac = 0;
    std::array<int, kCmpFields> compressor{}; // threshold, ratio, knee, release, attack
    int feedbackOff = 0;
    int feedbackOffBit = -1;
    int feedbackDisplacement = 0;
    // Main bus only; -1 on an aux bus.
    int dynFilter = -1;
    int dynFilterLoBoost = -1;
    int dynFilterHiBoost = -1;

    // Parametric EQ: the switch (set = EQ off) and each band's bytes.
    int eqOff = 0;
    int eqOffBit = -1;
    struct EqBand {
        int type = 0;
        int gain = 0; // bit 7 set = band bypassed
        int freqHi = 0;
        int freqLo = 0;
        int q = 0;
    };
    std::array<EqBand, 8> eqBand{};
    // Graphic EQ: the switch (set = bypassed) and band b's code at geqFirst + geqStride * b.
    int geqOff = 0;
    int geqOffBit = -1;
    int geqFirst = 0;
    int geqStride = 1;
    // High-pass (0) and low-pass (1).
    struct Filter {
        int type = 0;
        int freqHi = 0;
        int freqLo = 0;
    };
    std::array<Filter, 2> filter{};
};

// Aux buses of a family: 4 or 6.
int AuxBusCount(int family);
// The fields of the main bus, or of aux bus n (0 .. AuxBusCount - 1), in the family's record.
BusFields BusFieldsOf(int family, OutputBus bus, int n);

// Meter indices of the screen's IN and OUT meters (side 0 left, 1 right) and of its
// gain-reduction bars, for aux bus n on the aux screen.
int InMeterIndex(int family, OutputBus bus, int side, int n);
int OutMeterIndex(int family, OutputBus bus, int side, int n);
int GainReductionMeterIndex(int family, OutputBus bus, int side, int n);

} // namespace qz::outputs
