// The analyser window's axis labels and bars at every size from the smallest to 1000 x 600: no two
// labels touch, every label is whole, the labels that matter most always show, and every bar lies
// whole inside the plot.

#include "platform/ui/TextFit.h"
#include "screens/output_eq/FrmMonitorRTA.h"
#include "screens/output_eq/RtaAxisLabels.h"
#include "support/ManualTimer.h"
#include "support/Screenshot.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <map>

using namespace qz::output_eq;

namespace {

// An analyser that always answers the same levels, -18..+3 dB: inside the scale at zoom levels
// 0, 1 and 3 of shift 10. The outer bands stand at +3 dB, so their outer sides are long.
class FixedLevelsHost : public RtaHost {
public:
    int16_t& RtaOn() override { return on_; }
    int16_t& RtaSource() override { return source_; }
    bool& RtaFromEditor() override { return fromEditor_; }
    bool& RtaWindowOpen() override { return open_; }
    int& RtaSamplesIndex() override { return samples_; }
    int SelectedFamily() const override { return 0; }
    uint8_t* SetupByte(int offset) override { return &setup_[static_cast<size_t>(offset)]; }
    int SendCommand(int, const qz::CommandArgs&) override { return 0; }
    RtaPollResult PollLevels(std::array<uint8_t, kRtaBands>& bytes) override
    {
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(51 + (i * 5) % 22);
        bytes.front() = bytes.back() = 72;
        return RtaPollResult::Levels;
    }

private:
    int16_t on_ = 0;
    int16_t source_ = 0;
    bool fromEditor_ = false;
    bool open_ = false;
    int samples_ = 0;
    std::array<uint8_t, 256> setup_{};
};

// The labels the window drew in its last paint, by text, in the window's coordinates.
struct DrawnLabel {
    QRectF box;
    bool whole = false;
};

std::map<QString, DrawnLabel> DrawnLabels(FrmMonitorRTA& window)
{
    std::map<QString, DrawnLabel> drawn;
    const qz::ui::DrawnTextSink previous = qz::ui::SetDrawnTextSink([&](const qz::ui::DrawnText& text) {
        const auto* label = qobject_cast<const QLabel*>(text.widget);
        if (label == nullptr || label->window() != &window)
            return;
        const QPointF origin = label->mapTo(&window, QPoint(0, 0));
        drawn[text.text] = {text.box.translated(origin), text.placement.fits};
    });
    window.grab();
    qz::ui::SetDrawnTextSink(previous);
    return drawn;
}

// A bar's side stands in column x or beside it: orange over a third of the plot's height.
bool BarSideNear(const QImage& plot, int x)
{
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, plot.width() - 1); ++column) {
        int orange = 0;
        for (int y = 0; y < plot.height(); ++y)
            orange += plot.pixelColor(column, y) == QColor(255, 128, 0) ? 1 : 0;
        if (orange > plot.height() / 3)
            return true;
    }
    return false;
}

} // namespace

TEST(RtaAxisLabels, LaterLabelsGiveWayAndBoxesStayInTheirRoom)
{
    using Box = qz::ui::TwipsRect;
    const struct {
        const char* what;
        std::vector<Box> boxes;
        std::vector<bool> shown;
    } cases[] = {
        {"apart", {{0, 0, 300, 200}, {400, 0, 300, 200}}, {true, true}},
        {"overlapping: the later one gives way", {{0, 0, 300, 200}, {200, 0, 300, 200}}, {true, false}},
        {"closer than a pixel", {{0, 0, 300, 200}, {310, 0, 300, 200}}, {true, false}},
        {"a pixel apart", {{0, 0, 300, 200}, {315, 0, 300, 200}}, {true, true}},
        {"one row below another", {{0, 0, 300, 200}, {100, 215, 300, 200}}, {true, true}},
        {"only shown labels are in the way", {{0, 0, 300, 200}, {250, 0, 300, 200}, {560, 0, 300, 200}},
         {true, false, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepApart(c.boxes), c.shown) << c.what;

    EXPECT_DOUBLE_EQ(CentredLeft(500, 200, 0, 1000), 400);
    EXPECT_DOUBLE_EQ(CentredLeft(50, 200, 0, 1000), 0);
    EXPECT_DOUBLE_EQ(CentredLeft(950, 200, 0, 1000), 800);
    EXPECT_DOUBLE_EQ(CentredLeft(500, 2000, 100, 1000), 100);
}

TEST(RtaWindowLayout, LabelsNeverTouchAndEveryBarIsWholeAtEverySize)
{
    FixedLevelsHost host;
    qz::test::ManualTimer* poll = nullptr;
    FrmMonitorRTA window(host, std::make_unique<qz::test::ManualTimer>(&poll));
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    window.ChannelMode_Click(5);
    poll->Tick();
    ASSERT_TRUE(window.HasLevels());

    const QSize smallest = window.minimumSize();
    const QString frequencies[] = {"20Hz", "100Hz", "1kHz", "10kHz", "20kHz"};
    for (const QSize size : {smallest, QSize(420, 290), QSize(640, 360), QSize(800, 470), QSize(1000, 600)}) {
        window.resize(size);
        ASSERT_EQ(window.size(), size);
        if (size == smallest || size == QSize(640, 360))
            qz::test::SaveScreenshot(&window, qz::test::ScreenshotPath(
                                                  QStringLiteral("rta_layout_%1x%2").arg(size.width()).arg(size.height())));
        // Zoom 0 writes the widest dB labels ("-100"), zoom 3 the longest ("-18.8").
        for (const int zoom : {0, 1, 3}) {
            SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()) + ", zoom " +
                         std::to_string(zoom));
            window.ImgFShiftReset_Click();
            while (window.Scale().ZoomLevel() > zoom)
                window.ImgFZoom_Click(1);
            while (window.Scale().ZoomLevel() < zoom)
                window.ImgFZoom_Click(0);
            const std::map<QString, DrawnLabel> drawn = DrawnLabels(window);

            for (auto a = drawn.begin(); a != drawn.end(); ++a) {
                EXPECT_TRUE(a->second.whole) << a->first.toStdString();
                for (auto b = std::next(a); b != drawn.end(); ++b)
                    EXPECT_FALSE(a->second.box.intersects(b->second.box))
                        << a->first.toStdString() << " and " << b->first.toStdString();
            }
            for (int i = 0; i < 7; ++i)
                EXPECT_TRUE(drawn.count(window.YLabel(i)->text())) << "dB label " << i;
            // The ends of the axis and its middle always show; at 640 x 360 and above every
            // frequency label does.
            for (int i = 0; i < 5; ++i) {
                const bool wanted = i == 0 || i == 2 || i == 4 || size.width() >= 640;
                EXPECT_TRUE(!wanted || drawn.count(frequencies[i])) << frequencies[i].toStdString();
            }

            const RtaScale& scale = window.Scale();
            for (const RtaLine& line : RtaBarLines(scale, window.Levels())) {
                for (const auto& [x, y] : {std::pair{line.x1, line.y1}, std::pair{line.x2, line.y2}}) {
                    EXPECT_GE(x, 0.0);
                    EXPECT_LE(x, scale.PlotWidth());
                    EXPECT_GE(y, 0.0);
                    EXPECT_LE(y, scale.PlotHeight());
                }
            }
        }
        // The outer sides of the first and the last bar are drawn, not cut off by the plot's edges.
        const QImage plot = window.Plot()->grab().toImage();
        EXPECT_TRUE(BarSideNear(plot, 1));
        EXPECT_TRUE(BarSideNear(plot, plot.width() - 2));
    }
}
