/*
 * Gives a bus console a whole in-memory mixer to work on: the console reads and changes the device
 * image through Image(), while its traffic lands in three logs, for commands, memory writes and
 * screen calls. Each log keeps its own order, so the order between a command and a memory write
 * cannot be read back from them. The state is public, so a test fills in the image, views, flags
 * and scripted results first, then drives a console and compares the logs.
 */
#pragma once
// A bus host that records what the bus consoles send and which screens they call, for tests
// without a mixer. A send result can be scripted; sending suppressed sends nothing.

#include "link/connect/BusPanelStatus.h"
#include "screens/buses/BusHost.h"
#include "state/DeviceImage.h"
#include "state/LookupTables.h"
#include "state/RecordField.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

// Equality covers the code and all eight argument bytes, so a stray value in an unused argument
// makes two commands differ.
struct Sent {
    int code = 0;
    std::array<uint8_t, 8> args{};
    bool operator==(const Sent&) const = default;
};

struct MemWrite {
    int address = 0;
    std::vector<uint8_t> bytes;
    bool operator==(const MemWrite&) const = default;
};

// An ordinary command with its first four arguments.
inline Sent Cmd(int code, int a1, int a2, int a3 = 0, int a4 = 0)
{
    // Each argument keeps only its low byte: 131 stays 131, while -1 would become 255 and 256
    // would become 0. The last four bytes are zero, so a command that uses them has to be built as
    // a Sent directly.
    return {code, {static_cast<uint8_t>(a1), static_cast<uint8_t>(a2), static_cast<uint8_t>(a3), static_cast<uint8_t>(a4), 0, 0, 0, 0}};
}

class FakeBusHost : public qz::buses::BusHost {
public:
    FakeBusHost() : image(std::make_unique<qz::DeviceImage>()), tables(qz::BuildLookupTables()) {}

    // Any number but 1 selects Family16. Only the selection changes; the records of both families
    // stay in the image.
    void UseFamily(int family) { image->SelectedFamily = family == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16; }
    std::span<uint8_t> Record(int family, int slot = 0)
    {
        // The family comes from the argument, not from SelectedFamily, so either family's record
        // can be read whichever is selected.
        if (family == 1)
            return qz::RecordBytes(image->DeviceState28[static_cast<size_t>(slot)]);
        return qz::RecordBytes(image->DeviceState16[static_cast<size_t>(slot)]);
    }

    qz::DeviceImage& Image() override { return *image; }
    // The slot indexes a plain array without a range check, so it must lie in 0 to 11; the same
    // holds for the other per-slot methods.
    int StripView(int slot) const override { return views[static_cast<size_t>(slot)]; }
    void SetStripView(int slot, int view) override { views[static_cast<size_t>(slot)] = view; }
    int SelectedAux(int slot) const override { return selectedAux[static_cast<size_t>(slot)]; }
    void SetSelectedAux(int slot, int aux) override { selectedAux[static_cast<size_t>(slot)] = aux; }
    bool PageShown(int slot, qz::buses::Page page) const override
    {
        // The page's enum value is the second index and must be below 5.
        return pages[static_cast<size_t>(slot)][static_cast<size_t>(page)];
    }
    void SetPageShown(int slot, qz::buses::Page page, bool shown) override
    {
        pages[static_cast<size_t>(slot)][static_cast<size_t>(page)] = shown;
    }
    // Handed out by reference, so a console sets the mode by assignment and leaves no entry in the
    // call log.
    int& OrderEditorMode() override { return orderEditorMode; }
    bool& SendingSuppressed() override { return sendingSuppressed; }
    bool ControlsBeingSet() const override { return controlsBeingSet; }
    int SendCommand(int code, const std::array<uint8_t, 8>& args) override
    {
        // Returns before the log and the result queue are touched, so a scripted result stays
        // queued for the next send that is not suppressed.
        if (sendingSuppressed)
            return 0;
        // Logged before the result is taken, so a send scripted to fail still appears in the log.
        sent.push_back({code, args});
        return NextResult();
    }
    int SendMemoryWrite(int address, std::span<const uint8_t> bytes) override
    {
        if (sendingSuppressed)
            return 0;
        // The span only borrows the caller's bytes, so they are copied to outlive the call. The
        // result then comes from the same queue as for commands: with {-1}, whichever kind of send
        // comes first gets the -1.
        writes.push_back({address, std::vector<uint8_t>(bytes.begin(), bytes.end())});
        return NextResult();
    }
    const std::array<std::string, 61>& PanText() const override { return tables.PanText; }
    std::filesystem::path StartFolder() const override { return startFolder; }
    qz::BusPanelStatus& BusStatus() override { return status; }
    bool TraceButtonVisible() const override { return traceButtonVisible; }
    bool& UsbWindowOpen() override { return usbOpen; }
    bool& RtaWindowOpen() override { return rtaOpen; }

