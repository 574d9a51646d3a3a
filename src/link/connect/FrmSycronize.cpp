/*
 * Offers two buttons for the direction of a synchronisation and stores the number of the one
 * clicked in the caller's variable. Since the window has no frame of its own to drag, the dialog
 * filters the events of its title label and turns press, move and release there into a move of the
 * window. The caller's variable is held by reference, so it must outlive the dialog, and it
 * changes only when a button is clicked.
 */
#include "link/connect/FrmSycronize.h"

#include "platform/ui/ShapeSwitch.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace qz {

namespace {

// Two opposed arrows between the mixer and the program: the dialog's picture.
QPixmap SyncPicture()
{
    QPixmap picture(64, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(250, 160, 28), 2));
    // The upper arrow points right with its tip at x = 58, the lower one left with its tip at x =
    // 6; two short strokes form each head.
    painter.drawLine(6, 10, 58, 10);
    painter.drawLine(58, 10, 52, 5);
    painter.drawLine(58, 10, 52, 15);
    painter.drawLine(6, 22, 58, 22);
    painter.drawLine(6, 22, 12, 17);
    painter.drawLine(6, 22, 12, 27);
    return picture;
}

}  // namespace

FrmSycronize::FrmSycronize(int16_t& syncDirection, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), syncDirection_(syncDirection)
{
    setModal(true);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(frame);

    labelTitle_ = new QLabel(QStringLiteral("Synchronize"), frame);
    labelTitle_->setObjectName(QStringLiteral("LabelTitle"));
    labelTitle_->setAlignment(Qt::AlignCenter);
    // Mouse events over the title go to the label, not to the dialog, so they have to be caught by
    // a filter.
    labelTitle_->installEventFilter(this);
    layout->addWidget(labelTitle_);
    auto* image = new QLabel(frame);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(SyncPicture());
    image->setAlignment(Qt::AlignCenter);
    layout->addWidget(image);

    // The order matters: the position of a caption is the value LabelBusClick writes into
    // syncDirection_.
    const char* captions[] = {"MIXER --> GUI", "GUI --> MIXER"};
    for (int i = 0; i < 2; ++i) {
        auto* choice = new ui::ShapeSwitch(QString::fromLatin1(captions[i]), frame);
        choice->setObjectName(QStringLiteral("LabelBus%1").arg(i));
        choice->setMinimumSize(160, 32);
        connect(choice, &ui::ShapeSwitch::clicked, this, [this, i] { LabelBusClick(i); });
        labelBus_[static_cast<std::size_t>(i)] = choice;
        layout->addWidget(choice);
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
}

void FrmSycronize::LabelBusClick(int index)
{
    // Any other index neither changes the caller's value nor closes the dialog.
    if (index != 0 && index != 1)
        return;
    syncDirection_ = static_cast<int16_t>(index);
    accept();
}

void FrmSycronize::LabelTitleMouseDown(QPoint position)
{
    dragActive_ = true;
    dragStart_ = position;
}

// Moves the window by the distance from the grab point. Grabbed at (10, 5) with the mouse now at
// (14, 5), it goes 4 pixels right, which puts the mouse back over (10, 5) of the label.
void FrmSycronize::LabelTitleMouseMove(QPoint position)
{
    // The label moves with the window, so the start point stays where it was grabbed.
    if (dragActive_)
        move(pos() + position - dragStart_);
}

void FrmSycronize::LabelTitleMouseUp()
{
    dragActive_ = false;
}

// The three mouse events used for dragging are consumed by returning true; everything else takes
// the normal path through QDialog.
bool FrmSycronize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == labelTitle_) {
        // Only mouse events may be taken as such: the label sees paint and layout events too.
        const auto mousePoint = [event] { return static_cast<QMouseEvent*>(event)->position().toPoint(); };
        switch (event->type()) {
        case QEvent::MouseButtonPress: LabelTitleMouseDown(mousePoint()); return true;
        case QEvent::MouseMove: LabelTitleMouseMove(mousePoint()); return true;
        case QEvent::MouseButtonRelease: LabelTitleMouseUp(); return true;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace qz
