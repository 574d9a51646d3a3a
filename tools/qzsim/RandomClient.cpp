/*
 * Produces the frames an editing client would send, chosen at random. NextEdit takes a memory
 * write from MemoryEdit or hands a command code to Edit, and each returns the frames that make up
 * one user action, to be sent in their order. Ordinary and MemoryWrite lay out the bytes, while
 * WithPartner and EffectEdit add the second frame of a linked pair. The link masks and group
 * switches are remembered between calls, so earlier edits shape later ones.
 */
#include "qzsim/RandomClient.h"

#include <array>

namespace qzsim {

namespace {

// Every code another client sends but the memory block.
constexpr std::array<int, 34> kCodes = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 18, 19, 20,
                                        21, 23, 25, 31, 32, 33, 35, 36, 37, 38, 39, 40, 41, 42, 44, 55, 56};

constexpr int kGeqBands = 31;
constexpr int kEffectPairs = 4;
// Entries of the slope lists: the output buses' filters and the effects' filters.
constexpr int kBusSlopes = 7;
constexpr int kEffectSlopes = 3;

}  // namespace

// The sizes are derived from big_, so it has to be declared before them. The larger family has 30
// strips here, although its memory holds 32 channels. The seed starts the generator that Pick
// draws from, so adding or removing a draw changes what follows for the same seed.
RandomClient::RandomClient(int family, uint32_t seed, uint8_t clientId)
    : big_(family == 28), strips_(big_ ? 30 : 16), fx_(big_ ? 8 : 4), aux_(big_ ? 6 : 4), pairs_(big_ ? 15 : 8),
      id_(clientId), random_(seed)
{
}

// Both ends are included, so an index into n entries is drawn with Pick(0, n - 1).
int RandomClient::Pick(int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(random_);
}

RandomClient::Frame RandomClient::Ordinary(int code, std::vector<int> args) const
{
    Frame frame{0xF0, 0x16, id_, static_cast<uint8_t>(code)};
    // Padding to eight arguments gives the usual 13 bytes: four head bytes, eight arguments and
    // the end byte. Longer lists are kept whole, which the modulation block of code 40 needs.
    args.resize(std::max<std::size_t>(args.size(), 8), 0);
    for (int a : args)
        frame.push_back(static_cast<uint8_t>(a));
    frame.push_back(0xF7);
    return frame;
}

// The frame, and the same frame for the other channel of a linked pair.
std::vector<RandomClient::Frame> RandomClient::WithPartner(int code, std::vector<int> args, int channelArg, int channel)
{
    std::vector<Frame> frames{Ordinary(code, args)};
    // Bit channel / 2 of linked_ stands for the pair, and channel ^ 1 is the other member:
    // channels 6 and 7 share bit 3 and name each other.
    if ((linked_ >> (channel / 2) & 1) != 0 && (channel ^ 1) < strips_) {
        args[static_cast<std::size_t>(channelArg)] = channel ^ 1;
        frames.push_back(Ordinary(code, args));
    }
    return frames;
}

// An edit of effect pair `pair`: in the larger family the member shown (the first while the pair
// is linked) goes into argument `memberArg`, as the member or, `asNumber`, as pair + 4 x member,
// and a linked pair repeats the frame for its second member.
std::vector<RandomClient::Frame> RandomClient::EffectEdit(int code, std::vector<int> args, int memberArg, int pair,
                                                          bool asNumber)
{
    // In the smaller family this is never true, so exactly one frame with member 0 results. In the
    // larger one, pair 2 sent as a number gives 2 for the first member and 6 for the second.
    const bool pairLinked = big_ && (efxLinked_ >> pair & 1) != 0;
    const int member = big_ && !pairLinked ? Pick(0, 1) : 0;
    const auto place = [&](int m) { args[static_cast<std::size_t>(memberArg)] = asNumber ? pair + 4 * m : m; };
    place(member);
    std::vector<Frame> frames{Ordinary(code, args)};
    if (pairLinked) {
        place(1);
        frames.push_back(Ordinary(code, args));
    }
    return frames;
}

