/*
 * Shows the 28-channel family's strips through a clipping window and moves them by shifting one
 * long frame behind it. The base class builds and paints the strips, while the console's pager
 * holds the scroll position that MoveStripFrame turns into a widget position. A press on a scroll
 * button reaches the console through the event filter, and its answer decides whether to light the
 * button, move the frame and run the repeat timer. Release ends the repeat.
 */
#include "screens/strips/FrmInputMix28.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "screens/strips/InputStripWidget.h"

#include <QEvent>
#include <QTimer>

namespace qz::strips {

namespace {

constexpr double kWindowWidth = 16 * kStripPitch;
constexpr double kButtonTop = 5895.0;

struct ScrollButtonPlace {
    const char* caption;
    double left;
};

// The array position is the button index handed to the console, so reordering entries changes what
// each button does.
constexpr std::array<ScrollButtonPlace, 5> kScrollButtons{{
    {"<", 60}, {"<<", 600}, {">>", 9300}, {">", 9840}, {"Cfg", 8760}}};

} // namespace

FrmInputMix28::FrmInputMix28(StripHost& host, QWidget* parent) : InputStripScreen(host, 1, parent)
{
    ui::UseDarkPanel(this);
    ui::ResizeTwips(this, kWindowWidth, kButtonTop + 225 + 60);

    fixedFrame_ = new QWidget(this);
    ui::SetTwipsGeometry(fixedFrame_, {0, 0, kWindowWidth, kStripHeight});
    // A child widget is clipped to its parent, so only the part of the long frame inside the fixed
    // frame is seen.
    mobileFrame_ = new QWidget(fixedFrame_);
    ui::SetTwipsGeometry(mobileFrame_, {0, 0, StripPager::kFrameWidth, kStripHeight});
    for (int spare = 30; spare < 32; ++spare) {
        auto* frame = new QWidget(mobileFrame_);
        ui::UseDarkPanel(frame);
        ui::SetTwipsGeometry(frame, {StripPager::PositionLeft(spare), 0, kStripPitch, kStripHeight});
    }
    BuildStrips(mobileFrame_);

    for (size_t i = 0; i < kScrollButtons.size(); ++i) {
        auto* button = new ui::ShapeSwitch(QString::fromLatin1(kScrollButtons[i].caption), this);
        ui::SetTwipsGeometry(button, {kScrollButtons[i].left, i == 4 ? kButtonTop + 5 : kButtonTop, 375, 225});
        button->installEventFilter(this);
        scrollButtons_[i] = button;
    }
    repeat_ = new QTimer(this);
    connect(repeat_, &QTimer::timeout, this, &FrmInputMix28::TimerLeftRight_Timer);
}

// The order is loaded before the strips are placed, since placing relies on it. The buttons are
// raised last to stay above their sibling widgets.
void FrmInputMix28::Form_Load()
{
    setVisible(false);
    Console().LoadStripOrder();
    InitilaizePosition();
    InitFrmInputMix();
    for (ui::ShapeSwitch* button : scrollButtons_)
        button->raise();
}

void FrmInputMix28::InitilaizePosition()
{
    Console().InitilaizePosition();
    Sync();
}

void FrmInputMix28::ShowChannelfader(int fmode, int nch)
{
    Console().ShowChannelfader(fmode != 0, nch);
    Sync();
}

void FrmInputMix28::SetStripScroll28(int scroll)
{
    Console().ScrollTo(scroll);
    MoveStripFrame();
}

void FrmInputMix28::MoveStripFrame()
{
    ui::MoveTwips(mobileFrame_, Console().Pager().FrameLeft(), 0);
}

double FrmInputMix28::StripFrameLeft() const
{
    return ui::PixelsToTwips(mobileFrame_->x());
}

void FrmInputMix28::LabelLeftRightClick_MouseDown(int index)
{
    const StripPager::Press press = Console().ScrollButtonDown(index);
    if (press.lit)
        scrollButtons_[static_cast<size_t>(index)]->setActive(true);
    if (press.moved)
        MoveStripFrame();
    if (press.startRepeat)
        repeat_->start(kStripRepeatMs);
    if (press.stopRepeat)
        repeat_->stop();
}

// The timer stops even for an index out of range; only the button access is bounds-checked.
void FrmInputMix28::LabelLeftRightClick_MouseUp(int index)
{
    Console().ScrollButtonUp();
    repeat_->stop();
    if (index >= 0 && index < static_cast<int>(scrollButtons_.size()))
        scrollButtons_[static_cast<size_t>(index)]->setActive(false);
}

void FrmInputMix28::TimerLeftRight_Timer()
{
    if (Console().ScrollRepeatTick())
        MoveStripFrame();
    // Setting the interval of a running QTimer restarts its period, so the next step comes a full
    // interval after this one.
    repeat_->setInterval(kStripRepeatMs);
}

bool FrmInputMix28::RepeatRunning() const { return repeat_->isActive(); }

bool FrmInputMix28::eventFilter(QObject* watched, QEvent* event)
{
    for (size_t i = 0; i < scrollButtons_.size(); ++i) {
        if (watched != scrollButtons_[i])
            continue;
        if (event->type() == QEvent::MouseButtonPress) {
            LabelLeftRightClick_MouseDown(static_cast<int>(i));
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            LabelLeftRightClick_MouseUp(static_cast<int>(i));
            return true;
        }
    }
    // The base class filters the level boxes and knobs through this same object, so events that
    // are not a button press or release must go on to it.
    return InputStripScreen::eventFilter(watched, event);
}

} // namespace qz::strips
