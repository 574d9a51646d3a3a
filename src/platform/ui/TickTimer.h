#pragma once
// A repeating timer handed to a screen, so that tests can tick it by hand instead of waiting.
// The program's timer runs on the event loop.

#include <functional>
#include <memory>

namespace qz::ui {

class TickTimer {
public:
    virtual ~TickTimer() = default;

    // Runs on every tick.
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

    virtual void start(int intervalMs) = 0;
    // The interval of the ticks after the next one.
    virtual void setInterval(int intervalMs) = 0;
    virtual void stop() = 0;

protected:
    void fire()
    {
        if (handler_)
            handler_();
    }

private:
    std::function<void()> handler_;
};

// The event loop's timer.
std::unique_ptr<TickTimer> MakeEventLoopTimer();

} // namespace qz::ui
