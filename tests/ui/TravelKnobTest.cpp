/*
 * Drives the vertical fader and the pan knob with synthetic mouse and key events and checks
 * position, code, knob edge and the userMoved reports. Geometry is in twips while events are in
 * pixels, so two helpers turn a point on the knob into widget pixels before a press. Position
 * counts from the start of the travel and code is steps minus position, so the top of a fader is
 * position 0 and its highest code. Spies are attached after the starting position is set, which
 * leaves only the simulated input to be counted.
 */
#include "platform/ui/PanKnob.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VerticalFader.h"
#include "ui/WidgetEvents.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace qz::ui;

namespace {

// A point inside the knob, in the knob widget's pixels, `offset` twips below the knob's top
// edge (vertical) or right of its left edge (horizontal).
QPointF OnFaderKnob(const VerticalFader& fader, double offset)
{
    // The widget begins where the travel begins, so taking travelStart from the knob's top gives
    // widget coordinates. Half the knob's width keeps the point clear of its sides.
    const TwipsRect knob = fader.knobRect();
    return {TwipsToPixels(knob.width / 2), TwipsToPixels(knob.top - fader.travelStart() + offset)};
}

QPointF OnPanKnob(const PanKnob& pan, double offset)
{
    const TwipsRect knob = pan.knobRect();
    return {TwipsToPixels(knob.left - pan.travelStart() + offset), TwipsToPixels(knob.height / 2)};
}

} // namespace

TEST(VerticalFader, KnobTopFollowsThePositionLaw)
{
    VerticalFader fader;
    EXPECT_EQ(fader.steps(), 191);
    // Both ends, their neighbours and one position between: 60 gives an edge of 1300 + 2460 * 60 /
    // 191, about 2072.8 twips, and code 131.
    for (int p : {0, 1, 60, 190, 191}) {
        fader.setPosition(p);
        EXPECT_DOUBLE_EQ(fader.knobLeadingEdge(), 1300.0 + 2460.0 * p / 191) << p;
        EXPECT_EQ(fader.code(), 191 - p);
    }
    fader.setTravel(0, 880, 3360);
    // The steps go in before the code, because the code is counted from them: 131 of 131 steps is
    // position 0, but 131 of 191 would be position 60.
    fader.setSteps(131);
    fader.setCode(131);
    EXPECT_EQ(fader.position(), 0);
    EXPECT_DOUBLE_EQ(fader.knobLeadingEdge(), 880.0);
    // The widget covers the travel and the knob below its end.
    const TwipsRect area = TwipsGeometry(&fader);
    EXPECT_DOUBLE_EQ(area.top, 880.0);
    EXPECT_DOUBLE_EQ(area.height, 2480.0 + 450.0);
}

TEST(VerticalFader, DragKeepsTheGrabbedPointUnderThePointerAndClampsAtBothEnds)
{
    VerticalFader fader; // 191 steps, travel 1300..3760
    fader.setPosition(60);
    QSignalSpy moves(&fader, &TravelKnob::userMoved);
    QSignalSpy presses(&fader, &TravelKnob::pressed);

    const QPointF grab = OnFaderKnob(fader, 150);
    const double grabTwips = PixelsToTwips(grab.y());
    qz::test::Press(&fader, grab);
    EXPECT_EQ(presses.count(), 1);

    struct Step {
        double dy; // pointer moves this many pixels from the grab point
        int position;
    };
    std::vector<Step> steps;
    for (double dy : {0.0, 1.0, 10.0, -20.0, -500.0, 500.0, -3.0}) {
        // Each dy counts from the grab point, not from the previous move. Taking off the 150 twips
        // leaves the knob's top, which is then held within the travel. From position 60, 10 pixels
        // are 150 twips: about 922.8 / 2460 * 191 = 71.6, floored to 71. The last step, -3 after
        // two overshoots, gives 56, so clamping must not lose the grabbed point.
        const double top = std::clamp(1300.0 + grabTwips - 150.0 + PixelsToTwips(dy), 1300.0, 3760.0);
        steps.push_back({dy, static_cast<int>(std::floor((top - 1300.0) / 2460.0 * 191))});
    }
    for (const Step& s : steps) {
        qz::test::Move(&fader, grab + QPointF(0, s.dy));
        EXPECT_EQ(fader.position(), s.position) << "dy " << s.dy;
    }
    // Every move event reports, also when the position did not change.
    ASSERT_EQ(moves.count(), static_cast<int>(steps.size()));
    EXPECT_EQ(moves[4][0].toInt(), 0);   // above the top: position 0, the highest code
    EXPECT_EQ(moves[5][0].toInt(), 191); // below the bottom: code 0
    qz::test::Release(&fader, grab);

    // Once released, moves do nothing.
    qz::test::Move(&fader, grab + QPointF(0, 40));
    EXPECT_EQ(moves.count(), static_cast<int>(steps.size()));
}

