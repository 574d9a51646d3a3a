#pragma once
// A timer a test ticks by hand, handed to a screen in place of the event loop's.

#include "platform/ui/TickTimer.h"

namespace qz::test {

class ManualTimer : public qz::ui::TickTimer {
public:
    // `self`, when given, learns where the timer is once the screen owns it.
    explicit ManualTimer(ManualTimer** self = nullptr)
    {
        if (self != nullptr)
            *self = this;
    }
    void start(int intervalMs) override
    {
        active = true;
        interval = intervalMs;
    }
    void setInterval(int intervalMs) override { interval = intervalMs; }
    void stop() override { active = false; }
    void Tick() { fire(); }

    bool active = false;
    int interval = 0;
};

} // namespace qz::test
