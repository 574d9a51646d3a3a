#include "platform/ui/FaderScale.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace qz::ui {

namespace {
// How far a mark's label and line reach above and below its line, in twips, with room to spare
// for antialiasing: the label box is 240 twips high around the line.
constexpr double kMarkReach = 180.0;
} // namespace

FaderScale::FaderScale(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTwipsGeometry(this, {0, 1260, 690, 3075});
}

void FaderScale::setTravel(double top, double bottom, int steps, double knobHeight)
{
    top_ = top;
    bottom_ = bottom;
    steps_ = std::max(1, steps);
    knobHeight_ = knobHeight;
    update();
}

void FaderScale::setMarks(std::vector<Mark> marks)
{
    marks_ = std::move(marks);
    drawnLabels_.assign(marks_.size(), {});
    update();
}

void FaderScale::setLabelEdge(double twips)
{
    labelEdge_ = twips;
    update();
}

std::vector<FaderScale::Mark> FaderScale::LevelMarks(int steps)
{
    std::vector<Mark> marks;
    if (steps > 131)
        marks = {{191, "12"}, {156, "5"}};
    const std::vector<Mark> lower{{131, "0"}, {106, "5"}, {81, "10"}, {61, "20"},
                                  {41, "30"},  {31, "40"}, {11, "60"}, {0, "oo"}};
    marks.insert(marks.end(), lower.begin(), lower.end());
    return marks;
}

double FaderScale::markLine(int code) const
{
    const int position = steps_ - std::clamp(code, 0, steps_);
    return top_ + (bottom_ - top_) * position / steps_ + knobHeight_ / 2.0;
}

void FaderScale::paintEvent(QPaintEvent* event)
{
    // A lamp lying on the scale repaints a small part of it: marks wholly outside that part
    // would be clipped away, so they are not drawn at all, and a part without marks paints nothing.
    const TwipsRect area = TwipsGeometry(this);
    const double exposedTop = PixelsToTwips(event->rect().top()) - kMarkReach;
    const double exposedBottom = PixelsToTwips(event->rect().bottom() + 1) + kMarkReach;
    const auto exposed = [&](const Mark& mark) {
        const double y = markLine(mark.code) - area.top;
        return y >= exposedTop && y <= exposedBottom;
    };
    if (std::none_of(marks_.begin(), marks_.end(), exposed))
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    UseTwipsCoordinates(painter);
    // The painter works in twips, so the font's pixel size is given in twips as well.
    QFont font = KitFont(6.5);
    font.setPixelSize(font.pixelSize() * static_cast<int>(kTwipsPerPixel));
    painter.setFont(font);
    for (size_t i = 0; i < marks_.size(); ++i) {
        const Mark& mark = marks_[i];
        if (!exposed(mark))
            continue;
        const double y = markLine(mark.code) - area.top;
        painter.setPen(QPen(QColor(150, 153, 160), 15.0));
        painter.drawLine(QPointF(labelEdge_ + 30.0, y), QPointF(area.width, y));
        painter.setPen(QColor(kCaptionText));
        drawnLabels_[i] = DrawPlacedText(painter, QRectF(0.0, y - 120.0, labelEdge_, 240.0),
                                         Qt::AlignRight | Qt::AlignVCenter, mark.label);
    }
}

bool FaderScale::event(QEvent* event)
{
    return AnswerPlacedTextTip(event, this, drawnLabels_) || QWidget::event(event);
}

} // namespace qz::ui