TEST(VerticalFader, PressOutsideTheKnobStartsNoDrag)
{
    VerticalFader fader;
    fader.setPosition(0);
    QSignalSpy moves(&fader, &TravelKnob::userMoved);
    // Inside the widget but well below the knob, which at position 0 covers only the first 450
    // twips.
    const QPointF below(TwipsToPixels(180), TwipsToPixels(2000));
    qz::test::Press(&fader, below);
    qz::test::Move(&fader, below + QPointF(0, 10));
    qz::test::Release(&fader, below);
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(fader.position(), 0);
}

TEST(TravelKnob, KeysMoveLikeASliderAndReportOnlyRealMoves)
{
    // Arrows move by 1 and page keys by 5, and up or left lowers the position. A page cut short by
    // an end, such as 3 to 0, still reports once; a key that leaves the position alone reports
    // nothing, unlike a drag.
    struct Case {
        int key;
        int start;
        int expected;
    } cases[] = {
        {Qt::Key_Up, 60, 59},       {Qt::Key_Left, 60, 59},      {Qt::Key_Down, 60, 61},
        {Qt::Key_Right, 60, 61},    {Qt::Key_PageUp, 60, 55},    {Qt::Key_PageDown, 60, 65},
        {Qt::Key_Home, 60, 0},      {Qt::Key_End, 60, 191},      {Qt::Key_Up, 0, 0},
        {Qt::Key_PageUp, 3, 0},     {Qt::Key_PageDown, 189, 191}, {Qt::Key_Down, 191, 191},
        {Qt::Key_A, 60, 60},
    };
    for (const Case& c : cases) {
        VerticalFader fader;
        fader.setPosition(c.start);
        QSignalSpy moves(&fader, &TravelKnob::userMoved);
        qz::test::SendKey(&fader, c.key);
        EXPECT_EQ(fader.position(), c.expected) << "key " << c.key << " from " << c.start;
        EXPECT_EQ(moves.count(), c.expected != c.start ? 1 : 0) << "key " << c.key;
    }
}

TEST(TravelKnob, DoubleClickSetsItsPositionAndReportsOnce)
{
    VerticalFader mainFader;
    mainFader.setPosition(150);
    QSignalSpy faderMoves(&mainFader, &TravelKnob::userMoved);
    // The default target is position 60, code 191 - 60 = 131.
    qz::test::DoubleClick(&mainFader, OnFaderKnob(mainFader, 200));
    EXPECT_EQ(mainFader.position(), 60);
    EXPECT_EQ(mainFader.code(), 131);
    ASSERT_EQ(faderMoves.count(), 1);
    EXPECT_EQ(faderMoves[0][0].toInt(), 60);

    VerticalFader effectReturn;
    effectReturn.setSteps(131);
    // With 131 steps, code 131 lies at position 0, so the target has to be set apart from the
    // default.
    effectReturn.setDoubleClickPosition(0);
    effectReturn.setPosition(100);
    qz::test::DoubleClick(&effectReturn, OnFaderKnob(effectReturn, 200));
    EXPECT_EQ(effectReturn.code(), 131);

    PanKnob pan;
    pan.setPosition(5);
    QSignalSpy panMoves(&pan, &TravelKnob::userMoved);
    qz::test::DoubleClick(&pan, OnPanKnob(pan, 60));
    EXPECT_EQ(pan.position(), 30);
    EXPECT_EQ(panMoves.count(), 1);
}

TEST(PanKnob, DragSidewaysClampsAtBothSides)
{
    PanKnob pan; // 60 steps, Left 40..480
    pan.setPosition(30);
    EXPECT_DOUBLE_EQ(pan.knobLeadingEdge(), 40.0 + 440.0 * 30 / 60);
    QSignalSpy moves(&pan, &TravelKnob::userMoved);
    const QPointF grab = OnPanKnob(pan, 45);
    qz::test::Press(&pan, grab);
    // 100 pixels are 1500 twips, more than the whole 440 of travel, so either direction runs into
    // its end.
    qz::test::Move(&pan, grab + QPointF(-100, 0));
    EXPECT_EQ(pan.position(), 0);
    EXPECT_DOUBLE_EQ(pan.knobLeadingEdge(), 40.0);
    qz::test::Move(&pan, grab + QPointF(100, 0));
    EXPECT_EQ(pan.position(), 60);
    EXPECT_DOUBLE_EQ(pan.knobLeadingEdge(), 480.0);
    // One pixel (15 twips) right of the centre grab: (260 + 15 - 40) / 440 * 60 = 32.04.
    qz::test::Move(&pan, grab + QPointF(1, 0));
    EXPECT_EQ(pan.position(), 32);
    qz::test::Release(&pan, grab);
    EXPECT_EQ(moves.count(), 3);
}
