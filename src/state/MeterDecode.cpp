/*
 * Turns a raw meter answer into dB values, clip marks and gate flags, and writes a resting answer
 * for the same byte layout. Each family's decoder checks the length once and then walks fixed byte
 * ranges, so the helpers index without checks of their own. A buffer filled by WriteRestValues can
 * go through the same decoders as a real answer.
 */
#include "state/MeterDecode.h"

#include <algorithm>

namespace qz {

namespace {

constexpr size_t HeadBytes = 4;
// Decodes to 0 dB: 120 / 2 - 60.
constexpr uint8_t NoReduction = 120;

struct ByteRange {
    size_t first;
    size_t last; // inclusive
};

// Answer-byte ranges per family: levels carry a clip flag, gain reductions do not.
constexpr ByteRange Levels16[] = {{4, 73}, {76, 251}, {274, 275}};
constexpr ByteRange Reductions16 = {252, 273};
// Bytes 74 and 75 are the gap between the first two level ranges, so meter indices 70 and 71 are
// not written.
constexpr size_t GateBytes16 = 74;
constexpr ByteRange Rest16 = {4, 289};
constexpr ByteRange UsbRest16 = {274, 275};

constexpr ByteRange Levels28[] = {{4, 137}, {142, 561}, {602, 603}};
constexpr ByteRange Reductions28 = {562, 601};
constexpr size_t GateBytes28 = 138;
constexpr ByteRange Rest28 = {4, 561};
constexpr ByteRange UsbRest28 = {602, 603};

void DecodeLevels(const uint8_t* reply, ByteRange r, MeterValues& out)
{
    for (size_t b = r.first; b <= r.last; ++b) {
        const size_t k = b - HeadBytes;
        out.MeterClip[k] = (reply[b] & 0x80) ? 1 : 0;
        out.MeterDb[k] = MeterByteToDb(reply[b]);
    }
}

void DecodeReductions(const uint8_t* reply, ByteRange r, MeterValues& out)
{
    for (size_t b = r.first; b <= r.last; ++b) {
        out.MeterDb[b - HeadBytes] = MeterByteToDb(reply[b]);
    }
}

// Gate bytes come highest first; bit i of the last byte is channel i.
void DecodeGates(const uint8_t* gateBytes, size_t byteCount, MeterValues& out)
{
    for (size_t j = 0; j < byteCount; ++j) {
        // With two bytes, the second gives flags 0..7 and the first 8..15; flags 16..31 then keep
        // their values.
        const uint8_t v = gateBytes[byteCount - 1 - j];
        for (size_t i = 0; i < 8; ++i) {
            out.MeterFlagBits[8 * j + i] = (v >> i) & 1;
        }
    }
}

void Fill(std::span<uint8_t> reply, ByteRange r, uint8_t value)
{
    // The range end is inclusive while std::fill stops before its end, hence the + 1.
    std::fill(reply.begin() + static_cast<std::ptrdiff_t>(r.first),
              reply.begin() + static_cast<std::ptrdiff_t>(r.last + 1), value);
}

} // namespace

size_t MeterReplyLength(int family)
{
    return family == 0 ? MeterReplyLength16 : MeterReplyLength28;
}

bool DecodeMeters16(std::span<const uint8_t> reply, MeterValues& out)
{
    if (reply.size() < MeterReplyLength16) {
        return false;
    }
    for (ByteRange r : Levels16) {
        DecodeLevels(reply.data(), r, out);
    }
    DecodeReductions(reply.data(), Reductions16, out);
    DecodeGates(reply.data() + GateBytes16, 2, out);
    return true;
}

bool DecodeMeters28(std::span<const uint8_t> reply, MeterValues& out)
{
    if (reply.size() < MeterReplyLength28) {
        return false;
    }
    for (ByteRange r : Levels28) {
        DecodeLevels(reply.data(), r, out);
    }
    DecodeReductions(reply.data(), Reductions28, out);
    DecodeGates(reply.data() + GateBytes28, 4, out);
    return true;
}

void WriteRestValues(int family, std::span<uint8_t> reply)
{
    if (reply.size() < MeterReplyLength(family)) {
        return;
    }
    if (family == 0) {
        // This range also covers the reductions at 252..273, so it must be zeroed before they are
        // set; the other order would leave them at -60 dB. Byte 290 is not written.
        Fill(reply, Rest16, 0);
        Fill(reply, Reductions16, NoReduction);
        Fill(reply, UsbRest16, 0);
    } else {
        // This range ends before the reductions, so the USB bytes need their own fill.
        Fill(reply, Rest28, 0);
        Fill(reply, Reductions28, NoReduction);
        Fill(reply, UsbRest28, 0);
    }
}

} // namespace qz
