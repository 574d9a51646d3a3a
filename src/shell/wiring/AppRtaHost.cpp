/*
 * Connects the analyser screen to the shared application context. The state accessors hand out
 * references to live fields, so a write by the screen changes the context at once. Commands and
 * level polls go to the selected device, and a poll turns the outcome of its exchange into levels,
 * no levels or not connected.
 */
#include "shell/wiring/AppRtaHost.h"

#include "link/DeviceSlots.h"
#include "link/SendCommand.h"
#include "screens/output_eq/AnalyserSettings.h"
#include "shell/AppContext.h"
#include "state/RecordField.h"

#include <algorithm>

namespace qz::output_eq {

namespace {

constexpr size_t kFirstLevelByte = 4;

} // namespace

AppRtaHost::AppRtaHost(AppContext& ctx) : ctx_(ctx) {}

int16_t& AppRtaHost::RtaOn() { return ctx_.Analyser.RtaOn; }
int16_t& AppRtaHost::RtaSource() { return ctx_.Analyser.RtaSource; }
bool& AppRtaHost::RtaFromEditor() { return ctx_.Analyser.RtaFromEditor; }
bool& AppRtaHost::RtaWindowOpen() { return ctx_.Shell.RtaWindowOpen; }
int& AppRtaHost::RtaSamplesIndex() { return ctx_.Image.RtaSamplesIndex; }
int AppRtaHost::SelectedFamily() const { return SelectedFamilyOf(ctx_.Image); }

// Points straight into the selected device's setup record, so a write through the result changes
// the record. It is null for a slot or offset out of range and for a family other than 0 or 1;
// callers must test it.
uint8_t* AppRtaHost::SetupByte(int offset)
{
    DeviceImage& image = ctx_.Image;
    const int slot = SelectedDeviceOf(image);
    if (slot < 0 || slot >= kSlotCount || offset < 0 || offset >= static_cast<int>(kSetupRecordSize))
        return nullptr;
    const auto s = static_cast<size_t>(slot);
    const auto o = static_cast<size_t>(offset);
    switch (SelectedFamily()) {
    case 0: return &RecordBytes(image.DeviceSetup16[s])[o];
    case 1: return &RecordBytes(image.DeviceSetup28[s])[o];
    default: return nullptr;
    }
}

int AppRtaHost::SendCommand(int code, const CommandArgs& args)
{
    return qz::SendCommand(ctx_.Link, ctx_.Image.SelectedDevice, code, args);
}

RtaPollResult AppRtaHost::PollLevels(std::array<uint8_t, kRtaBands>& bytes)
{
    LinkContext& link = ctx_.Link;
    const int slot = ctx_.Image.SelectedDevice;
    switch (ExchangeCommand(link, slot, kRtaLevelsCode, CommandArgs{})) {
    case SendResult::Done:
        // Only this case fills the array: bytes[0] comes from reply byte 4, bytes[1] from byte 5.
        // After any other outcome the caller's array is unchanged.
        std::copy_n(link.ReplyBuffer.begin() + kFirstLevelByte, bytes.size(), bytes.begin());
        return RtaPollResult::Levels;
    case SendResult::Garbled:
        // The broken answer is this poll's own: nothing to keep for the next exchange.
        link.GarbledReply = false;
        return RtaPollResult::NoLevels;
    case SendResult::NotSent:
        return SlotConnected(ctx_.Image, slot) ? RtaPollResult::NoLevels : RtaPollResult::NotConnected;
    case SendResult::Lost: break;
    }
    return RtaPollResult::NoLevels;
}

void AppRtaHost::PaintRtaButtonIdle() { ctx_.Buses.PaintRtaButtonIdle(); }

} // namespace qz::output_eq
