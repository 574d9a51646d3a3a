#pragma once
// What the console's bus screens use of the rest of the program: the device image and the
// per-slot view state, the send routine and the flags, the status area of the bus panel, the
// input strips and their order, the editor windows the EDIT panel shows and this area's own
// screens as they reach each other. The application context implements it by forwarding; a
// screen that does not exist yet is a null entry and its operations do nothing.

#include "screens/strips/StripOrderFile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace qz {

struct BusPanelStatus;
struct DeviceImage;

namespace buses {

// The editor windows of a family, one per EDIT page.
enum class EditorWindow { Overview, InputEditor, EffectsEditor, Ducker, FeedbackEditor, MainOutput, AuxOutput, OutputLevels, Setup };

// Per-slot flags of the EDIT page shown.
enum class Page { InputPar, Output, Aux, Master, EditEfx };

// The preset buttons the EDIT panels carry for the selected slot.
enum class PresetButton { UpdateGui, SetDefault, Recall, Store, Save, Load };

class BusHost {
public:
    virtual ~BusHost() = default;

    // ---- Records, view state, flags and the send routine.
    virtual DeviceImage& Image() = 0;
    // SelectedBus, SelectedAux and the page flags of a slot.
    virtual int StripView(int slot) const = 0;
    virtual void SetStripView(int slot, int view) = 0;
    virtual int SelectedAux(int slot) const = 0;
    virtual void SetSelectedAux(int slot, int aux) = 0;
    virtual bool PageShown(int slot, Page page) const = 0;
    virtual void SetPageShown(int slot, Page page, bool shown) = 0;
    // 1 opens the strip-order editor on the effect page, any other value on the input page.
    virtual int& OrderEditorMode() = 0;
    virtual bool& SendingSuppressed() = 0;
    virtual bool ControlsBeingSet() const = 0;
    // Command to the selected slot: 0 done or nothing sent, -1 link lost.
    virtual int SendCommand(int code, const std::array<uint8_t, 8>& args) = 0;
    // Memory write (command 17) of `bytes` at device `address` to the selected slot.
    virtual int SendMemoryWrite(int address, std::span<const uint8_t> bytes) = 0;
    virtual const std::array<std::string, 61>& PanText() const = 0;
    virtual std::filesystem::path StartFolder() const = 0;
    // The bus panel's family selector and remote-device labels.
    virtual BusPanelStatus& BusStatus() = 0;
    virtual bool TraceButtonVisible() const = 0;
    virtual bool& UsbWindowOpen() = 0;
    virtual bool& RtaWindowOpen() = 0;

    // ---- The input strips, the overview panel and the strip order.
    virtual void InitFrmInputMix(int /*family*/) {}
    // The input strip's MUTE or SOLO button (and the overview's solo cell) from bit `channel`.
    virtual void LoadInputMuteVal(int /*family*/, uint32_t /*mask*/, int /*channel*/) {}
    virtual void LoadInputSolo(int /*family*/, uint32_t /*mask*/, int /*channel*/) {}
    virtual void InitStatusInfo(int /*family*/) {}
    virtual int StripScroll28() const { return 0; }
    // Moves the 28-channel strips and overview columns to a scroll of 0..16 strip widths.
    virtual void SetStripScroll28(int /*scroll*/) {}
    virtual strips::StripOrder StripOrders() const { return strips::IdentityStripOrder(); }
    // Makes an input order live and places the strips again, on the page they showed.
    virtual void ApplyInputStripOrder(const strips::StripOrder& /*order*/) {}
    // Makes an effect-return order live.
    virtual void SetEfxStripOrder(const strips::StripOrder& /*order*/) {}

    // ---- Windows of other areas. Each Show initialises its window (where it has an
    // initialisation), shows it and brings it to the front.
    virtual void ShowOverview(int /*family*/) {}
    virtual void ShowInputEditor(int /*family*/) {}
    virtual void ShowEffectsEditor() {}
    virtual void ShowDucker(int /*family*/) {}
    virtual void ShowFeedbackEditor(int /*family*/) {}
    virtual void ShowMainOutput() {}
    virtual void ShowAuxOutput() {}
    virtual void ShowSetupWindow() {}
    virtual void HideEditorWindow(int /*family*/, EditorWindow /*window*/) {}
    // Show the window (not modal) or bring it to the front; false while it does not exist.
    virtual bool ShowUsbWindow() { return false; }
    virtual bool ShowRtaWindow() { return false; }
    // The trace window of sent frames, floating inside the main window.
    virtual void ShowTraceWindow() {}
    // Makes a family current without a device (the family selector).
    virtual void InitFamilyForms(int /*family*/) {}
    // The preset operations behind the EDIT panels' preset buttons.
    virtual void PresetButton_Click(PresetButton /*button*/) {}

    // ---- This area's screens as they reach each other.
    virtual void InitFrmBusEfx(int /*family*/) {}
    virtual void InitFrmFaderSelect(int /*family*/) {}
    virtual void InitFrmOutput() {}
    virtual void ShowOutputLevels() {}
    virtual void LoadReturnMuteVal(int /*family*/, uint32_t /*mask*/, int /*fx*/) {}
    virtual void LoadReturnSolo(int /*family*/, uint32_t /*mask*/, int /*fx*/) {}
    virtual void LoadMasterMuteVal(int /*family*/, uint32_t /*mask*/, int /*bit*/) {}
    virtual void LoadMasterSolo(int /*family*/, uint32_t /*mask*/, int /*bit*/) {}
    // The aux output page shows strip `to` as strip `from` (fader, text and MUTE).
    virtual void CopyOutputStrip(int /*from*/, int /*to*/) {}
    // Modal strip-order editor, on the page of OrderEditorMode.
    virtual void ShowOrderEditor() {}
    // The 28-channel return strips placed again in the effect order, on the page they showed.
    virtual void PlaceReturnStrips() {}
};

} // namespace buses
} // namespace qz
