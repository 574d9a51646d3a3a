#include "shell/MeterPoll.h"

#include "link/DeviceSlots.h"
#include "link/SendCommand.h"
#include "shell/AppContext.h"

#include <QLabel>

#include <charconv>
#include <iterator>

namespace qz {

MeterPoll::MeterPoll(AppContext& ctx) : ctx_(ctx) {}

void MeterPoll::AddPainter(MeterPainterKind kind, MeterPainter painter)
{
    painters_[static_cast<size_t>(kind)].push_back(std::move(painter));
}

void MeterPoll::SetRetryLabels(QLabel* labelRetry, QLabel* labelRetryTx)
{
    labelRetry_ = labelRetry;
    labelRetryTx_ = labelRetryTx;
}

void MeterPoll::Tick()
{
    LinkContext& link = ctx_.Link;
    if (link.MeterPaused) {
        return;
    }
    const int slot = SelectedDeviceOf(ctx_.Image);
    const int family = SelectedFamilyOf(ctx_.Image);
    const SendResult result = ExchangeCommand(link, slot, CmdMeterPoll, CommandArgs{});
    if (result == SendResult::Lost) {
        return;
    }

    if (link.GarbledReply) {
        // The answer did not end properly: keep showing the previous values once.
        link.GarbledReply = false;
    } else if (!SlotConnected(ctx_.Image, slot)) {
        // Rest values are decoded from a buffer of our own: the shared answer buffer may belong
        // to an exchange that is still under way.
        std::array<uint8_t, MeterReplyLength28> rest{};
        WriteRestValues(family, rest);
        Decode(rest, family);
    } else if (result == SendResult::Done) {
        Decode(link.ReplyBuffer, family);
    }
    // A poll that was not sent on a connected slot (another exchange under way, or sending
    // suppressed) leaves no answer of its own: the previous values are painted again.

    PaintAll(family, slot);
    UpdateCounters();
}

bool MeterPoll::Decode(std::span<const uint8_t> reply, int family)
{
    return family == 0 ? DecodeMeters16(reply, values_) : DecodeMeters28(reply, values_);
}

void MeterPoll::Paint(MeterPainterKind kind, int family, int view)
{
    for (const MeterPainter& painter : painters_[static_cast<size_t>(kind)]) {
        painter(values_, family, view);
    }
}

void MeterPoll::PaintAll(int family, int slot)
{
    const ShellState& shell = ctx_.Shell;
    const int view = ctx_.Connect.SelectedBus[static_cast<size_t>(slot)];
    using K = MeterPainterKind;
    if (shell.UsbWindowOpen) {
        Paint(K::Usb, family, view);
    }
    for (K kind : {K::InputStrip, K::EfxReturn, K::SelectedBus, K::Monitor, K::MainOut}) {
        Paint(kind, family, view);
    }
    const auto s = static_cast<size_t>(slot);
    if (shell.OutputShown[s]) {
        Paint(K::Output, family, view);
    }
    if (ctx_.Image.InputParShown[s]) {
        Paint(K::InputPar, family, view);
    }
    if (shell.AuxShown[s]) {
        Paint(K::Aux, family, view);
    }
    if (shell.MasterShown[s]) {
        Paint(K::Master, family, view);
    }
    if (view == 0) {
        Paint(K::GateLeds, family, view);
    }
    for (K kind : {K::InputGainReduction, K::MainGainReduction, K::AuxGainReduction}) {
        Paint(kind, family, view);
    }
}

namespace {
void ShowCount(QLabel* label, int count)
{
    if (label == nullptr) {
        return;
    }
    // Compared without building a string: this runs on every tick.
    char digits[12];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), count).ptr;
    const QLatin1StringView text(digits, end - digits);
    if (label->text() != text) {
        label->setText(text);
        label->repaint();
    }
}
} // namespace

void MeterPoll::UpdateCounters()
{
    ShowCount(labelRetry_, ctx_.Link.RetryCount);
    ShowCount(labelRetryTx_, ctx_.Link.RetryTxCount);
}

} // namespace qz
