#include "platform/ui/UpDownArrows.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace qz::ui {

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setArrowType(arrow == up_ ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(arrow);
    }
    connect(up_, &QToolButton::clicked, this, [this] { setValue(value_ + 1); });
    connect(down_, &QToolButton::clicked, this, [this] { setValue(value_ - 1); });
    showEnds();
}

void UpDownArrows::setValue(int value)
{
    const int next = std::clamp(value, minimum_, maximum_);
    if (next == value_)
        return;
    value_ = next;
    showEnds();
    emit valueChanged(value_);
}

void UpDownArrows::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    const int before = value_;
    value_ = std::clamp(value_, minimum_, maximum_);
    showEnds();
    if (value_ != before)
        emit valueChanged(value_);
}

void UpDownArrows::showEnds()
{
    up_->setEnabled(value_ < maximum_);
    down_->setEnabled(value_ > minimum_);
}

} // namespace qz::ui
