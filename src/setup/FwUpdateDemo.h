#pragma once
// "Firmware Update": loads a firmware file (".sfu") into a mixer in firmware-update mode. The
// user picks the mixer from the setup grid's addresses or types one, picks the file and starts;
// a mixer of the program that is on line at that address is freed first, then the loader
// transfers the file while the dialog shows its progress and reports its failures.

#include "platform/firmware/FwLoader.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTableWidget;

namespace qz::ui {
class ShapeSwitch;
}

namespace qz {

struct SetupContext;

class FwUpdateDemo : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kNoFileCaption = "Search .sfu file";

    explicit FwUpdateDemo(SetupContext& ctx, QWidget* parent = nullptr);

    // Events.
    void ComboSelectIPClick(int index);
    // The open-file dialog; a choice becomes the file to load, a cancel changes nothing.
    void SelectFirmwareFile();
    // Starts the update.
    void ImageSetDefaultClick();
    void FwLoadProgress(int errorCode, const QString& status, int progress);

    firmware::FwLoader& FwLoader() { return loader_; }
    QComboBox* ComboSelectIP() const { return comboSelectIP_; }
    // Entry i: the setup-grid row listed at index i of ComboSelectIP.
    const std::array<int16_t, 12>& ComboRowMap() const { return comboRowMap_; }
    QLineEdit* TextSeveralIP(int index) const { return textSeveralIP_.at(static_cast<std::size_t>(index)); }
    QFrame* FrameIPAddr() const { return frameIPAddr_; }
    QFrame* FrameIpCombo() const { return frameIpCombo_; }
    QTableWidget* MSFlexGrid1() const { return grid_; }
    QLabel* LabelVersion() const { return labelVersion_; }
    QLabel* LabelNameFile() const { return labelNameFile_; }
    ui::ShapeSwitch* ImageLoad() const { return imageLoad_; }
    ui::ShapeSwitch* ImageSetDefault() const { return imageSetDefault_; }
    QProgressBar* ProgressBar1() const { return progressBar1_; }
    QLabel* LoadingProgress() const { return loadingProgress_; }
    QLabel* Label1() const { return label1_; }

private:
    void BuildControls();
    void Form_Load();
    void ShowAddressBoxes();
    // The status, bar and percent as they stand before an update.
    void ResetProgress();
    // Frees every mixer of the program that is on line at the update's address.
    void FreeMixersAt(const std::array<uint8_t, 4>& host);

    SetupContext& ctx_;
    firmware::FwLoader loader_;
    std::array<int16_t, 12> comboRowMap_{};
    QString firmwareFile_;
    QString firmwareHost_;
    bool failureReported_ = false;

    QComboBox* comboSelectIP_ = nullptr;
    std::array<QLineEdit*, 4> textSeveralIP_{};
    QFrame* frameIPAddr_ = nullptr;
    QFrame* frameIpCombo_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLabel* labelVersion_ = nullptr;
    QLabel* labelNameFile_ = nullptr;
    ui::ShapeSwitch* imageLoad_ = nullptr;
    ui::ShapeSwitch* imageSetDefault_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
    QLabel* loadingProgress_ = nullptr;
    QLabel* label1_ = nullptr;
};

}  // namespace qz
