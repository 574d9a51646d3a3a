#pragma once
// A channel's EQ bands and high-pass as the record holds them, brought into the ranges the
// editor shows and the graph draws (the record itself is never corrected here), and the rules
// of the EQ Morph set's middle control.

#include "screens/channel_eq/EqRecordMap.h"
#include "state/LookupTables.h"
#include "state/ValueLaws.h"

#include <cstdint>
#include <span>

namespace qz::channel_eq {

inline constexpr int kGainCodes = 48;    // gain codes 0..48, dB = code / 2 - 12
inline constexpr int kQCodes = 197;      // Q codes 0..197, Q = 0.3 + 0.1 code
inline constexpr int kFlatGainCode = 24; // 0 dB
inline constexpr uint8_t kBypassBit = 0x80;

// The codes of one band as the editor's controls hold them.
struct BandCodes {
    int type = 0;      // 0..2
    int gain = 24;     // 0..48
    int frequency = 1000; // 20..20000 Hz
    int q = 0;         // 0..197
    bool bypassed = false;
};

// Values of codes.
inline double GainDb(int code) { return code / 2.0 - 12.0; }
// The Q of a code exactly as its decimal text reads ("1.2"), not 0.3 + 0.1 * code in binary.
inline double QValue(int code) { return (3 + code) / 10.0; }

int ShownGainCode(uint8_t gainByte);
int ShownQCode(uint8_t qByte);
int ShownFrequency(int hz);
// A band type the graph knows, 0..2; -1 for any other (drawn flat).
int DrawnType(uint8_t typeByte);

// The middle control of the EQ Morph set shows a cut of band 1, else a boost of band 2, else
// 0 dB. g1 and g2 are gain codes without the bypass bit.
int MorphMiddleCode(int g1, int g2);
// The middle control's code stored back into bands 1 and 2 (a cut into band 1, a boost into
// band 2, the other flat); both take the bypass bit.
struct MorphMiddleBytes {
    uint8_t band1;
    uint8_t band2;
};
MorphMiddleBytes SplitMorphMiddle(int code, bool bypassed);

class EqBandReader {
public:
    EqBandReader(const EqRecordMap& map, const LookupTables& tables, std::span<const uint8_t> record);

    bool MorphOn(int channel) const;
    bool EqOff(int channel) const;
    bool HighPassOn(int channel) const;
    int HighPassFrequency(int channel) const; // shown range 20..20000
    int StoredHighPassFrequency(int channel) const;

    // The normal band set's codes of a band, brought into the controls' ranges.
    BandCodes NormalBand(int channel, int band) const;
    // The EQ Morph set's codes of a band; band 1 carries the middle control's code.
    BandCodes MorphBand(int channel, int band) const;
    // The band in the set the channel's EQ Morph bit chooses.
    BandCodes Band(int channel, int band) const;
    // The band as the graph draws it: the type -1 for a type the graph does not know, the
    // morph set's band 1 and 2 with their own gains.
    BandCodes DrawnBand(int channel, int band) const;
    int StoredFrequency(int channel, int band) const;

private:
    uint8_t At(int offset) const;

    const EqRecordMap& map_;
    const LookupTables& tables_;
    std::span<const uint8_t> record_;
};

} // namespace qz::channel_eq
