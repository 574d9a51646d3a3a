#pragma once
// The bus screens' view of the application context: records, selections and flags from the
// context, the send routine of its link, the windows of other areas by their screen entries
// (skipped while null) and this area's own screens.

#include "screens/buses/BusHost.h"

class QWidget;

namespace qz {

class AppContext;
namespace strips {
class InputStripScreen;
}

namespace buses {

class AppBusHost : public BusHost {
public:
    explicit AppBusHost(AppContext& ctx);

    DeviceImage& Image() override;
    int StripView(int slot) const override;
    void SetStripView(int slot, int view) override;
    int SelectedAux(int slot) const override;
    void SetSelectedAux(int slot, int aux) override;
    bool PageShown(int slot, Page page) const override;
    void SetPageShown(int slot, Page page, bool shown) override;
    int& OrderEditorMode() override;
    bool& SendingSuppressed() override;
    bool ControlsBeingSet() const override;
    int SendCommand(int code, const std::array<uint8_t, 8>& args) override;
    int SendMemoryWrite(int address, std::span<const uint8_t> bytes) override;
    const std::array<std::string, 61>& PanText() const override;
    std::filesystem::path StartFolder() const override;
    BusPanelStatus& BusStatus() override;
    bool TraceButtonVisible() const override;
    bool& UsbWindowOpen() override;
    bool& RtaWindowOpen() override;

    void InitFrmInputMix(int family) override;
    void LoadInputMuteVal(int family, uint32_t mask, int channel) override;
    void LoadInputSolo(int family, uint32_t mask, int channel) override;
    void InitStatusInfo(int family) override;
    int StripScroll28() const override;
    void SetStripScroll28(int scroll) override;
    strips::StripOrder StripOrders() const override;
    void ApplyInputStripOrder(const strips::StripOrder& order) override;
    void SetEfxStripOrder(const strips::StripOrder& order) override;

    void ShowOverview(int family) override;
    void ShowInputEditor(int family) override;
    void ShowEffectsEditor() override;
    void ShowDucker(int family) override;
    void ShowFeedbackEditor(int family) override;
    void ShowMainOutput() override;
    void ShowAuxOutput() override;
    void ShowSetupWindow() override;
    void HideEditorWindow(int family, EditorWindow window) override;
    bool ShowUsbWindow() override;
    bool ShowRtaWindow() override;
    void ShowTraceWindow() override;
    void InitFamilyForms(int family) override;
    void PresetButton_Click(PresetButton button) override;

    void InitFrmBusEfx(int family) override;
    void InitFrmFaderSelect(int family) override;
    void InitFrmOutput() override;
    void ShowOutputLevels() override;
    void LoadReturnMuteVal(int family, uint32_t mask, int fx) override;
    void LoadReturnSolo(int family, uint32_t mask, int fx) override;
    void LoadMasterMuteVal(int family, uint32_t mask, int bit) override;
    void LoadMasterSolo(int family, uint32_t mask, int bit) override;
    void CopyOutputStrip(int from, int to) override;
    void ShowOrderEditor() override;
    void PlaceReturnStrips() override;

    // What the rest of the program asks of this area's screens (start-up, connect, unpacking,
    // the family switch, received names).
    void InitFrmBusGroup();
    void InitFrmMainOut();
    void InitFrmFaderMonitor(int family);
    void InitFrmBus();
    void LoadBusButton(int family, int index);
    void LoadEditButton(int family, int index);
    void SetTraceButtonVisible(bool visible);
    void BusStatusChanged();
    // The family's effect, aux and DCA names on the return strips, the aux output page and the
    // DCA masters (the last two only for the family shown).
    void ShowNameLabels(int family);
    // The USB window and the analyser, when they close: the shown family's button goes idle.
    void PaintUsbButtonIdle();
    void PaintRtaButtonIdle();

private:
    strips::InputStripScreen* InputStrips(int family) const;
    QWidget* EditorWindowOf(int family, EditorWindow window) const;

    AppContext& ctx_;
};

} // namespace buses
} // namespace qz
