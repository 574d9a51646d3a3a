#pragma once
// One channel column of the overview panel (FrameInput): its background, cell frames, text cells
// and send bars painted from the column's look, and the cell or bar under the mouse. The panel
// receives its mouse events: a press picks the cell or bar that then gets every move and the
// release, as a pressed control keeps the mouse until the button is let go.

#include "screens/overview/OverviewLook.h"

#include <QCursor>
#include <QWidget>

class QPainter;

namespace qz::overview {

class FrmInfoMain;

// What lies under a point of a column: a text cell, or a send bar (`track`: on its track beyond
// the bar's end).
struct ColumnHit {
    enum class Kind { None, Cell, Bar };
    Kind kind = Kind::None;
    Cell cell = Cell::Gain;
    int bar = 0;
    bool track = false;
    // The point within the hit cell or bar, in twips.
    QPointF within;
};

// Where the column shows a text cell of the given kind (twips within the column).
QRectF CellRect(const OverviewFamily& f, Cell cell);
// The cells a column shows: the feedback and automix cells only on channels that have them.
bool CellShown(const OverviewFamily& f, int column, Cell cell);
ColumnHit HitAt(const OverviewFamily& f, const ColumnLook& look, int column, QPointF twips);
// What never changes in a column: its background with the bar troughs and the frames behind its
// text cells (`eliminatorCells`: the column shows feedback and automix cells).
void PaintColumnArtwork(QPainter& painter, const OverviewFamily& f, bool eliminatorCells);
// The cells and bars that take the mouse (the custom pointer): not the automix cells, nothing
// of a spare column.
bool TakesMouse(const OverviewFamily& f, int column, const ColumnHit& hit);

class OverviewColumn : public QWidget {
    Q_OBJECT
public:
    OverviewColumn(FrmInfoMain& panel, int column, const QCursor& pointer, QWidget* parent);

    int Index() const { return column_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    ColumnHit Hit(QPointF pixels) const;

    FrmInfoMain& panel_;
    int column_;
    QCursor pointer_;
    bool hoverPointer_ = false;
    ColumnHit pressed_;
};

} // namespace qz::overview
