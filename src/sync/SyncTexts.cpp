/*
 * Turns record bytes into display texts: a gain code becomes a level and an editor code, two bytes
 * a frequency.
 */
#include "sync/SyncTexts.h"

#include "state/ChannelMask.h"
#include "state/ProcessingTexts.h"
#include "state/ValueLaws.h"

namespace qz::sync {

GainLaw InputGainLaw(const SyncRecordMap& map, std::span<const uint8_t> record, int ch, int code)
{
    const bool mic = ch < map.micScaleEnd && MaskBit(ReadMask(record, map.ChannelMask(map.inMicLineMask)), ch);
    // Code 20 reads 20 dB on the mic scale, -8 dB otherwise.
    const float db = static_cast<float>(code) / 2.0f + (mic ? 10.0f : -18.0f);
    return {DecimalText(db), mic ? SearchInGainSensMic(db) : SearchInGainSens(db)};
}

std::string FrequencyText(int hi, int lo)
{
    return std::to_string(hi * 256 + lo);
}

} // namespace qz::sync
