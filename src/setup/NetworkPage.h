#pragma once
// One network page of the setup window (LAN, WLAN or ACCESS POINT): it shows and edits the
// working copy of the selected slot's setup record within its page's range, corrects typed
// address octets, and Apply writes the range to the mixer with one memory write and, once the
// mixer took it, into the setup record. The three pages differ only in their layout.

#include "setup/NetworkPages.h"

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace qz::ui {
class SecretField;
class ShapeSwitch;
}

namespace qz {

struct SetupContext;

// The tab pages of the setup window, under its tabs.
inline constexpr double kSetupPageWidthTwips = 9400;
inline constexpr double kSetupPageHeightTwips = 3660;

class NetworkPage : public QWidget {
    Q_OBJECT
public:
    enum AddressRow { RowIp, RowNet, RowGateway };
    static constexpr int kApply = 0;
    static constexpr int kCancel = 1;

    NetworkPage(SetupContext& ctx, NetworkPageKind kind, QWidget* parent = nullptr);

    const NetworkPageLayout& Layout() const { return layout_; }

    // The page loader (InitLANPar, InitWLANPar, InitAPPar): the page's range of the selected
    // slot's setup record into the working copy, then every control from the copy. The key box
    // is emptied: a stored key is never shown.
    void Init();
    void PaintEnable();
    void PaintMode();
    // Lights the security button and shows the key box (emptied) when the security takes a key.
    void PaintSecurity();
    void PaintChannel();
    void ShowAddresses();

    // Events.
    void EnableClick();
    void ModeClick(int index);
    void SecurityClick(int index);
    void ChannelChange();
    void AddressEdited(AddressRow row, int index);
    // 0 Apply, 1 Cancel.
    void BtnClick(int index);

    QLineEdit* Address(AddressRow row, int index) const;
    ui::ShapeSwitch* LabelEnable() const { return enable_; }
    ui::ShapeSwitch* LabelMode(int index) const { return modes_.at(static_cast<std::size_t>(index)); }
    ui::ShapeSwitch* LabelSecurity(int index) const { return securities_.at(static_cast<std::size_t>(index)); }
    QLineEdit* TextSSID() const { return ssid_; }
    ui::SecretField* TextKey() const { return key_; }
    QLabel* LabelKey() const { return keyLabel_; }
    QFrame* ShapeKey() const { return keyShape_; }
    QLabel* LabelChannel() const { return channelLabel_; }
    QSpinBox* UpDownChannel() const { return channel_; }
    ui::ShapeSwitch* LabelBtn(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

private:
    void BuildControls();
    void BuildAddressRows(double top);
    void BuildWirelessControls();
    void Apply();
    void Cancel();
    PageInput TypedInput() const;
    SetupBytes Edit();

    SetupContext& ctx_;
    const NetworkPageLayout& layout_;
    std::array<std::array<QLineEdit*, 4>, 3> addresses_{};
    ui::ShapeSwitch* enable_ = nullptr;
    std::array<ui::ShapeSwitch*, 2> modes_{};
    std::array<ui::ShapeSwitch*, kSecurityButtons> securities_{};
    QLineEdit* ssid_ = nullptr;
    ui::SecretField* key_ = nullptr;
    QLabel* keyLabel_ = nullptr;
    QFrame* keyShape_ = nullptr;
    QLabel* channelLabel_ = nullptr;
    QSpinBox* channel_ = nullptr;
    std::array<ui::ShapeSwitch*, 2> buttons_{};
};

}  // namespace qz
