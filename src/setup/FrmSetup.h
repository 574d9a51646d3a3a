#pragma once
// The setup window: the list of known mixers as a grid with its device menu, the network search
// and the name editor on the CONNECTION page, and the tabs of the network pages and the
// firmware update. It shows the shared device grid of the connect state.

#include "setup/DeviceMenu.h"
#include "setup/NetworkPages.h"

#include <QWidget>
#include <array>
#include <optional>

class QFrame;
class QLabel;
class QMenu;
class QTableWidget;

namespace qz::ui {
class ShapeSwitch;
}

namespace qz {

class NetworkPage;
struct SetupContext;

class FrmSetup : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPageCount = 5;
    static constexpr int kFirmwarePage = 4;
    // Pages 1..3, in the order of NetworkPageKind.
    static constexpr int kFirstNetworkPage = 1;

    explicit FrmSetup(SetupContext& ctx, QWidget* parent = nullptr);

    // Reloads the network pages from the selected slot's setup record; sends nothing.
    void InitSetupPar();
    // The device menu's item: 0 add, 1 delete, 2 connect, 3 disconnect.
    void SendCommandToFrmSetup(int index);
    // Connects (or disconnects) the mixer of a grid row; only the row clicked last counts.
    void LoadMixer(int row);
    void ShowSetupPage(int page);
    // The network pages' loaders.
    void InitAPPar();
    void InitWLANPar();
    void InitLANPar();

    // Events.
    void LblSubSetupClick(int index);
    void LabelFWUpdClick();
    void LabelScanClick();
    void MSFlexGrid1Click(int row);
    void LblEditLabelClick();

    // The shared grid's cells onto the grid control.
    void ShowGrid();
    // The main window's device menu; its first four actions get the captions and states.
    void SetDeviceMenu(QMenu* menu) { deviceMenu_ = menu; }
    // What the last row click offered (none for the header row or a row without menu).
    const std::optional<DeviceMenuItems>& LastDeviceMenu() const { return lastMenu_; }

    QTableWidget* MSFlexGrid1() const { return grid_; }
    QLabel* LabelHost() const { return labelHost_; }
    ui::ShapeSwitch* LblSubSetup(int index) const { return tabs_.at(static_cast<std::size_t>(index)); }
    QFrame* FrameSubSetup(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    ui::ShapeSwitch* LabelScan() const { return labelScan_; }
    ui::ShapeSwitch* LblEditLabel() const { return lblEditLabel_; }
    NetworkPage* Page(NetworkPageKind kind) const { return networkPages_.at(static_cast<std::size_t>(kind)); }

private:
    void Form_Load();
    void BuildControls();
    void ConnectOrDisconnect(int row);

    SetupContext& ctx_;
    QTableWidget* grid_ = nullptr;
    QLabel* labelHost_ = nullptr;
    std::array<ui::ShapeSwitch*, kPageCount> tabs_{};
    std::array<QFrame*, kPageCount> pages_{};
    std::array<NetworkPage*, 3> networkPages_{};
    ui::ShapeSwitch* labelScan_ = nullptr;
    ui::ShapeSwitch* lblEditLabel_ = nullptr;
    ui::ShapeSwitch* labelFWUpd_ = nullptr;
    QMenu* deviceMenu_ = nullptr;
    std::optional<DeviceMenuItems> lastMenu_;
    int currentRow_ = 1;
};

}  // namespace qz