    void InitFrmInputMix(int family) override { Call("InitFrmInputMix", family); }
    void LoadInputMuteVal(int family, uint32_t mask, int channel) override { Call("LoadInputMuteVal", family, mask, channel); }
    void LoadInputSolo(int family, uint32_t mask, int channel) override { Call("LoadInputSolo", family, mask, channel); }
    void InitStatusInfo(int family) override { Call("InitStatusInfo", family); }
    int StripScroll28() const override { return stripScroll; }
    void SetStripScroll28(int scroll) override { stripScroll = scroll; }
    qz::strips::StripOrder StripOrders() const override { return order; }
    // Only the input part of the given order is taken; the effects part keeps its value, and
    // SetEfxStripOrder does the reverse.
    void ApplyInputStripOrder(const qz::strips::StripOrder& o) override { order.input = o.input; Call("ApplyInputStripOrder"); }
    void SetEfxStripOrder(const qz::strips::StripOrder& o) override { order.efx = o.efx; Call("SetEfxStripOrder"); }

    void ShowOverview(int family) override { Call("ShowOverview", family); }
    void ShowInputEditor(int family) override { Call("ShowInputEditor", family); }
    void ShowEffectsEditor() override { Call("ShowEffectsEditor"); }
    void ShowDucker(int family) override { Call("ShowDucker", family); }
    void ShowFeedbackEditor(int family) override { Call("ShowFeedbackEditor", family); }
    void ShowMainOutput() override { Call("ShowMainOutput"); }
    void ShowAuxOutput() override { Call("ShowAuxOutput"); }
    void ShowSetupWindow() override { Call("ShowSetupWindow"); }
    void HideEditorWindow(int family, qz::buses::EditorWindow window) override
    {
        // Logged as "Hide", not under the method's name, with the window as its enum number:
        // family 1 and window value 2 give "Hide 1 2".
        Call("Hide", family, static_cast<int>(window));
    }
    // The call is logged even when the scripted answer is false, and the open flag is left for the
    // caller to set through UsbWindowOpen().
    bool ShowUsbWindow() override { Call("ShowUsbWindow"); return usbWindowExists; }
    bool ShowRtaWindow() override { Call("ShowRtaWindow"); return rtaWindowExists; }
    void ShowTraceWindow() override { Call("ShowTraceWindow"); }
    void InitFamilyForms(int family) override { Call("InitFamilyForms", family); }

    void InitFrmBusEfx(int family) override { Call("InitFrmBusEfx", family); }
    void InitFrmFaderSelect(int family) override { Call("InitFrmFaderSelect", family); }
    void InitFrmOutput() override { Call("InitFrmOutput"); }
    void ShowOutputLevels() override { Call("ShowOutputLevels"); }
    void LoadReturnMuteVal(int family, uint32_t mask, int fx) override { Call("LoadReturnMuteVal", family, mask, fx); }
    void LoadReturnSolo(int family, uint32_t mask, int fx) override { Call("LoadReturnSolo", family, mask, fx); }
    void LoadMasterMuteVal(int family, uint32_t mask, int bit) override { Call("LoadMasterMuteVal", family, mask, bit); }
    void LoadMasterSolo(int family, uint32_t mask, int bit) override { Call("LoadMasterSolo", family, mask, bit); }
    void CopyOutputStrip(int from, int to) override { Call("CopyOutputStrip", from, to); }
    // Logs the mode held at this moment, so a console has to set it before opening the editor for
    // the entry to show it.
    void ShowOrderEditor() override { Call("ShowOrderEditor", orderEditorMode); }
    void PlaceReturnStrips() override { Call("PlaceReturnStrips"); }

    // Calls whose name starts with `prefix`.
    std::vector<std::string> CallsOf(const std::string& prefix) const
    {
        // The prefix may reach into the arguments, as "LoadReturnMuteVal 0" for family 0 alone,
        // but a short one also catches longer names that begin alike.
        std::vector<std::string> found;
        for (const std::string& c : calls)
            if (c.rfind(prefix, 0) == 0)
                found.push_back(c);
        return found;
    }
    void Clear()
    {
        // Only the logs are emptied. Unused scripted results, the image, views and flags carry
        // over into the next step of a test.
        sent.clear();
        writes.clear();
        calls.clear();
    }

    std::unique_ptr<qz::DeviceImage> image;
    qz::LookupTables tables;
    std::array<int, 12> views{};
    std::array<int, 12> selectedAux{};
    std::array<std::array<bool, 5>, 12> pages{};
    int orderEditorMode = 0;
    bool sendingSuppressed = false;
    bool controlsBeingSet = false;
    std::deque<int> results;
    std::vector<Sent> sent;
    std::vector<MemWrite> writes;
    std::vector<std::string> calls;
    std::filesystem::path startFolder = ".";
    qz::BusPanelStatus status;
    bool traceButtonVisible = false;
    bool usbOpen = false;
    bool rtaOpen = false;
    bool usbWindowExists = true;
    bool rtaWindowExists = true;
    int stripScroll = 0;
    qz::strips::StripOrder order = qz::strips::IdentityStripOrder();

private:
    int NextResult()
    {
        // Results are used up front to back, and an empty queue yields 0, so a test scripts only
        // as far as the last result that matters.
        if (results.empty())
            return 0;
        const int r = results.front();
        results.pop_front();
        return r;
    }
    template <typename... Args>
    void Call(const std::string& name, Args... args)
    {
        // Joins the name and the arguments with single spaces, in order: family 0, mask 8 and
        // effect 3 give "LoadReturnMuteVal 0 8 3". Arguments must be numbers, since std::to_string
        // takes nothing else, and an unsigned mask prints as a positive decimal even with its top
        // bit set.
        std::string line = name;
        ((line += " " + std::to_string(args)), ...);
        calls.push_back(line);
    }
};
