#pragma once
// A handle on the channel's response graph: a small square in its own colour that reports the
// press, each move with the pointer's position inside it (twips) and the release.

#include <QColor>
#include <QWidget>

namespace qz::channel_eq {

class GraphHandle : public QWidget {
    Q_OBJECT
public:
    GraphHandle(const QColor& color, QWidget* parent);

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

} // namespace qz::channel_eq
