#pragma once
// The input overview panel of one family (FrmInfoMain for the 16-channel family, FrmInfoMain28 for
// the 28-channel family: one design, two instances): the MIXER page's grid of every input channel
// with its gain, send bars, processing cells, ducker, mute preset, solo, feedback row and automix
// row. The 28-channel columns lie in the frame FrameChMobile that scrolls sideways behind the
// viewport FrameChFix with the strips. The screen shows the console's look and passes the
// columns' mouse events to it; the public operations run on the console and repaint.

#include "platform/ui/TextFit.h"
#include "screens/overview/OverviewColumn.h"
#include "screens/overview/OverviewConsole.h"

#include <QCursor>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <vector>

namespace qz::overview {

class FrmInfoMain : public QWidget {
    Q_OBJECT
public:
    FrmInfoMain(OverviewHost& host, int family, QWidget* parent = nullptr);

    OverviewConsole& Console() { return console_; }
    const OverviewConsole& Console() const { return console_; }
    int Family() const { return console_.Family(); }

    // Hides the panel, fills it and puts it at its start place.
    void Form_Load();

    // Public operations, in the panel's order.
    void SendPositionToInfo(int pos);
    void InitStatusInfo();
    void UpdateFaderInfo(int j, int nbus);
    void RefreshFbkLabelExtenal();
    void AutoMixerInit();

    // What the 28-channel strips do to the panel: place a channel's column in the scrolling
    // frame, and scroll the frame (its Left in twips).
    void PlaceColumn(int column, double left);
    void ScrollColumns(double left);

    // Painters of the cells the other screens change, each from the selected slot's record.
    void PaintGainCell(int ch);
    void PaintDelayCell(int ch);
    void PaintGateCell(int ch);
    void PaintCmpCell(int ch);
    void PaintPeqCell(int ch);
    void PaintHpCell(int ch);
    void PaintDuckerCell(int ch);
    void PaintMutePstCell(int ch);
    void PaintSoloCell(int ch);
    void PaintSendBar(int view, int ch);
    void RefreshLinkedInfo(int pair);

    // The columns' mouse events: a press on a cell or bar, each move while it is held, and the
    // release (`onPressed`: over the cell or bar pressed, which makes a click).
    void ColumnPressed(int column, const ColumnHit& hit);
    void ColumnMoved(int column, const ColumnHit& hit);
    void ColumnReleased(int column, const ColumnHit& hit, bool onPressed);

    // The columns' unchanging artwork, drawn once per kind of column and pixel ratio.
    const QPixmap& ColumnArtwork(bool eliminatorCells, qreal pixelRatio);

    OverviewColumn* FrameInput(int column) const { return columns_[static_cast<size_t>(column)]; }
    // Null in the 16-channel panel.
    QWidget* FrameChFix() const { return fixedFrame_; }
    QWidget* FrameChMobile() const { return mobileFrame_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Repaints the columns whose look changed and moves what moved.
    void Sync();
    void Click(int column, Cell cell);

    OverviewConsole console_;
    QCursor pointer_;
    QWidget* fixedFrame_ = nullptr;
    QWidget* mobileFrame_ = nullptr;
    std::vector<OverviewColumn*> columns_;
    std::array<QPixmap, 2> artwork_;
    // The row headings as last painted; a reduced one shows whole in its tool tip.
    std::vector<ui::PlacedText> headings_;
};

} // namespace qz::overview
