/*
 * Tests drive the equaliser console against a record filled through raw byte offsets, so an offset
 * that is wrong in the program shows up as a mismatch and does not cancel out. A test first calls
 * Use, which fills the bands and builds the console, then plants its special bytes, then calls
 * Show to load a channel and drop what was recorded so far. After an action it compares the record
 * bytes, the commands kept by the host and the console's look.
 */
#pragma once
// One family's equaliser console on a fake host, over a slot record whose bands hold ordinary
// values. Offsets are the record's own (device address - 256), written out here apart from the
// program's tables.

#include "FakeEqHost.h"
#include "screens/channel_eq/EqConsole.h"
#include "state/ChannelMask.h"
#include "state/RecordField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <vector>

struct EqOffsets {
    int channels;
    int stride;
    int maskBytes;
    int morphMask;
    int eqOffMask;
    int type;
    int freqHi;
    int freqLo;
    int q;
    int gain;
    int morphGain;
    int hpMask;
    int hpHi;
    int hpLo;
};

// Per-band fields take four rows of stride bytes: 302 + 4 * 16 = 366 here, 604 + 4 * 32 = 732
// below. The second family has 30 channels on a stride of 32, so two bytes of each row lie past
// the last channel.
inline constexpr EqOffsets kOffsets16{16, 16, 2, 298, 300, 302, 366, 430, 494, 558, 622, 686, 688, 704};
inline constexpr EqOffsets kOffsets28{30, 32, 4, 596, 600, 604, 732, 860, 988, 1116, 1244, 1372, 1376, 1408};

class EqConsoleTest : public testing::Test {
protected:
    // Gain code 24 is 0 dB and Q code 7 is 1.0, so the bands start flat. The masks and the link
    // are not reset here: a test that calls Use again keeps the bits it set before.
    void Use(int family)
    {
        family_ = family;
        o = family == 1 ? kOffsets28 : kOffsets16;
        for (int c = 0; c < o.channels; ++c) {
            for (int b = 0; b < 4; ++b) {
                Band(o.type, c, b) = 0;
                SetFrequency(c, b, 1000);
                Band(o.q, c, b) = 7;
                Band(o.gain, c, b) = 24;
                Band(o.morphGain, c, b) = 24;
            }
            SetHighPass(c, 80);
        }
        console = std::make_unique<qz::channel_eq::EqConsole>(host, family);
    }

    std::span<uint8_t> Rec()
    {
        if (family_ == 1)
            return qz::RecordBytes(host.image.DeviceState28[static_cast<size_t>(host.image.SelectedDevice)]);
        return qz::RecordBytes(host.image.DeviceState16[static_cast<size_t>(host.image.SelectedDevice)]);
    }
    uint8_t& At(int offset) { return Rec()[static_cast<size_t>(offset)]; }
    // Rows are bands and columns are channels: the gain of channel 2, band 1 in the 16-channel
    // family is at 558 + 2 + 16 = 576.
    uint8_t& Band(int field, int channel, int band) { return At(field + channel + o.stride * band); }
    int Frequency(int c, int b) { return Band(o.freqHi, c, b) * 256 + Band(o.freqLo, c, b); }
    void SetFrequency(int c, int b, int hz)
    {
        Band(o.freqHi, c, b) = static_cast<uint8_t>(hz >> 8);
        Band(o.freqLo, c, b) = static_cast<uint8_t>(hz & 0xFF);
    }
    int HighPass(int c) { return At(o.hpHi + c) * 256 + At(o.hpLo + c); }
    void SetHighPass(int c, int hz)
    {
        At(o.hpHi + c) = static_cast<uint8_t>(hz >> 8);
        At(o.hpLo + c) = static_cast<uint8_t>(hz & 0xFF);
    }
    qz::MaskRef Mask(int offset) const { return {offset, 1, o.maskBytes}; }
    bool Bit(int maskOffset, int c) { return qz::MaskBit(qz::ReadMask(Rec(), Mask(maskOffset)), c); }
    void SetBit(int maskOffset, int c, bool on)
    {
        qz::WriteMask(Rec(), Mask(maskOffset), qz::SetMaskBit(qz::ReadMask(Rec(), Mask(maskOffset)), c, on));
    }

    // The editor shows the channel: as its fill leaves it, with nothing recorded yet.
    void Show(int channel)
    {
        host.selectedInput[static_cast<size_t>(host.image.SelectedDevice)] = channel;
        console->LoadShownChannel(channel);
        host.ClearRecords();
    }
    void Link(int pair)
    {
        host.linkedFamily = family_;
        host.linkedPair = pair;
    }

    const qz::channel_eq::EqBandLook& BandLook(int b) const { return console->Look().bands[static_cast<size_t>(b)]; }

    static SentCommand Cmd(int code, std::array<uint8_t, 8> args) { return {code, args}; }

    FakeEqHost host;
    std::unique_ptr<qz::channel_eq::EqConsole> console;
    EqOffsets o = kOffsets16;
    int family_ = 0;
};
