#pragma once
// A second client of a simulated mixer that makes random edits the way the program's screens
// send them: every frame of one edit (a linked pair's partner included), values within
// the ranges the screens send. Seeded, so a run can be repeated.

#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace qzsim {

class RandomClient {
public:
    // `family` 16 or 28; `clientId` goes into byte 2 of every frame.
    RandomClient(int family, uint32_t seed, uint8_t clientId);

    // Codes never chosen (for example the ones a test cannot follow).
    void Skip(std::set<int> codes) { skip_ = std::move(codes); }
    // Input pairs linked at the start (bit p = pair p); the client follows its own link edits.
    void SetLinkedPairs(uint32_t mask) { linked_ = mask; }

    // One pick in `n` of a preset recall (55) or factory recall (23) is kept, the others drawn
    // again: the whole-memory re-reads are rare on a real console (1 in 20 by default).
    void SetRecallOneIn(int n) { recallOneIn_ = n; }

    // This share (percent) of the edits are level moves (command 1), as faders dominate a real
    // console's traffic; the rest are drawn from every code. 0 by default.
    void SetLevelShare(int percent) { levelShare_ = percent; }

    // Memory writes (command 17) among the edits, as clients write names, group tables and
    // switches, the monitor link and the network pages, and raw blocks over the bytes no
    // parameter command reaches (reserved, automix). Off by default.
    void SetMemoryWrites(bool on) { memoryWrites_ = on; }

    // The frames of the next edit, in the order they are sent.
    std::vector<std::vector<uint8_t>> NextEdit();

private:
    using Frame = std::vector<uint8_t>;
    int Pick(int lo, int hi);
    Frame Ordinary(int code, std::vector<int> args) const;
    std::vector<Frame> WithPartner(int code, std::vector<int> args, int channelArg, int channel);
    std::vector<Frame> EffectEdit(int code, std::vector<int> args, int memberArg, int pair, bool asNumber);
    std::vector<Frame> Edit(int code);
    int Channel() { return Pick(0, strips_ - 1); }
    Frame MemoryWrite(int address, const std::vector<uint8_t>& bytes) const;
    std::vector<uint8_t> RandomBytes(int count, int lo = 0, int hi = 255);
    std::vector<Frame> MemoryEdit();

    bool big_;
    int strips_, fx_, aux_, pairs_;
    uint8_t id_;
    std::mt19937 random_;
    std::set<int> skip_;
    uint32_t linked_ = 0;
    uint8_t efxLinked_ = 0;  // effect pairs, 28-channel family
    int recallOneIn_ = 20;
    int levelShare_ = 0;
    bool memoryWrites_ = false;
    uint8_t muteGroupsOn_ = 0;
    uint8_t soloGroupsOn_ = 0;
};

}  // namespace qzsim
