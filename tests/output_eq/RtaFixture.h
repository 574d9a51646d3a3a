#pragma once
// The analyser window on an application context whose link talks to an in-process simulated
// mixer; its poll timer is ticked by hand.

#include "screens/SimStripFixture.h"
#include "screens/output_eq/FrmMonitorRTA.h"
#include "support/LoopbackSim.h"
#include "support/ManualTimer.h"

#include <memory>

using qz::test::ManualTimer;

class SimRtaTest : public SimStripTest {
protected:
    void StartRta(int family)
    {
        StartMixer(family);
        auto timer = std::make_unique<ManualTimer>();
        poll = timer.get();
        window = std::make_unique<qz::output_eq::FrmMonitorRTA>(ctx.Rta, std::move(timer));
    }

    void StopRta()
    {
        window.reset();
        StopMixer();
    }

    // What the EDIT panel's RTA button does.
    void OpenWindow()
    {
        window->show();
        ctx.Shell.RtaWindowOpen = true;
    }

    // A frame of the client id the mixer gives the first client.
    static std::vector<uint8_t> Expected(uint8_t code, std::array<uint8_t, 8> args)
    {
        return testsupport::Frame(0x01, code, args);
    }

    ManualTimer* poll = nullptr;
    std::unique_ptr<qz::output_eq::FrmMonitorRTA> window;
};
