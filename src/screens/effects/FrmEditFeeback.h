#pragma once
// The input feedback-eliminator editor of a family: FrmEditFeeback (sources "NONE",
// "CH.1".."CH.8") and FrmEditfeeback28 ("NONE", "CH.1".."CH.16" in two rows). Per unit the
// enable switch, the frequency displacement and the source choices. Every public operation
// runs on the eliminator console and then repaints what changed.

#include "screens/effects/DuckerFbkLookWriter.h"
#include "screens/effects/FeedbackConsole.h"

#include <QWidget>

#include <array>
#include <vector>

namespace qz::ui {
class ShapeSwitch;
class ValueField;
} // namespace qz::ui

namespace qz::effects {

class FrmEditFeeback : public QWidget {
    Q_OBJECT
public:
    FrmEditFeeback(DuckerFeedbackHost& host, int family, QWidget* parent = nullptr);

    FeedbackConsole& Console() { return console_; }
    // Hides the window and fills it from the records as they are now.
    void Form_Load();

    void InitFrmEditFeeback();
    void PrintFbkBypass(int Index);
    void ShowFreqFeedback(int Index, int code);
    void PrintSrcChnFbk(int ntype, int Index);

    // The window's controls; choice j of unit u is LabelFeedback(u x choices + j).
    ui::ShapeSwitch* LabelCheckFbkByp(int unit) const { return enable_[static_cast<size_t>(unit)]; }
    ui::ValueField* TextFreqFeedback(int unit) const { return displacement_[static_cast<size_t>(unit)]; }
    ui::ShapeSwitch* LabelFeedback(int index) const { return choices_[static_cast<size_t>(index)]; }
    long WidgetWrites() const { return writer_.Writes(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildUnit(int unit);
    void Sync();

    FeedbackConsole console_;
    DuckerFbkLookWriter writer_;
    std::array<ui::ShapeSwitch*, kFeedbackUnits> enable_{};
    std::array<ui::ValueField*, kFeedbackUnits> displacement_{};
    std::array<int, kFeedbackUnits> displacementTextWrites_{};
    std::vector<ui::ShapeSwitch*> choices_;
};

} // namespace qz::effects