// A quarter of the edits are memory writes when these are enabled. Of the rest, levelShare_
// percent are forced to be level edits, and the others draw from kCodes until one is accepted. At
// least one code has to stay out of skip_, or the loop would not end.
std::vector<std::vector<uint8_t>> RandomClient::NextEdit()
{
    if (memoryWrites_ && Pick(0, 3) == 0)
        return MemoryEdit();
    constexpr int kLevel = 1;
    if (levelShare_ > 0 && skip_.count(kLevel) == 0 && Pick(0, 99) < levelShare_)
        return Edit(kLevel);
    for (;;) {
        const int code = kCodes[static_cast<std::size_t>(Pick(0, static_cast<int>(kCodes.size()) - 1))];
        if (skip_.count(code) != 0)
            continue;
        // Codes 23 and 55 replace the whole mix, so they can be made rarer: with recallOneIn_ at
        // 10, one draw in ten is kept. The value has to be at least 1.
        if ((code == 23 || code == 55) && Pick(0, recallOneIn_ - 1) != 0)
            continue;
        std::vector<Frame> frames = Edit(code);
        if (!frames.empty())
            return frames;
    }
}

std::vector<RandomClient::Frame> RandomClient::Edit(int code)
{
    // Channel and bit are drawn for every code, also for those that use neither, and so always
    // take their place in the random sequence.
    const int ch = Channel();
    const int bit = Pick(0, 1);
    switch (code) {
    case 1: {
        static constexpr std::array<int, 15> kSubs = {0, 1, 2, 4, 5, 10, 11, 12, 13, 15, 16, 18, 19, 26, 28};
        // The upper bound has to follow the length of kSubs. A sub added to the list also needs
        // its own case, as the default below sends 28.
        const int sub = kSubs[static_cast<std::size_t>(Pick(0, 14))];
        switch (sub) {
        case 0: return WithPartner(code, {0, Pick(0, 72), ch}, 2, ch);
        case 1: return WithPartner(code, {1, Pick(0, 191), ch}, 2, ch);
        // Of the subs that address a channel, this is the one sent without a partner frame, so
        // linked channels can differ in it.
        case 2: return {Ordinary(code, {2, Pick(0, 60), ch})};
        case 4: {
            const int fx = Pick(0, fx_ - 1);
            // In the larger family the effect implies the bank of channels: 0 to 3 take channels 0
            // to 15, and 4 to 7 take 16 to 29. The frame carries the channel modulo 16, so channel
            // 20 is sent as 4.
            const int sendCh = big_ ? (fx < 4 ? Pick(0, 15) : Pick(16, 29)) : ch;
            return WithPartner(code, {4, Pick(0, 131), sendCh % 16, fx}, 2, sendCh % 16);
        }
        case 5: return WithPartner(code, {5, Pick(0, 131), ch, Pick(0, aux_ - 1)}, 2, ch);
        case 10: return {Ordinary(code, {10, Pick(0, 191), Pick(0, fx_ - 1)})};
        case 11: return {Ordinary(code, {11, Pick(0, 131), Pick(0, fx_ - 1)})};
        case 12: return {Ordinary(code, {12, Pick(0, 60), Pick(0, fx_ - 1)})};
        case 13: return {Ordinary(code, {13, Pick(0, 131), Pick(0, fx_ - 1), Pick(0, aux_ - 1)})};
        case 15: return {Ordinary(code, {15, Pick(0, 191)})};
        case 16: return {Ordinary(code, {16, Pick(0, 191), Pick(0, 1)})};
        case 18: return {Ordinary(code, {18, Pick(0, 191), Pick(0, aux_ - 1)})};
        case 19: return {Ordinary(code, {19, Pick(0, 191), Pick(0, aux_ - 1)})};
        case 26: return {Ordinary(code, {26, Pick(0, 191), Pick(0, 1)})};
        default: return {Ordinary(code, {28, Pick(0, 191), Pick(0, 3)})};
        }
    }
    case 2: {
        static constexpr std::array<int, 15> kSubs = {0, 8, 12, 13, 14, 18, 19, 20, 23, 24, 33, 35, 37, 38, 39};
        const int sub = kSubs[static_cast<std::size_t>(Pick(0, 14))];
        switch (sub) {
        case 0:
        case 8:
        case 39: return WithPartner(code, {sub, bit, ch}, 2, ch);
        case 14: return {Ordinary(code, {14, bit, Pick(0, fx_ - 1), Pick(0, aux_ - 1)})};
        case 19:
        case 20:
        case 33: return {Ordinary(code, {sub, bit, 0})};
        case 23:
        case 24: return {Ordinary(code, {sub, bit, Pick(0, aux_ - 1)})};
        case 35:
        case 38: return {Ordinary(code, {sub, bit, Pick(0, 3)})};
        case 37: return WithPartner(code, {37, bit, ch, Pick(0, 3)}, 2, ch);
        // Reached by subs 12, 13 and 18, whose index is an effect.
        default: return {Ordinary(code, {sub, bit, Pick(0, fx_ - 1)})};
        }
    }
    case 3: {
        const int sub = Pick(1, 3);
        if (sub == 1)
            return WithPartner(code, {1, bit, Pick(0, 15), Pick(0, fx_ - 1)}, 2, ch % 16);
        if (sub == 2)
            return WithPartner(code, {2, bit, ch, Pick(0, aux_ - 1)}, 2, ch);
        return WithPartner(code, {3, bit, ch}, 2, ch);
    }
    case 4: {
        const int target = Pick(0, 2);
        if (target == 0)
            return WithPartner(code, {0, bit, ch}, 2, ch);
        return {Ordinary(code, {target, bit, target == 2 ? Pick(0, aux_ - 1) : 0})};
    }
    case 5: {
        const int target = Pick(0, 2);
        if (target == 0)
            return WithPartner(code, {0, ch, 0, Pick(0, 15), Pick(0, 19)}, 1, ch);
        return {Ordinary(code, {target, target == 2 ? Pick(0, aux_ - 1) : 0, Pick(0, 2), Pick(0, 255), Pick(0, 19)})};
    }
    // The random bit travels in the top bit of the third argument: 3 with the bit set is sent as
    // 131.
    case 6: return WithPartner(code, {0, ch, Pick(0, 6) | (bit << 7), Pick(0, 28), Pick(0, 28), Pick(0, 200)}, 1, ch);
    case 7: {
        const int target = Pick(0, 2);
        // The second argument depends on the target: a channel for 0, an aux bus for 2, and 0 for
        // target 1, which has no index.
        const std::vector<int> args{target, target == 0 ? ch : target == 2 ? Pick(0, aux_ - 1) : 0,
                                    Pick(0, 31) | (bit << 7), Pick(0, 100), Pick(0, 50), Pick(0, 29), Pick(0, 150)};
        return target == 0 ? WithPartner(code, args, 1, ch) : std::vector<Frame>{Ordinary(code, args)};
    }
    case 8: {
        const int target = Pick(0, 3);
        if (target == 3)  // only the reverb has an EQ switch
            return EffectEdit(code, {3, 0, bit}, 1, 0, true);
        const int index = target == 0 ? ch : target == 2 ? Pick(0, aux_ - 1) : 0;
        return target == 0 ? WithPartner(code, {0, ch, bit}, 1, ch) : std::vector<Frame>{Ordinary(code, {target, index, bit})};
    }
    case 9: {
        // Only the main bus screen has a Flat switch; the aux screens send none.
        static constexpr std::array<int, 3> kTargets = {0, 1, 3};
        const int target = kTargets[static_cast<std::size_t>(Pick(0, 2))];
        if (target == 1)
            return {Ordinary(code, {1, 0})};
        return WithPartner(code, {target, ch}, 1, ch);
    }
    case 10: {
        const int target = Pick(0, 4);
        const int freq = Pick(20, 20000);
        // The gain takes 0 to 48, with 24 as the flat value of the factory state. In a quarter of
        // the draws the top bit is set as well.
        const int gain = Pick(0, 48) | (Pick(0, 3) == 0 ? 0x80 : 0);
        switch (target) {
        // The frequency goes out high byte first: 1000 is sent as 3 and 232.
        case 0: return WithPartner(code, {0, ch, Pick(0, 3), Pick(0, 2), gain, freq >> 8, freq & 0xFF, Pick(0, 197)}, 1, ch);
        case 1: return {Ordinary(code, {1, 0, Pick(0, 7), Pick(0, 2), gain, freq >> 8, freq & 0xFF, Pick(0, 197)})};
        case 2: return {Ordinary(code, {2, Pick(0, aux_ - 1), Pick(0, 2), Pick(0, 2), gain, freq >> 8, freq & 0xFF, Pick(0, 197)})};
        case 3: return WithPartner(code, {3, ch, Pick(0, 3), 0, gain}, 1, ch);
        default: {
            const int pair = Pick(0, 2);
            // Only pair 0 draws a band from 0 to 3; the other two pairs send band 0.
            return EffectEdit(code, {4, 0, pair == 0 ? Pick(0, 3) : 0, 0, gain, freq >> 8, freq & 0xFF, Pick(0, 197)}, 1,
                              pair, true);
        }
        }
    }
    case 11: {
        const int target = Pick(0, 1);
        return {Ordinary(code, {target, target == 1 ? Pick(0, aux_ - 1) : 0, bit})};
    }
    case 12: {
        const int target = Pick(0, 1);
        return {Ordinary(code, {target, target == 1 ? Pick(0, aux_ - 1) : 0})};
    }
    case 13: {
        const int target = Pick(0, 1);
        const int aux = target == 1 ? Pick(0, aux_ - 1) : 0;
        // Seven in eight edits move a single band. The eighth yields 32 frames, 31 bands and the
        // switch, and thereby tests a long burst.
        if (Pick(0, 7) != 0)
            return {Ordinary(code, {target, aux, Pick(0, 30), Pick(0, 48)})};
        // A graphic-EQ file loaded in the editor: every band, then the switch.
        std::vector<Frame> frames;
        for (int band = 0; band < kGeqBands; ++band)
            frames.push_back(Ordinary(code, {target, aux, band, Pick(0, 48)}));
        frames.push_back(Ordinary(11, {target, aux, bit}));
        return frames;
    }
    case 14: {
        const int freq = Pick(20, 400);
        return WithPartner(code, {0, ch, bit, freq >> 8, freq & 0xFF}, 1, ch);
    }
    case 18: return WithPartner(code, {0, ch, bit}, 1, ch);
    case 19: return {Ordinary(code, {0, 0, bit, Pick(0, 100), Pick(0, 100)})};
    case 20: {
        const int phantom = Pick(0, big_ ? 15 : 7);
        return WithPartner(code, {0, phantom, bit}, 1, phantom);
    }
    case 21: {
        if (big_ && Pick(0, 3) == 0) {
            // An effect pair: the mixer copies the first member to the second on a link.
            const int pair = Pick(0, kEffectPairs - 1);
            // The new state has to be remembered here, because EffectEdit reads this mask to
            // decide whether later edits are sent for both members.
            efxLinked_ = static_cast<uint8_t>(bit != 0 ? efxLinked_ | (1u << pair) : efxLinked_ & ~(1u << pair));
            return {Ordinary(code, {1, pair, bit})};
        }
        const int pair = Pick(0, pairs_ - 1);
        // WithPartner reads this mask, so from the next edit on, the frames for this pair are
        // doubled or sent singly again.
        linked_ = bit != 0 ? linked_ | (1u << pair) : linked_ & ~(1u << pair);
        return {Ordinary(code, {0, pair, bit})};
    }
    case 23: return {Ordinary(code, {})};
    case 25: return {Ordinary(code, {0, 0, Pick(0, 2)})};
    case 31:
        if (Pick(0, 1) == 0)
            return {Ordinary(code, {0, 0, 0, Pick(0, 99), Pick(0, 99), Pick(0, 99), Pick(0, 44), bit})};
        return {Ordinary(code, {1, ch, Pick(0, 80)})};
    case 32: return {Ordinary(code, {Pick(0, 255), Pick(0, 255), big_ ? Pick(0, 255) : 0, big_ ? Pick(0, 255) : 0})};
    case 33: return {Ordinary(code, {0, bit, Pick(0, strips_), Pick(0, 4), 8})};
    case 35: return WithPartner(code, {bit, ch}, 1, ch);
    case 36: {
        const int target = Pick(0, 2);
        const int freq = Pick(20, 20000);
        if (target != 0)
            return {Ordinary(code, {target, target == 2 ? Pick(0, aux_ - 1) : 0, bit, Pick(0, kBusSlopes - 1),
                                    freq >> 8, freq & 0xFF})};
        return EffectEdit(code, {0, 0, bit, Pick(0, kEffectSlopes - 1), freq >> 8, freq & 0xFF}, 1, Pick(0, 2), true);
    }
    case 37:
        // The smaller family sends a fixed 2 in the second argument. EffectEdit would overwrite it
        // with member 0, so it serves the larger family only.
        if (!big_)
            return {Ordinary(code, {0, 2, Pick(0, 6)})};
        return EffectEdit(code, {0, 0, Pick(0, 6)}, 1, 2, false);
    // Codes 38, 39, 40 and 41 edit effect pairs 0, 1, 2 and 3, each with the member in its own
    // last argument.
    case 38: return EffectEdit(code, {Pick(0, 200), Pick(0, 31), Pick(0, 100), Pick(0, 19), 0, 0}, 5, 0, false);
    case 39: {
        const int ms = Pick(0, 680);
        // The time is split into two bytes, high byte first: 680 is sent as 2 and 168.
        return EffectEdit(code, {ms >> 8, ms & 0xFF, Pick(0, 100), Pick(0, 19), 0}, 4, 1, false);
    }
    case 40: {
        // The modulation block: eleven bytes, and the member in the larger family.
        std::vector<int> block;
        for (int i = 0; i < 11; ++i)
            block.push_back(i == 8 || i == 9 || i == 10 ? Pick(0, 3) : Pick(0, 127));
        // Eleven arguments make a 16-byte frame and the twelfth, filled in by EffectEdit, makes
        // 17. These are the lengths FrameReader::FrameLength expects for code 40 in the two
        // families.
        if (!big_)
            return {Ordinary(code, block)};
        block.push_back(0);
        return EffectEdit(code, block, 11, 2, false);
    }
    case 41: {
        const int type = Pick(0, 2);
        // Type 2 has one more choice than the others, so the upper bound depends on the type drawn
        // just before.
        return EffectEdit(code, {type, Pick(0, type == 2 ? 12 : 11), 0, 0}, 3, 3, false);
    }
    case 42: {
        const int target = Pick(0, 2);
        if (target == 0)
            return {Ordinary(code, {0, Pick(0, 1), Pick(0, strips_), bit, Pick(0, 12)})};
        return {Ordinary(code, {target, target == 2 ? Pick(0, aux_ - 1) : 0, 0, bit, Pick(0, 12)})};
    }
    case 44: return {Ordinary(code, {0, 0, Pick(0, big_ ? 13 : 9)})};
    case 55:
    // Recall and store both draw one of the five presets. A recall may therefore name one that was
    // never stored, which the simulator answers with 255.
    case 56: return {Ordinary(code, {Pick(0, 4)})};
    // An empty list makes NextEdit draw another code.
    default: return {};
    }
}

}  // namespace qzsim

