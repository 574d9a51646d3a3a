#pragma once
// The input strips of the 28-channel family: 30 strips in a scrolling frame behind a window of
// 16, placed in the stored strip order, with the scroll buttons below.

#include "screens/strips/InputStripScreen.h"

#include <array>

class QTimer;

namespace qz::ui {
class ShapeSwitch;
}

namespace qz::strips {

class FrmInputMix28 : public InputStripScreen {
    Q_OBJECT
public:
    explicit FrmInputMix28(StripHost& host, QWidget* parent = nullptr);

    // Hides the screen, reads the strip order, places the strips and fills them.
    void Form_Load();
    void InitilaizePosition();
    void ShowChannelfader(int fmode, int nch);
    // How many strip widths the strips are scrolled left; the bus panel's page button sets 0 or 16.
    int StripScroll28() { return Console().Pager().Scroll(); }
    void SetStripScroll28(int scroll);

    // The scroll buttons: 0 "<", 1 "<<", 2 ">>", 3 ">", 4 "Cfg".
    void LabelLeftRightClick_MouseDown(int index);
    void LabelLeftRightClick_MouseUp(int index);
    void TimerLeftRight_Timer();
    bool RepeatRunning() const;
    double StripFrameLeft() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveStripFrame();

    QWidget* fixedFrame_;
    QWidget* mobileFrame_;
    std::array<ui::ShapeSwitch*, 5> scrollButtons_{};
    QTimer* repeat_;
};

} // namespace qz::strips
