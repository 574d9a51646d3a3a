#pragma once
// A handle on a response graph (Label5): a small square of its own colour, with a cursor of
// its own while the pointer is over it. It reports the press, every move while pressed (the
// pointer relative to its top left corner, in twips) and the release; its owner moves it.

#include <QColor>
#include <QWidget>

namespace qz::outputs {

class GraphHandle : public QWidget {
    Q_OBJECT
public:
    static constexpr double kSideTwips = 120.0;

    GraphHandle(QColor colour, QWidget* parent);

    QColor colour() const { return colour_; }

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
    QColor colour_;
};

} // namespace qz::outputs
