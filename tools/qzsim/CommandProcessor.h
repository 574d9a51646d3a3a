#pragma once
// Answers one command frame the way the mixer does: applies it to the device memory and builds
// the answer of exactly the length the client waits for. Network-free, so it is easy to test.

#include "qzsim/DeviceMemory.h"
#include "qzsim/MeterScene.h"
#include "qzsim/SimTypes.h"
#include "qzsim/UsbStick.h"

#include <cstdint>
#include <vector>

namespace qzsim {

class CommandProcessor {
public:
    struct Outcome {
        std::vector<uint8_t> answer;
        bool forward = false;  // to be passed on to the other clients
    };

    CommandProcessor(const SimConfig& config, DeviceMemory& memory, MeterScene& meters);

    // `frame` is a complete frame (F0 16 .. F7); `answerId` goes into byte 2 of the answer (and
    // is the client id an identify answer assigns); `client` is the connection it came on.
    Outcome Handle(const std::vector<uint8_t>& frame, uint8_t answerId, int client = 0);

    // Length of the answer to `frame` in the given family; for the USB answers that carry a name
    // or an entry, the length of their first part.
    static int AnswerLength(int family, const std::vector<uint8_t>& frame);

    UsbStick& Usb() { return usb_; }
    // Codes whose frames change the mixer's state and are forwarded to the other clients.
    static bool IsForwarded(int code);

private:
    const SimConfig& config_;
    DeviceMemory& memory_;
    MeterScene& meters_;
    UsbStick usb_;
};

}  // namespace qzsim
