#pragma once
// State of the memory re-read poll: the block tables of both families and the index of the
// block read last.

#include <array>

namespace qz {

struct MemoryPoll {
    static constexpr std::array<int, 8> SyncStart16{0, 256, 512, 768, 1024, 1280, 1536, 1792};
    static constexpr std::array<int, 8> SyncCount16{256, 256, 256, 256, 256, 256, 256, 256};
    static constexpr std::array<int, 14> SyncStart28{0,    256,  512,  768,  1024, 1280, 1536,
                                                     1792, 2048, 2304, 2560, 2816, 3072, 3328};
    static constexpr std::array<int, 14> SyncCount28{256, 256, 256, 256, 256, 256, 256,
                                                     256, 256, 256, 256, 256, 256, 32};

    static constexpr int kStartIntervalMs = 10001;
    static constexpr int kPollIntervalMs = 1000;

    int SyncIndex = 7;
    int IntervalMs = kStartIntervalMs;
};

}  // namespace qz