namespace qzsim {

namespace {

// Device addresses of the memory-write targets, per family (16-channel, 28-channel).
struct MemoryMap {
    int inName, efxName, auxName, dcaName, presetName;
    int inMuteGroups, inSoloGroups, groupMaskBytes, muteGroupsOn, soloGroupsOn, monLink;
    int automix, automixBytes, reserved, reservedBytes, tail, tailBytes;
};

// Matched to the fields by position. The name addresses have to agree with the factory layouts in
// DeviceMemory.cpp, and the tail ends exactly with the image: 1966 + 82 = 2048 here and 3355 + 5 =
// 3360 below.
constexpr MemoryMap kMap16{256, 1209, 1383, 1834, 1879, 1678, 1866, 2, 1714, 1878, 1825,
                           1752, 15, 1895, 68, 1966, 82};
constexpr MemoryMap kMap28{256, 2229, 2482, 3190, 3243, 2919, 3222, 4, 2971, 3242, 3173,
                           3035, 24, 3259, 90, 3355, 5};

}  // namespace

// Address and count go out high byte first, so address 1209 is sent as 4 and 185. The frame is
// nine bytes longer than its data, which is the length CommandProcessor::Handle checks before it
// writes.
RandomClient::Frame RandomClient::MemoryWrite(int address, const std::vector<uint8_t>& bytes) const
{
    const int count = static_cast<int>(bytes.size());
    Frame frame{0xF0, 0x16, id_, 17, static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address),
                static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count)};
    // Room for the whole frame first: GCC 12's optimiser otherwise warns of a copy beyond the
    // head's eight bytes, which the insert's growth rules out.
    frame.reserve(frame.size() + bytes.size() + 1);
    frame.insert(frame.end(), bytes.begin(), bytes.end());
    frame.push_back(0xF7);
    return frame;
}

