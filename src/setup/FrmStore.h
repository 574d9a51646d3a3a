#pragma once
// The modal preset dialog: lists the five presets stored in the selected mixer and either
// stores the current settings into one of them under a name, or recalls one.

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;

namespace qz::ui {
class ShapeSwitch;
class UpDownArrows;
}

namespace qz {

struct SetupContext;

class FrmStore : public QDialog {
    Q_OBJECT
public:
    // Opens in the mode the context's PresetRecallMode names (1 recall, 0 store).
    explicit FrmStore(SetupContext& ctx, QWidget* parent = nullptr);

    // 0 stores or recalls, 1 cancels.
    void RunStoreRecall(int index);
    void List1Click(int index);
    void List1DblClick(int index);
    void UpDownPosChange();

    bool RecallMode() const { return recallMode_; }
    QListWidget* List1() const { return list1_; }
    QLineEdit* Text1() const { return text1_; }
    // Arrows only: the position shows once, in LabelPos1, numbered as the list numbers it.
    ui::UpDownArrows* UpDownPos() const { return upDownPos_; }
    QLabel* LabelPos1() const { return labelPos1_; }
    QLabel* Label2() const { return label2_; }
    ui::ShapeSwitch* LabelBtnCursor(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

private:
    void BuildControls();
    void PlaceControls();
    void Form_Load();
    void ShowPosition(int index);

    SetupContext& ctx_;
    const bool recallMode_;
    QListWidget* list1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLabel* labelText1_ = nullptr;
    ui::UpDownArrows* upDownPos_ = nullptr;
    QLabel* labelPos1_ = nullptr;
    QLabel* labelPos_ = nullptr;
    QLabel* label2_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
    std::array<ui::ShapeSwitch*, 2> buttons_{};
};

}  // namespace qz
