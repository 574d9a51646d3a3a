// The arrows-only up-down takes the keyboard as one control: by Tab, or by a click on it or on
// either arrow. A frame shows that it has it, Up and Down step it as its arrows do, the wheel
// steps it too, and every change is reported once; at an end nothing changes.

#include "platform/ui/KitStyle.h"
#include "platform/ui/UpDownArrows.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace qz::test {
namespace {

// A panel with a box before the up-down (0..2), shown and active, the keyboard in the box.
class UpDownArrowsTest : public testing::Test {
protected:
    void SetUp() override
    {
        panel.setAutoFillBackground(true);
        box->setGeometry(4, 4, 60, 24);
        upDown->setGeometry(ui::UpDownArrows::AroundArrows({1200, 60, 300, 340}).toPixels());
        upDown->setRange(0, 2);
        panel.resize(120, 40);
        panel.show();
        panel.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box);
    }

    static void Key(int key) { QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key)); }

    // A turn of the wheel over the widget, as the window system delivers it.
    static void Wheel(QWidget* widget, int delta)
    {
        const QPointF centre = QRectF(widget->rect()).center();
        QWheelEvent event(centre, widget->mapToGlobal(centre), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Straight to notify, as QTest delivers its events: sendEvent would mark it synthesized,
        // and a synthesized wheel event stays with the widget it was sent to.
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(widget, &event);
    }

    QWidget panel;
    QLineEdit* box = new QLineEdit(&panel);
    ui::UpDownArrows* upDown = new ui::UpDownArrows(&panel);
    QSignalSpy changes{upDown, &ui::UpDownArrows::valueChanged};
};

struct Step {
    int input;  // a key, or a wheel turn
    int value;
    int reports;
};

TEST_F(UpDownArrowsTest, TabReachesTheControlOnceAndNeverItsArrows)
{
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), upDown);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box);
    Key(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), upDown);
}

TEST_F(UpDownArrowsTest, UpRaisesAndDownLowersWithinTheRangeReportingEachChangeOnce)
{
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), upDown);
    const Step steps[] = {
        {Qt::Key_Up, 1, 1},   {Qt::Key_Up, 2, 2},   {Qt::Key_Up, 2, 2},
        {Qt::Key_Down, 1, 3}, {Qt::Key_Down, 0, 4}, {Qt::Key_Down, 0, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.input == Qt::Key_Up ? "Up" : "Down");
        Key(step.input);
        EXPECT_EQ(upDown->value(), step.value);
        ASSERT_EQ(changes.count(), step.reports);
        EXPECT_EQ(changes.last().at(0).toInt(), step.value);
        EXPECT_EQ(upDown->upArrow()->isEnabled(), step.value < 2);
        EXPECT_EQ(upDown->downArrow()->isEnabled(), step.value > 0);
    }

    // Other keys go on to the window (Escape closes a dialog).
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(upDown, &escape);
    EXPECT_FALSE(escape.isAccepted());
}

TEST_F(UpDownArrowsTest, AClickOnEitherArrowOrOnTheFrameGivesTheControlTheKeyboard)
{
    const struct {
        const char* where;
        QWidget* target;
        QPoint at;
        int value;
    } clicks[] = {
        {"up arrow", upDown->upArrow(), upDown->upArrow()->rect().center(), 1},
        // Greyed at the lower end: it steps nothing but still passes the keyboard on.
        {"down arrow", upDown->downArrow(), upDown->downArrow()->rect().center(), 0},
        {"frame", upDown, {0, 0}, 0},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.where);
        upDown->setValue(0);
        box->setFocus();
        QTest::mouseClick(click.target, Qt::LeftButton, {}, click.at);
        EXPECT_EQ(QApplication::focusWidget(), upDown);
        EXPECT_EQ(upDown->value(), click.value);
    }
}

TEST_F(UpDownArrowsTest, TheWheelOverAnArrowStepsItNotchByNotchWithinTheRange)
{
    const Step turns[] = {
        {120, 1, 1}, {120, 2, 2}, {120, 2, 2}, {-60, 2, 2}, {-60, 1, 3}, {-360, 0, 4},
    };
    for (const Step& turn : turns) {
        SCOPED_TRACE(turn.input);
        Wheel(upDown->upArrow(), turn.input);
        EXPECT_EQ(upDown->value(), turn.value);
        EXPECT_EQ(changes.count(), turn.reports);
    }
}

double Luminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The frame round the arrows: painted only while the control has the keyboard, and then clearly
// apart from the panel under it, light or dark.
TEST_F(UpDownArrowsTest, TheFocusFrameShowsOnLightAndDarkPanels)
{
    constexpr int kFrame = static_cast<int>(ui::TwipsToPixels(ui::UpDownArrows::kFocusFrameTwips));
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark panel" : "light panel");
        if (dark)
            ui::UseDarkPanel(&panel);
        const QColor ground = panel.palette().color(QPalette::Window);
        const auto frameOf = [&](QWidget* keyboard) {
            keyboard->setFocus();
            const QImage picture = panel.grab(upDown->geometry()).toImage();
            std::vector<QColor> frame;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (std::min({x, y, picture.width() - 1 - x, picture.height() - 1 - y}) < kFrame)
                        frame.push_back(picture.pixelColor(x, y));
            return frame;
        };
        for (const QColor& pixel : frameOf(box))
            ASSERT_EQ(pixel.rgb(), ground.rgb());
        for (const QColor& pixel : frameOf(upDown))
            ASSERT_GE(Contrast(pixel, ground), 3.0) << pixel.name().toStdString();
    }
}

} // namespace
} // namespace qz::test
