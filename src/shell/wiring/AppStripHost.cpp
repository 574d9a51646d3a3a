/*
 * Serves the channel strips from the application context: they read records, read and change
 * selections, send commands to the selected device and have the overview repainted. Methods that
 * paint a single cell or move columns look the panel up on each call and skip it when it does not
 * exist, so the strips work without it.
 */
#include "shell/wiring/AppStripHost.h"

#include "link/SendCommand.h"
#include "screens/overview/FrmInfoMain.h"
#include "shell/AppContext.h"
#include "shell/wiring/FamilyScreens.h"

#include <algorithm>

namespace qz {

namespace {

// Clamps instead of failing: slot -1 uses entry 0, and slot kSlotCount uses the last entry.
size_t SlotIndex(int slot) { return static_cast<size_t>(std::clamp(slot, 0, kSlotCount - 1)); }

} // namespace

AppStripHost::AppStripHost(AppContext& ctx) : ctx_(ctx) {}

DeviceImage& AppStripHost::Image() { return ctx_.Image; }

int AppStripHost::StripView(int slot) const { return ctx_.Connect.SelectedBus[SlotIndex(slot)]; }

int AppStripHost::SelectedInput(int slot) const { return ctx_.Connect.SelectedInput[SlotIndex(slot)]; }

void AppStripHost::SetSelectedInput(int slot, int channel)
{
    ctx_.Connect.SelectedInput[SlotIndex(slot)] = static_cast<int16_t>(channel);
}

// A pair outside the table counts as not linked. Pair 8 gives 0 in the 16-channel table of 8
// entries, but is a real entry in the 28-channel table of 32.
int AppStripHost::PairLinked(int family, int slot, int pair) const
{
    if (pair < 0)
        return 0;
    const size_t p = static_cast<size_t>(pair);
    if (family == 1)
        return p < PairLinked28[0].size() ? PairLinked28[SlotIndex(slot)][p] : 0;
    return p < PairLinked16[0].size() ? PairLinked16[SlotIndex(slot)][p] : 0;
}

bool& AppStripHost::SendingSuppressed() { return ctx_.Link.SendingSuppressed; }

bool AppStripHost::ControlsBeingSet() const { return ctx_.Link.ControlsBeingSet; }

int AppStripHost::SendCommand(int code, const std::array<uint8_t, 8>& args)
{
    return qz::SendCommand(ctx_.Link, ctx_.Image.SelectedDevice, code, args);
}

int AppStripHost::SendMemoryWrite(int address, std::span<const uint8_t> bytes)
{
    // The table is built apart and copied in only now, so no other image is touched.
    const size_t count = std::min(bytes.size(), ctx_.Link.SendBuffer.size());
    std::copy_n(bytes.begin(), count, ctx_.Link.SendBuffer.begin());
    // Address and count take two bytes each, high byte first: address 0x1234 with 300 bytes gives
    // 0x12, 0x34, 0x01, 0x2C. The count is the limited one, so it matches what was copied into the
    // buffer.
    const std::array<uint8_t, 8> args{static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address),
                                      static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count),
                                      0, 0, 0, 0};
    return qz::SendCommand(ctx_.Link, ctx_.Image.SelectedDevice, 17, args);
}

const std::array<std::string, 61>& AppStripHost::PanText() const { return ctx_.Tables.PanText; }

std::filesystem::path AppStripHost::StartFolder() const { return ctx_.Connect.StartFolder; }

void AppStripHost::LoadChannelEditor(int family)
{
    ctx_.InitFrmInputPar(FamilyOf(family));
}

// The overview panels: the whole 16-channel panel after a fader step or mute click, the
// 28-channel send bar of the view, the solo cells, and the 28-channel columns' places.
void AppStripHost::OverviewRedrawAll() { ctx_.InitStatusInfo(MixerFamily::Family16); }

void AppStripHost::OverviewUpdateFaderInfo(int channel, int view)
{
    if (auto* panel = ctx_.Overview.Panel(1))
        panel->UpdateFaderInfo(channel, view);
}

// The solo state passed in is not used; the panel is told only which channel's cell to paint.
void AppStripHost::OverviewSoloCell(int family, int channel, bool)
{
    if (auto* panel = ctx_.Overview.Panel(family))
        panel->PaintSoloCell(channel);
}

void AppStripHost::OverviewPlaceColumn(int channel, double left)
{
    if (auto* panel = ctx_.Overview.Panel(1))
        panel->PlaceColumn(channel, left);
}

void AppStripHost::OverviewScroll(double left)
{
    if (auto* panel = ctx_.Overview.Panel(1))
        panel->ScrollColumns(left);
}

} // namespace qz
