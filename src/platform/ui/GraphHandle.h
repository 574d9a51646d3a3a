#pragma once
// A handle on a response graph: a 120 x 120-twip square in its own colour that reports the
// press, each move with the pointer's position inside it (twips) and the release. Its owner
// moves it, and may give it a cursor of its own. Its centre stands on the point of the curve
// it stands for; the laws below read a dragged handle the same way on every graph.

#include <QColor>
#include <QWidget>

namespace qz::ui {

class GraphHandle : public QWidget {
    Q_OBJECT
public:
    static constexpr double kSideTwips = 120.0;

    GraphHandle(const QColor& color, QWidget* parent);

    QColor color() const { return color_; }

signals:
    void pressed();
    void moved(double xTwips, double yTwips);
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor color_;
};

// A band handle's height read during a drag: the gain limited to +-12 dB, the gain shown
// during the move (cut down to tenths) and the gain code (0..48) nearest to that.
struct DraggedGain {
    double gain = 0.0;
    double shown = 0.0;
    int code = 24;
};
DraggedGain ReadDraggedGain(double db);

// The whole hertz a handle's centre points at, the fraction dropped. A handle placed on a
// whole frequency reads that frequency back, although its place went through a logarithm
// (and, on the output graphs, single precision).
int WholeHertzAt(double hz);

} // namespace qz::ui
