#include "state/LinkedChannelCopy.h"

#include "state/ChannelMask.h"

#include <cstddef>

namespace qz {

namespace {

// Copies channel L's settings to channel R inside one record. Byte fields copy the byte; a
// mask copies bit L into bit R and keeps every other bit; a mask too narrow to hold R (the
// +48V, automixer and effect-send pick masks cover the mic channels only) stays as it is.
template <typename Record>
class PairCopy {
public:
    PairCopy(Record& record, int pair) : record_(record), l_(2 * pair), r_(2 * pair + 1) {}

    int Left() const { return l_; }
    int Right() const { return r_; }

    void Mask(uint8_t& field) { MaskAt(OffsetOf(&field), 1, 1); }
    template <std::size_t N>
    void Mask(std::array<uint8_t, N>& field)
    {
        MaskAt(OffsetOf(field.data()), 1, static_cast<int>(N));
    }
    // One mask per row of a [row][byte] table.
    template <int A, int B>
    void Masks(RecordGrid<A, B>& table)
    {
        for (int row = 0; row < A; ++row)
            MaskAt(OffsetOf(&table(row, 0)), A, B);
    }

    template <std::size_t N>
    void Byte(std::array<uint8_t, N>& field)
    {
        field[static_cast<std::size_t>(r_)] = field[static_cast<std::size_t>(l_)];
    }
    // A [channel][band] table: every band of the channel.
    template <int A, int B>
    void Bands(RecordGrid<A, B>& table)
    {
        for (int b = 0; b < B; ++b)
            table(r_, b) = table(l_, b);
    }
    // A [bus][channel] table: the channel's entry of buses first..last, in the given column.
    template <int A, int B>
    void Sends(RecordGrid<A, B>& table, int first, int last, int columnL, int columnR)
    {
        for (int bus = first; bus <= last; ++bus)
            table(bus, columnR) = table(bus, columnL);
    }

private:
    int OffsetOf(const uint8_t* byte) const
    {
        return static_cast<int>(byte - reinterpret_cast<const uint8_t*>(&record_));
    }
    void MaskAt(int first, int step, int bytes)
    {
        if (r_ >= 8 * bytes)
            return;
        const MaskRef ref{first, step, bytes};
        const auto all = RecordBytes(record_);
        WriteMask(all, ref, CopyMaskBit(ReadMask(all, ref), l_, r_));
    }

    Record& record_;
    int l_;
    int r_;
};

// The fields both families share, in the order the mixer copies them.
template <typename Record>
void CopyChannel(Record& rec, PairCopy<Record>& copy)
{
    copy.Mask(rec.InMicLineMask);
    copy.Mask(rec.InPhantomMask);
    copy.Mask(rec.InPhaseMask);
    copy.Byte(rec.InGainSens);
    copy.Mask(rec.InMuteMask);
    for (auto* field : {&rec.InFader, &rec.InDlyMsHi, &rec.InDlyMsLo, &rec.InDlyFrac, &rec.InNGThr, &rec.InNGAtk,
                        &rec.InNGRel, &rec.InNGHold})
        copy.Byte(*field);
    copy.Mask(rec.InEqBypMask);
    copy.Mask(rec.InEqMorphMask);
    for (auto* field : {&rec.InEqMorphGain, &rec.InEqType, &rec.InEqFreqHi, &rec.InEqFreqLo, &rec.InEqQ, &rec.InEqGain})
        copy.Bands(*field);
    copy.Mask(rec.InHPMask);
    for (auto* field : {&rec.InHPFreqHi, &rec.InHPFreqLo, &rec.InCmpThr, &rec.InCmpRatio, &rec.InCmpKnee, &rec.InCmpRel,
                        &rec.InCmpAtk})
        copy.Byte(*field);
    rec.InPan[static_cast<std::size_t>(copy.Right())] = kLinkedPanRight;
    rec.InPan[static_cast<std::size_t>(copy.Left())] = kLinkedPanLeft;
    copy.Masks(rec.EfxSendPaflMask);
}

template <typename Record>
void CopyChannelTail(Record& rec, PairCopy<Record>& copy)
{
    copy.Masks(rec.AuxSendPaflMask);
    copy.Sends(rec.AuxSend, 0, decltype(rec.AuxSend)::Rows - 1, copy.Left(), copy.Right());
    copy.Mask(rec.InSoloPaflMask);
    copy.Mask(rec.InSoloMask);
    copy.Mask(rec.InMutePstMask);
    copy.Masks(rec.InMuteGroupMask);
    copy.Masks(rec.InSoloGroupMask);
    copy.Masks(rec.DcaMask);
    copy.Mask(rec.DuckerPriorityMask);
    copy.Byte(rec.DuckerAtt);
    copy.Mask(rec.AutoMixMask);
}

} // namespace

void CopyLinkedChannel(StateRecord16& record, int pair)
{
    if (pair < 0 || pair > 7)
        return;
    PairCopy<StateRecord16> copy(record, pair);
    CopyChannel(record, copy);
    copy.Sends(record.EfxSend, 0, 3, copy.Left(), copy.Right());
    CopyChannelTail(record, copy);
}

void CopyLinkedChannel(StateRecord28& record, int pair)
{
    if (pair < 0 || pair > 14)
        return;
    PairCopy<StateRecord28> copy(record, pair);
    CopyChannel(record, copy);
    // Sixteen send slots per effect: channels 0..15 feed effects 1..4, channels 16..29
    // effects 5..8, each at its index within its block of sixteen.
    const bool upper = copy.Right() >= 16;
    copy.Sends(record.EfxSend, upper ? 4 : 0, upper ? 7 : 3, copy.Left() % 16, copy.Right() % 16);
    CopyChannelTail(record, copy);
}

} // namespace qz
