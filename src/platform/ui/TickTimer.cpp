/*
 * Drives a TickTimer from a QTimer on the event loop: each timeout calls fire(), which runs the
 * handler if one is set, so ticks need a running event loop.
 */
#include "platform/ui/TickTimer.h"

#include <QTimer>

namespace qz::ui {

namespace {

class EventLoopTimer : public TickTimer {
public:
    EventLoopTimer()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
    }

    void start(int intervalMs) override { timer_.start(intervalMs); }
    void setInterval(int intervalMs) override { timer_.setInterval(intervalMs); }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<TickTimer> MakeEventLoopTimer() { return std::make_unique<EventLoopTimer>(); }

} // namespace qz::ui
