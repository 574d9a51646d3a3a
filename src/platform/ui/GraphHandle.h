#pragma once
// A handle on a response graph: a 120 x 120-twip square in its own colour that reports the
// press, each move with the pointer's position inside it (twips) and the release. Its owner
// moves it, and may give it a cursor of its own.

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

} // namespace qz::ui
