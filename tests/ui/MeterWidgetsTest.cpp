// Meter painters run ten times a second: writing the value a meter widget already holds must
// change nothing, count no write and schedule no repaint.

#include "platform/ui/GainReductionBar.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/MeterWrites.h"
#include "platform/ui/Twips.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace qz::ui;

TEST(MeterWidgets, SameValueAgainWritesNothing)
{
    QWidget frame;
    MeterColumn column(&frame);
    LedShape clip(&frame);
    GainReductionBar reduction(&frame);
    frame.show();

    // One tick's worth of values, then the same values again.
    const auto paint = [&](float height, bool visible, float top, QRgb led, float barHeight, bool barVisible) {
        const std::uint64_t before = MeterWriteCount();
        column.setCoverHeight(height);
        column.setCoverVisible(visible);
        column.setCoverTop(top);
        clip.setFillColor(led);
        reduction.setBarHeight(barHeight);
        reduction.setBarVisible(barVisible);
        return MeterWriteCount() - before;
    };
    EXPECT_EQ(paint(630.0f, true, 0.0f, kLedRed, 1110.0f, true), 4u); // top and visibility unchanged
    EXPECT_EQ(paint(630.0f, true, 0.0f, kLedRed, 1110.0f, true), 0u);
    EXPECT_EQ(paint(630.0f, true, 0.0f, kLedGrey, 1110.0f, true), 1u);
    EXPECT_EQ(paint(5.5f, false, 0.0f, kLedGrey, 1110.0f, false), 3u);
    EXPECT_EQ(paint(5.5f, false, 0.0f, kLedGrey, 1110.0f, false), 0u);

    EXPECT_FLOAT_EQ(column.coverHeight(), 5.5f);
    EXPECT_FALSE(column.coverVisible());
    EXPECT_EQ(clip.fillColor(), kLedGrey);
    EXPECT_FALSE(reduction.barVisible());
    EXPECT_FALSE(reduction.isVisible());
}

TEST(MeterWidgets, GainReductionBarGrowsDownFromItsTopAndComesToTheFrontWhenShown)
{
    QWidget frame;
    GainReductionBar reduction(&frame);
    SetTwipsGeometry(&reduction, {660, 90, 45, 0});
    MeterColumn column(&frame); // created later, so it lies above the bar
    frame.show();
    EXPECT_FALSE(reduction.isVisible());

    reduction.setBarHeight(1110.0f);
    reduction.setBarVisible(true);
    EXPECT_TRUE(reduction.isVisible());
    const TwipsRect placed = TwipsGeometry(&reduction);
    EXPECT_DOUBLE_EQ(placed.top, 90.0);
    EXPECT_DOUBLE_EQ(placed.height, 1110.0);
    EXPECT_EQ(frame.children().last(), &reduction);
}

TEST(Twips, GeometryKeepsTwipsAndTilesPixelEdges)
{
    EXPECT_DOUBLE_EQ(kTwipsPerPixel, 15.0);
    QWidget parent;
    QWidget a(&parent);
    QWidget b(&parent);
    // Two neighbours at fractional pixel positions share their edge pixel.
    SetTwipsGeometry(&a, {0, 1300.0 + 2460.0 * 60 / 191, 367.5, 450});
    SetTwipsGeometry(&b, {367.5, 0, 367.5, 100});
    EXPECT_EQ(a.geometry().right() + 1, b.geometry().left());
    EXPECT_DOUBLE_EQ(TwipsGeometry(&a).top, 1300.0 + 2460.0 * 60 / 191);

    MoveTwips(&a, 735, 10);
    EXPECT_DOUBLE_EQ(TwipsGeometry(&a).width, 367.5);
    EXPECT_EQ(a.geometry().topLeft(), QPoint(49, 1));
    ResizeTwips(&b, 735, 5805);
    EXPECT_EQ(b.size(), QSize(TwipsToPixelEdge(367.5 + 735) - TwipsToPixelEdge(367.5), 387));

    // A widget never placed in twips reports its pixel geometry in twips.
    QWidget plain(&parent);
    plain.setGeometry(2, 3, 4, 5);
    EXPECT_EQ(TwipsGeometry(&plain), (TwipsRect{30, 45, 60, 75}));
}
