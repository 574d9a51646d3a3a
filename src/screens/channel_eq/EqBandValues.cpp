/*
 * Turns the raw equaliser bytes of a record into codes that controls and graph can use.
 * EqBandReader finds each byte through the record map, picks the normal or the EQ Morph set by the
 * channel's bit, and passes the bytes through the limiting functions. It works from a read-only
 * view, so limiting a value leaves the stored byte as it was. MorphMiddleCode and SplitMorphMiddle
 * translate between one control and the two bands behind it.
 */
#include "screens/channel_eq/EqBandValues.h"

#include <algorithm>

namespace qz::channel_eq {

// Drops the bypass bit before limiting: 0x9E gives 30, and 0xFF gives 127, held to 48.
int ShownGainCode(uint8_t gainByte) { return std::min(gainByte & 0x7F, kGainCodes); }

int ShownQCode(uint8_t qByte) { return std::min<int>(qByte, kQCodes); }

int ShownFrequency(int hz) { return std::clamp(hz, kLowestHz, kHighestHz); }

int DrawnType(uint8_t typeByte) { return typeByte <= 2 ? typeByte : -1; }

int MorphMiddleCode(int g1, int g2)
{
    // A cut in band 1 wins when both bands are off flat: codes 20 and 30 show 20.
    if (g1 < kFlatGainCode)
        return g1;
    if (g2 > kFlatGainCode)
        return g2;
    return kFlatGainCode;
}

MorphMiddleBytes SplitMorphMiddle(int code, bool bypassed)
{
    // Code 30 with bypass gives 0x98 for band 1 and 0x9E for band 2. One of the two is flat in
    // every case, so MorphMiddleCode reads the same code back.
    const auto withBit = [bypassed](int c) { return static_cast<uint8_t>(c | (bypassed ? kBypassBit : 0)); };
    if (code < kFlatGainCode)
        return {withBit(code), withBit(kFlatGainCode)};
    if (code > kFlatGainCode)
        return {withBit(kFlatGainCode), withBit(code)};
    return {withBit(kFlatGainCode), withBit(kFlatGainCode)};
}

// Keeps references and a view, not copies, so map, tables and record must outlive the reader.
EqBandReader::EqBandReader(const EqRecordMap& map, const LookupTables& tables, std::span<const uint8_t> record)
    : map_(map), tables_(tables), record_(record)
{
}

uint8_t EqBandReader::At(int offset) const
{
    // An offset outside the record reads as 0.
    return offset >= 0 && static_cast<size_t>(offset) < record_.size() ? record_[static_cast<size_t>(offset)] : 0;
}

bool EqBandReader::MorphOn(int channel) const { return MaskBit(ReadMask(record_, map_.MorphMask()), channel); }

bool EqBandReader::EqOff(int channel) const { return MaskBit(ReadMask(record_, map_.EqOffMask()), channel); }

bool EqBandReader::HighPassOn(int channel) const
{
    return MaskBit(ReadMask(record_, map_.HighPassMask()), channel);
}

int EqBandReader::StoredHighPassFrequency(int channel) const
{
    // High byte first: 0x03 and 0xE8 make 1000 Hz.
    return At(map_.inHPFreqHi + channel) * 256 + At(map_.inHPFreqLo + channel);
}

int EqBandReader::HighPassFrequency(int channel) const { return ShownFrequency(StoredHighPassFrequency(channel)); }

int EqBandReader::StoredFrequency(int channel, int band) const
{
    return At(map_.BandOffset(map_.inEqFreqHi, channel, band)) * 256 +
           At(map_.BandOffset(map_.inEqFreqLo, channel, band));
}

BandCodes EqBandReader::NormalBand(int channel, int band) const
{
    const uint8_t gain = At(map_.BandOffset(map_.inEqGain, channel, band));
    BandCodes b;
    // An unknown type shows as 2 here; DrawnBand replaces it with -1.
    b.type = std::min<int>(At(map_.BandOffset(map_.inEqType, channel, band)), 2);
    b.gain = ShownGainCode(gain);
    b.frequency = ShownFrequency(StoredFrequency(channel, band));
    b.q = ShownQCode(At(map_.BandOffset(map_.inEqQ, channel, band)));
    b.bypassed = (gain & kBypassBit) != 0;
    return b;
}

BandCodes EqBandReader::MorphBand(int channel, int band) const
{
    const auto b = static_cast<size_t>(band);
    const uint8_t gain = At(map_.BandOffset(map_.inEqMorphGain, channel, band));
    BandCodes codes;
    codes.type = tables_.EqMorphType[b];
    codes.frequency = tables_.EqMorphFreq[b];
    codes.q = tables_.EqMorphQ[b];
    codes.gain = ShownGainCode(gain);
    codes.bypassed = (gain & kBypassBit) != 0;
    if (band == 1)
        codes.gain = MorphMiddleCode(codes.gain, ShownGainCode(At(map_.BandOffset(map_.inEqMorphGain, channel, 2))));
    return codes;
}

BandCodes EqBandReader::Band(int channel, int band) const
{
    return MorphOn(channel) ? MorphBand(channel, band) : NormalBand(channel, band);
}

BandCodes EqBandReader::DrawnBand(int channel, int band) const
{
    if (MorphOn(channel)) {
        BandCodes codes = MorphBand(channel, band);
        // Undoes the merge MorphBand makes for band 1, because the graph draws bands 1 and 2
        // separately.
        codes.gain = ShownGainCode(At(map_.BandOffset(map_.inEqMorphGain, channel, band)));
        return codes;
    }
    BandCodes codes = NormalBand(channel, band);
    codes.type = DrawnType(At(map_.BandOffset(map_.inEqType, channel, band)));
    return codes;
}

} // namespace qz::channel_eq
