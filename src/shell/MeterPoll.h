#pragma once
// The level-meter poll: every tick asks the selected mixer for its meters (command 26),
// decodes the answer and has the screens paint it. While the selected slot is not connected
// the meters show rest values. Screens add their painters as they are created.

#include "state/MeterDecode.h"

#include <array>
#include <functional>
#include <vector>

class QLabel;

namespace qz {

class AppContext;

// The painters of one tick, in the order they run.
enum class MeterPainterKind {
    Usb,
    InputStrip,
    EfxReturn,
    SelectedBus,
    Monitor,
    MainOut,
    Output,
    InputPar,
    Aux,
    Master,
    GateLeds,
    InputGainReduction,
    MainGainReduction,
    AuxGainReduction,
};
inline constexpr int kMeterPainterKinds = 14;

// A painter gets the decoded values, the selected family and the selected slot's strip view.
using MeterPainter = std::function<void(const MeterValues& values, int family, int view)>;

class MeterPoll {
public:
    explicit MeterPoll(AppContext& ctx);

    // One tick of TimerVuMeter.
    void Tick();

    const MeterValues& Values() const { return values_; }
    void AddPainter(MeterPainterKind kind, MeterPainter painter);
    // The reconnection counters of the bus screen; either may be null.
    void SetRetryLabels(QLabel* labelRetry, QLabel* labelRetryTx);

private:
    bool Decode(std::span<const uint8_t> reply, int family);
    void Paint(MeterPainterKind kind, int family, int view);
    void PaintAll(int family, int slot);
    void UpdateCounters();

    AppContext& ctx_;
    MeterValues values_;
    std::array<std::vector<MeterPainter>, kMeterPainterKinds> painters_;
    QLabel* labelRetry_ = nullptr;
    QLabel* labelRetryTx_ = nullptr;
};

} // namespace qz
