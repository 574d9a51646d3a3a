#pragma once
// The real-time analyser window "RTA": the mixer analyser's 31 band levels as bars over a
// logarithmic frequency grid, polled every 80 ms while the analyser is on. The "Channel" menu
// chooses the source, "Samples" the samples window; the dB axis zooms in five levels and moves
// in 5-dB steps; the left button on the plot reads level and frequency. Created hidden at
// start-up; every showing after a close loads it anew.

#include "platform/ui/ClosingWindow.h"
#include "platform/ui/TickTimer.h"
#include "screens/output_eq/RtaHost.h"
#include "screens/output_eq/RtaPlot.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;

namespace qz::output_eq {

class RtaPlotView;

class FrmMonitorRTA : public ui::ClosingWindow<QMainWindow> {
    Q_OBJECT
public:
    explicit FrmMonitorRTA(RtaHost& host, std::unique_ptr<ui::TickTimer> timer = {}, QWidget* parent = nullptr);
    ~FrmMonitorRTA() override;

    // What the mixer reported (received command 33, the setup block's sync); nothing is sent.
    void SetChannelMode(int source, int on);
    void SetSamplesWlen(int index);
    void TrelmMonitorInit();
    void PrintMonitorPlot();

    // Events.
    void TimerSpectrum_Timer();
    void ChannelMode_Click(int item);
    void SamplesWlen_Click(int item);
    void ZoomXYAxisF_Click();
    void ZoomtoOriginalF_Click();
    // 0 zoom in, 1 zoom out.
    void ImgFZoom_Click(int index);
    // 0 scale down, 1 scale up.
    void ImgFShift_Click(int index);
    void ImgFShiftReset_Click();

    bool Loaded() const { return loaded_; }
    const RtaScale& Scale() const { return scale_; }
    bool HasLevels() const { return hasLevels_; }
    const RtaLevels& Levels() const { return levels_; }
    QMenu* ChannelMenu(int family) const { return family == 1 ? channelSelect28_ : channelSelect_; }
    QMenu* SamplesMenu() const { return samplesWindow_; }
    QMenu* ZoomMenu() const { return zoomMenu_; }
    QAction* ChannelItem(int family, int item) const;
    QAction* SamplesItem(int item) const { return samplesWlen_[static_cast<size_t>(item)]; }
    QLabel* YLabel(int i) const { return ylabels_[static_cast<size_t>(i)]; }
    QLabel* XLabel(int i) const { return xlabels_[static_cast<size_t>(i)]; }
    QLabel* Readout() const { return lblFreqGain_; }
    QWidget* Plot() const;
    QWidget* ZoomFrame() const { return frameFZoom_; }
    QPushButton* ZoomButton(int i) const { return imgFZoom_[static_cast<size_t>(i)]; }
    QPushButton* ShiftButton(int i) const { return imgFShift_[static_cast<size_t>(i)]; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // "Close RTA window", the close box, the main window's exit: the analyser off.
    void Form_Unload() override;

private:
    friend class RtaPlotView;

    void BuildMenus();
    void BuildControls();
    void Form_Load();
    void Form_Resize();
    void PlaceAxisLabels();
    void SetZoomShift(int zoom, int shift);
    void PrintYLabels();
    void UpdateZoomButtons();
    void CheckOnly(const std::vector<QAction*>& items, int item);
    void SetSamplesTitle(int index);
    QString ChannelCaption(int family, int item) const;
    uint8_t SamplesByte();
    void SendSetup(bool on, int source, uint8_t samples);

    // Plot mouse (twips inside the plot).
    void PlotPressed(bool left, double x, double y, QPoint global);
    void ShowReadout(double x, double y);
    void PlotMoved(double x, double y);
    void PlotReleased(bool left);

    RtaHost& host_;
    std::unique_ptr<ui::TickTimer> timer_;
    RtaScale scale_;
    RtaLevels levels_{};
    bool hasLevels_ = false;
    bool readoutActive_ = false;
    bool loaded_ = false;

    RtaPlotView* pictureF_ = nullptr;
    QWidget* frameFZoom_ = nullptr;
    std::array<QPushButton*, 2> imgFZoom_{};
    std::array<QPushButton*, 2> imgFShift_{};
    QPushButton* imgFShiftReset_ = nullptr;
    QLabel* lblFreqGain_ = nullptr;
    std::array<QLabel*, 7> ylabels_{};
    std::array<QLabel*, 5> xlabels_{};
    std::array<QLabel*, 2> showCursor_{};

    QMenu* zoomMenu_ = nullptr;
    QAction* zoomXYAxisF_ = nullptr;
    QMenu* channelSelect_ = nullptr;
    QMenu* channelSelect28_ = nullptr;
    std::vector<QAction*> channelMode_;
    std::vector<QAction*> channelMode28_;
    QMenu* samplesWindow_ = nullptr;
    std::vector<QAction*> samplesWlen_;
};

// Paints the plot of the scale's size: the grid and, once a poll brought levels, the bars.
void PaintRtaPlot(QPainter& painter, const RtaScale& scale, const RtaLevels* levels);

} // namespace qz::output_eq
