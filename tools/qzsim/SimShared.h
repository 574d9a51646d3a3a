#pragma once
// State of one simulated mixer shared between its network thread and the test (or main)
// thread. Every member is guarded by `mutex`; `changed` is signalled whenever the log or the
// client list changes.

#include "qzsim/AnalyserScene.h"
#include "qzsim/BootLoader.h"
#include "qzsim/CommandProcessor.h"
#include "qzsim/DeviceMemory.h"
#include "qzsim/MeterScene.h"
#include "qzsim/SimTypes.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace qzsim {

struct SimShared {
    explicit SimShared(SimConfig cfg)
        : config(std::move(cfg)),
          memory(config),
          meters(memory.Family()),
          processor(config, memory, meters, analyser),
          loader(config, memory)
    {
    }

    // Caller holds `mutex`.
    void Record(LogEntry entry)
    {
        log.push_back(std::move(entry));
        ++generation;
        changed.notify_all();
    }

    // Caller holds `mutex`. The fault for this code, counting it down.
    Fault TakeFault(int code)
    {
        const auto it = faults.find(code);
        if (it == faults.end()) {
            return {};
        }
        const Fault fault = CountDown(it->second);
        if (it->second.kind == FaultKind::None) {
            faults.erase(it);
        }
        return fault;
    }

    // Caller holds `mutex`. The fault for this boot-loader answer, counting it down.
    Fault TakeLoaderAnswerFault() { return CountDown(loaderAnswerFault); }

    // What `pending` does to one more answer; it becomes None once its count is used up.
    static Fault CountDown(Fault& pending)
    {
        if (pending.kind == FaultKind::None) {
            return {};
        }
        if (pending.after > 0) {
            --pending.after;
            return {};
        }
        const Fault fault = pending;
        if (pending.times > 0 && --pending.times == 0) {
            pending = {};
        }
        return fault;
    }

    mutable std::mutex mutex;
    std::condition_variable changed;
    uint64_t generation = 0;

    const SimConfig config;
    DeviceMemory memory;
    MeterScene meters;
    AnalyserScene analyser;
    CommandProcessor processor;
    BootLoader loader;
    std::map<int, Fault> faults;
    // Hits the boot loader's answers to loader messages.
    Fault loaderAnswerFault;
    int foreignAnswers = 0;
    uint8_t foreignId = 0;
    // Clients whose forwarded messages are dropped.
    std::set<int> forwardingDropped;
    // "Last writer": every answer carries the id of the client that last changed the memory.
    bool lastWriterIds = false;
    int lastWriter = 0;
    std::vector<LogEntry> log;
    std::vector<int> clients;
    // Links, by client port, whose last request gets no more of its answer: the number of that
    // request on the link.
    std::map<quint16, int> withheld;
    // What each link, by client port, has carried as far as the mixer has dealt with it: the bytes
    // read from the client and handled, the bytes of the answers sent, and whether an answer is
    // still due (a delayed or late one).
    struct Carried {
        uint64_t read = 0;
        uint64_t sent = 0;
        bool answerDue = false;
    };
    std::map<quint16, Carried> carried;
};

}  // namespace qzsim
