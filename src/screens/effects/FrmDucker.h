#pragma once
// The ducker editor of a family: FrmDucker (16 channels in one row) and FrmDucker28 (30
// channels in two rows). The enable switch, the four parameters and, per channel, the priority
// switch and the attenuation. Every public operation runs on the ducker console and then
// repaints what changed.

#include "screens/effects/DuckerConsole.h"
#include "screens/effects/DuckerFbkLookWriter.h"

#include <QWidget>

#include <array>
#include <vector>

namespace qz::ui {
class ShapeSwitch;
class ValueField;
} // namespace qz::ui

namespace qz::effects {

class FrmDucker : public QWidget {
    Q_OBJECT
public:
    FrmDucker(DuckerFeedbackHost& host, int family, QWidget* parent = nullptr);

    DuckerConsole& Console() { return console_; }
    // Hides the window and fills it from the records as they are now.
    void Form_Load();

    void InitFrmDucker();
    void InitFrmDuckerExternal(int tipo);
    void LoadDucker();
    void UpdateLabelDuckerPrioroty(int Index);
    void PrintPriority(int idx);
    void LoadDuckerAtt(int Index);

    // The window's controls.
    ui::ShapeSwitch* LabelDuckerEnable() const { return enable_; }
    ui::ValueField* TextInCmp(int f) const { return params_[static_cast<size_t>(f)]; }
    ui::ShapeSwitch* LabelSendPriority() const { return send_; }
    QWidget* FrameInput(int cell) const { return cells_[static_cast<size_t>(cell)]; }
    ui::ShapeSwitch* LabelDuckerPrioroty(int ch) const { return priority_[static_cast<size_t>(ch)]; }
    ui::ValueField* TextDuckerAtt(int ch) const { return att_[static_cast<size_t>(ch)]; }
    // Widget properties written since the window was made.
    long WidgetWrites() const { return writer_.Writes(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildBlocks();
    void BuildCells();
    void ShowSendPointer(bool busy);
    void Sync();

    DuckerConsole console_;
    DuckerFbkLookWriter writer_;
    ui::ShapeSwitch* enable_ = nullptr;
    ui::ShapeSwitch* send_ = nullptr;
    std::array<ui::ValueField*, kDuckerParams> params_{};
    std::array<int, kDuckerParams> paramTextWrites_{};
    std::vector<QWidget*> cells_;
    std::vector<ui::ShapeSwitch*> priority_;
    std::vector<ui::ValueField*> att_;
    std::vector<int> attTextWrites_;
};

} // namespace qz::effects