std::vector<uint8_t> RandomClient::RandomBytes(int count, int lo, int hi)
{
    std::vector<uint8_t> bytes(static_cast<std::size_t>(count));
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(Pick(lo, hi));
    return bytes;
}

std::vector<RandomClient::Frame> RandomClient::MemoryEdit()
{
    const MemoryMap& m = big_ ? kMap28 : kMap16;
    // Names are eight characters from 32 to 126, the printable ASCII range.
    const auto name = [&](int address) { return MemoryWrite(address, RandomBytes(8, 32, 126)); };
    const auto groupMask = [&]() {
        std::vector<uint8_t> bytes = RandomBytes(m.groupMaskBytes);
        // The mask is big-endian, so its first byte holds the highest channels. In the larger
        // family 0x3F clears the bits of channels 30 and 31.
        bytes.front() &= big_ ? 0x3F : 0xFF;  // channels with a strip only
        return bytes;
    };
    switch (Pick(0, 9)) {
    case 0: return {name(m.inName + 8 * Channel())};
    case 1: return {name(m.efxName + 8 * Pick(0, fx_ - 1))};
    case 2: return {name(m.auxName + 8 * Pick(0, aux_ - 1))};
    // Two frames: renaming a DCA is always followed by a new preset name of 16 characters.
    case 3: return {name(m.dcaName + 8 * Pick(0, 3)), MemoryWrite(m.presetName, RandomBytes(16, 32, 126))};
    case 4: {
        const bool mute = Pick(0, 1) == 0;
        // The four group masks lie one behind the other, so the group number is multiplied by the
        // mask's width.
        return {MemoryWrite((mute ? m.inMuteGroups : m.inSoloGroups) + m.groupMaskBytes * Pick(0, 3), groupMask())};
    }
    case 5: {
        // A group switch, then the member frames the switch sends (mute or solo of channels).
        const bool mute = Pick(0, 1) == 0;
        uint8_t& on = mute ? muteGroupsOn_ : soloGroupsOn_;
        // The byte holds all four group switches, so the last state is kept and one bit is
        // flipped; a fresh random byte would change several groups at once.
        on = static_cast<uint8_t>(on ^ (1u << Pick(0, 3)));
        std::vector<Frame> frames{MemoryWrite(mute ? m.muteGroupsOn : m.soloGroupsOn, {on})};
        // Sends none to three member frames, with sub 0 for mute and 8 for solo. They are built
        // without WithPartner, so a linked channel is not repeated.
        for (int k = Pick(0, 3); k > 0; --k)
            frames.push_back(Ordinary(2, {mute ? 0 : 8, Pick(0, 1), Channel()}));
        return frames;
    }
    case 6: {
        // The monitor link: both faders at one level, then the link byte.
        const int level = Pick(0, 191);
        const int link = Pick(0, 1);
        std::vector<Frame> frames;
        // Only switching the link on brings the faders together first; switching it off sends the
        // link byte alone.
        if (link == 1) {
            frames.push_back(Ordinary(1, {26, level, 0}));
            frames.push_back(Ordinary(1, {26, level, 1}));
        }
        frames.push_back(MemoryWrite(m.monLink, {static_cast<uint8_t>(link)}));
        return frames;
    }
    case 7: {
        // Start address and length of three blocks that join without a gap and cover 28 to 202 of
        // the setup block. They replace the network address and mask but spare the name, the model
        // code at 207 and the preset number.
        static constexpr std::array<std::pair<int, int>, 3> kPages{{{28, 13}, {41, 81}, {122, 81}}};
        const auto& page = kPages[static_cast<std::size_t>(Pick(0, 2))];
        return {MemoryWrite(page.first, RandomBytes(page.second))};
    }
    case 8: return {MemoryWrite(m.automix, RandomBytes(m.automixBytes))};
    default: {
        // Writes one of two areas in full; both lie inside the image, so the presets behind it are
        // not touched.
        const bool tail = Pick(0, 1) == 0;
        return {MemoryWrite(tail ? m.tail : m.reserved, RandomBytes(tail ? m.tailBytes : m.reservedBytes))};
    }
    }
}

}  // namespace qzsim
