/*
 * Turns one complete command frame into a change of the device memory plus the answer bytes.
 * Handle passes the USB codes 48 to 54 to the stick; for other codes it sizes a zeroed answer with
 * AnswerLength, writes head and end byte, and lets the switch apply the frame and fill the data.
 * The memory's family decides the answer lengths, so the meter scene has to be built for that same
 * family.
 */
#include "qzsim/CommandProcessor.h"

#include "qzsim/params/ParameterCommands.h"

#include <algorithm>

namespace qzsim {
namespace {

constexpr uint8_t kStart = 0xF0;
constexpr uint8_t kMark = 0x16;
constexpr uint8_t kEnd = 0xF7;
constexpr uint8_t kPresetEmpty = 255;

enum Code : uint8_t {
    Identify = 0,
    Level = 1,
    Switch = 2,
    Listen = 3,
    MemRead = 16,
    MemWrite = 17,
    FactoryRecall = 23,
    Meters = 26,
    PresetRecall = 55,
    PresetStore = 56,
};

int Word(const std::vector<uint8_t>& frame, size_t at) { return frame[at] * 256 + frame[at + 1]; }

}  // namespace

CommandProcessor::CommandProcessor(const SimConfig& config, DeviceMemory& memory,
                                   MeterScene& meters)
    : config_(config), memory_(memory), meters_(meters)
{
}

int CommandProcessor::AnswerLength(int family, const std::vector<uint8_t>& frame)
{
    const bool big = family == 28;
    switch (frame[3]) {
    case Identify: return 30;
    // Four head bytes, the data and the end byte: a read of 100 bytes is answered with 105.
    case MemRead: return Word(frame, 6) + 5;
    case Meters: return big ? 605 : 291;
    case 34: return 36;
    case 40: return big ? 17 : 16;
    case 51: return big ? 14 : 13;
    case 50: return frame[4] == 0 ? (big ? 36 : 32) : 13;
    default: return 13;
    }
}

bool CommandProcessor::IsForwarded(int code)
{
    return (code >= 1 && code <= 14) || (code >= 17 && code <= 21) || code == 23 || code == 25 ||
           (code >= 31 && code <= 33) || (code >= 35 && code <= 42) || code == 44 ||
           code == PresetRecall || code == PresetStore;
}

CommandProcessor::Outcome CommandProcessor::Handle(const std::vector<uint8_t>& frame,
                                                   uint8_t answerId, int client)
{
    const int family = memory_.Family();
    const uint8_t code = frame[3];
    Outcome out;
    if (code >= 48 && code <= 54) {
        out.answer = usb_.Answer(frame, answerId, client, memory_);
        return out;
    }
    // Zero-filled first, so a command that adds no data still returns an answer of full length,
    // and a successful preset recall leaves byte 4 at 0.
    out.answer.assign(static_cast<size_t>(AnswerLength(family, frame)), 0);
    std::vector<uint8_t>& a = out.answer;
    a[0] = kStart;
    a[1] = kMark;
    a[2] = answerId;
    a[3] = code;
    a.back() = kEnd;
    out.forward = IsForwarded(code);

    switch (code) {
    case Identify: {
        a[4] = kMark;
        a[5] = config_.connectionMode;
        std::copy(config_.uniqueId.begin(), config_.uniqueId.end(), a.begin() + 6);
        a[12] = memory_.ModelCode();
        // The 16 name bytes fill 13 to 28, which leaves byte 29 of the 30 for the end byte.
        const auto name = memory_.Name();
        std::copy(name.begin(), name.end(), a.begin() + 13);
        break;
    }
    case Level:
        memory_.ApplyLevel(frame[4], frame[5], frame[6], frame[7]);
        break;
    case Switch:
        memory_.ApplySwitch(frame[4], frame[5], frame[6], frame[7]);
        break;
    case Listen:
        memory_.ApplyListen(frame[4], frame[5], frame[6], frame[7]);
        break;
    case MemRead: {
        // Read pads with zeros outside the memory, so it yields the requested count and the copy
        // ends just before the end byte.
        const std::vector<uint8_t> data = memory_.Read(Word(frame, 4), Word(frame, 6));
        std::copy(data.begin(), data.end(), a.begin() + 4);
        break;
    }
    case MemWrite: {
        const int count = Word(frame, 6);
        // Eight head bytes and the end byte surround the data. Without this check a count larger
        // than the frame would make Write read past its end.
        if (frame.size() == static_cast<size_t>(count) + 9) {
            memory_.Write(Word(frame, 4), frame.data() + 8, static_cast<size_t>(count));
        }
        break;
    }
    case FactoryRecall:
        memory_.LoadFactoryMix();
        break;
    case Meters: {
        const std::vector<uint8_t>& data = meters_.Next();
        std::copy(data.begin(), data.end(), a.begin() + 4);
        break;
    }
    case PresetRecall:
        if (!memory_.RecallPreset(frame[4])) {
            a[4] = kPresetEmpty;
        }
        break;
    case PresetStore:
        memory_.StorePreset(frame[4]);
        break;
    default:
        ApplyParameterCommand(memory_, frame);
        break;
    }
    return out;
}

}  // namespace qzsim
