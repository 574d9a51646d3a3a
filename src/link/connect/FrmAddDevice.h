#pragma once
// "Add Device": a mixer entered by hand, by its IPv4 address and family, into the grid row the
// user last clicked (GridSlot). Octets outside 0..255 are refused.

#include <QDialog>
#include <array>
#include <string>

class QLabel;
class QLineEdit;

namespace qz::ui {
class ShapeSwitch;
class UpDownArrows;
}

namespace qz {

struct ConnectContext;

class FrmAddDevice : public QDialog {
    Q_OBJECT
public:
    explicit FrmAddDevice(ConnectContext& ctx, QWidget* parent = nullptr);

    // 0 "OK": check and store; 1 "Cancel": close without change.
    void LabelScanClick(int index);

    QLineEdit* TextSeveralIP(int index) const { return fields_.at(static_cast<std::size_t>(index)); }
    ui::UpDownArrows* UpDownMixerType() const { return mixerType_; }
    QLabel* LabelMixerType() const { return mixerTypeLabel_; }

private:
    void UpDownMixerTypeChange();
    void Accept();

    ConnectContext& ctx_;
    std::array<QLineEdit*, 4> fields_{};
    ui::UpDownArrows* mixerType_ = nullptr;
    QLabel* mixerTypeLabel_ = nullptr;
};

// Puts a mixer into a device slot (0..10) as an entry by hand does: the grid row shows its
// address and family name off line, and the slot's entry is fresh, in use, with that address.
void AddDeviceToSlot(ConnectContext& ctx, int slot, const std::string& address, const std::string& familyName,
                     int family);

}  // namespace qz
