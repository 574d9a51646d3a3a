// The overview panel as a widget: the mouse on its columns reaches the cells and bars it lies
// over, its row headings stand on their grey panels, and screenshots of both panels with a scene.
#include "OverviewFixture.h"

#include "screens/overview/OverviewArtwork.h"
#include "platform/ui/TextFit.h"
#include "support/Screenshot.h"
#include "ui/WidgetEvents.h"

#include <QImage>

#include <vector>

using qz::overview::Cell;
using qz::overview::OverviewColumn;

namespace {

// Pixel point of a twips point within a column.
QPointF Px(double x, double y) { return {qz::ui::TwipsToPixels(x), qz::ui::TwipsToPixels(y)}; }

TEST_F(OverviewTest, MouseOnAColumnDragsAndClicksTheCellUnderIt)
{
    Open(0);
    OverviewColumn* column = panel->FrameInput(2);
    // Gain cell (top 120): press, then one move a pixel up.
    At(134 + 2) = 30;
    qz::test::Press(column, Px(300, 180));
    qz::test::Move(column, Px(300, 165));
    qz::test::Move(column, Px(300, 165)); // no vertical move: no step
    qz::test::Release(column, Px(300, 165));
    EXPECT_EQ(At(134 + 2), 31);
    EXPECT_EQ(FramesOf(1).size(), 1u);

    // Compressor cell (top 2100): press and release on it is a click.
    At(736 + 2) = 0x02;
    panel->PaintCmpCell(2);
    qz::test::Press(column, Px(300, 2160));
    qz::test::Release(column, Px(300, 2160));
    EXPECT_EQ(At(736 + 2), 0x82);
    // Released elsewhere: no click.
    qz::test::Press(column, Px(300, 2160));
    qz::test::Release(column, Px(300, 2400));
    EXPECT_EQ(At(736 + 2), 0x82);

    // AUX1 bar (top 480) of width 0: grabbed on its track, dragged right past the column.
    At(885 + 4 * 2) = 0;
    panel->InitStatusInfo();
    qz::test::Press(column, Px(400, 510));
    qz::test::Move(column, Px(420, 510));
    qz::test::Move(column, Px(900, 510));
    qz::test::Release(column, Px(900, 510));
    EXPECT_EQ(At(885 + 4 * 2), 2);
    EXPECT_EQ(Column(2).bars[0].width, 2.0f * (580.0f / 131.0f));
    Close();
}

// The run of a heading panel's grey through a pixel on it, along one line of the picture: its
// first and last pixels. Its headings stand on it; the ground around it is the panel's background.
std::pair<int, int> GreyRun(const QImage& picture, QPoint at, QPoint step)
{
    const auto grey = [&](QPoint p) { return picture.valid(p) && picture.pixel(p) != qz::overview::kPanelBackground; };
    QPoint first = at;
    QPoint last = at;
    while (grey(first - step))
        first -= step;
    while (grey(last + step))
        last += step;
    return step.x() != 0 ? std::pair(first.x(), last.x()) : std::pair(first.y(), last.y());
}

// Every row heading of both heading panels, in both families, lies on its grey panel: its box as
// the kit drew it lies within the grey along its middle row and down its middle column, so
// nothing of a heading stands past its panel or past the overview's edge.
TEST_F(OverviewTest, RowHeadingsLieWithinTheirGreyPanels)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        Open(family);
        std::vector<qz::ui::DrawnText> headings;
        const qz::ui::DrawnTextSink previous = qz::ui::SetDrawnTextSink([&](const qz::ui::DrawnText& drawn) {
            if (drawn.widget == panel.get())
                headings.push_back(drawn);
        });
        panel->setAttribute(Qt::WA_DontShowOnScreen);
        panel->show();
        const QImage picture = panel->grab().toImage();
        qz::ui::SetDrawnTextSink(previous);
        const size_t rows = Console().Descriptor().headings.size();
        ASSERT_EQ(headings.size(), 2 * rows);
        // Headings judged on each panel.
        int onView[2] = {0, 0};
        for (size_t i = 0; i < headings.size(); ++i) {
            const qz::ui::DrawnText& heading = headings[i];
            const QRectF& box = heading.box;
            SCOPED_TRACE((i < rows ? "left: \"" : "right: \"") + heading.text.toStdString() + "\"");
            // A row kept below the panel's edge is not on view.
            if (!box.intersects(QRectF(picture.rect())))
                continue;
            const QPoint middle = box.center().toPoint();
            ASSERT_TRUE(picture.valid(middle));
            ASSERT_NE(picture.pixel(middle), qz::overview::kPanelBackground);
            const auto [left, right] = GreyRun(picture, middle, {1, 0});
            const auto [top, bottom] = GreyRun(picture, middle, {0, 1});
            // A run's last pixel covers up to the next whole pixel.
            EXPECT_GE(box.left(), left);
            EXPECT_LE(box.right(), right + 1);
            EXPECT_GE(box.top(), top);
            EXPECT_LE(box.bottom(), bottom + 1);
            ++onView[i < rows ? 0 : 1];
        }
        EXPECT_GT(onView[0], 0);
        EXPECT_GT(onView[1], 0);
        Close();
    }
}

TEST_F(OverviewTest, ScreenshotsOfBothPanels)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        Open(family);
        const int aux = family == 1 ? 1773 : 885, auxStride = family == 1 ? 6 : 4;
        const int channels = family == 1 ? 30 : 16;
        for (int ch = 0; ch < channels; ++ch) {
            for (int a = 0; a < (family == 1 ? 6 : 4); ++a)
                At(aux + a + auxStride * ch) = static_cast<uint8_t>((ch * 17 + a * 29) % 132);
        }
        At(aux + 0 + auxStride * 0) = 131;
        const int cmp = family == 1 ? 1472 : 736;
        At(cmp + 0) = 0x03; // channel 1 compressor on
        panel->InitStatusInfo();
        panel->PaintCmpCell(0);
        panel->PaintGainCell(0);
        panel->PaintDelayCell(0);
        const QString name = family == 1 ? QStringLiteral("FrmInfoMain28") : QStringLiteral("FrmInfoMain");
        ASSERT_TRUE(qz::test::SaveScreenshot(panel.get(), qz::test::ScreenshotPath(name), 1.0));
        QImage shot(qz::test::ScreenshotPath(name));
        ASSERT_FALSE(shot.isNull());
        // Channel 1's AUX1 bar at full width: yellow in its middle.
        const double columnLeft = family == 1 ? 980.0 + 10.0 : 990.0;
        const double barTop = family == 1 ? 370.0 : 480.0;
        const QPoint bar = Px(columnLeft + 60 + 290, barTop + 37).toPoint();
        EXPECT_EQ(shot.pixel(bar), QColor(255, 255, 0).rgb());
        // The grey column panel right of the cells.
        EXPECT_EQ(shot.pixel(Px(columnLeft + 700, 2000).toPoint()), qz::overview::kColumnPanel);
        if (family == 1) {
            // Scrolled to 16, channel 17 stands first: its FX5 bar (hidden on channel 1) shows.
            At(1621 + 4) = 131; // EfxSend[4][0]
            panel->InitStatusInfo();
            const QPoint fx5 = Px(980 + 10 + 400 + 120, 1140 + 37).toPoint();
            EXPECT_NE(shot.pixel(fx5), QColor(0, 255, 0).rgb());
            panel->SendPositionToInfo(16);
            const QString scrolled = QStringLiteral("FrmInfoMain28_scrolled");
            ASSERT_TRUE(qz::test::SaveScreenshot(panel.get(), qz::test::ScreenshotPath(scrolled), 1.0));
            EXPECT_EQ(QImage(qz::test::ScreenshotPath(scrolled)).pixel(fx5), QColor(0, 255, 0).rgb());
        }
        Close();
    }
}

} // namespace
