// What a strip shows of a channel name as the mixer keeps it, and where its fader scale lies.
#include "FakeStripHost.h"
#include "platform/ui/CaptionSwitch.h"
#include "platform/ui/Twips.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "screens/strips/InputStripWidget.h"
#include "support/Screenshot.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace qz::strips;

namespace {

QString Caption(const InputStripWidget* strip)
{
    return strip->findChild<qz::ui::CaptionSwitch*>(QStringLiteral("LabelInChn"))->caption();
}

template <typename Screen>
void ExpectCaptions(bool is28)
{
    const std::string zeros(8, '\0');
    const auto fill = [&](auto& names) {
        names[3] = zeros;
        names[4] = std::string("Kick\0\0\0\0", 8);
        names[5] = std::string("A\x01" "B\x1F", 4);
        names[6] = std::string("Vox\0Gtr ", 8);
    };
    FakeStripHost host;
    if (is28)
        fill(host.image->InputNames28);
    else
        fill(host.image->InputNames16);
    Screen screen(host);
    screen.Form_Load();
    EXPECT_EQ(Caption(screen.Strip(3)), QString());
    EXPECT_EQ(Caption(screen.Strip(4)), QStringLiteral("Kick"));
    EXPECT_EQ(Caption(screen.Strip(5)), QStringLiteral("A B "));
    EXPECT_EQ(Caption(screen.Strip(6)), QStringLiteral("Vox"));
    // The table keeps the bytes the mixer holds.
    EXPECT_EQ(is28 ? host.image->InputNames28[3] : host.image->InputNames16[3], zeros);
}

TEST(StripCaptions, ShowTheTextBeforeTheFirstZeroByteAndOtherControlsAsBlanks)
{
    ExpectCaptions<FrmInputMix>(false);
    ExpectCaptions<FrmInputMix28>(true);
}

// The scale spans the strip from the fader's left edge; the meter frame covers its right part.
TEST(StripScreens, FaderScaleLiesUnderTheMeterFrame)
{
    FakeStripHost host;
    FrmInputMix screen(host);
    screen.Form_Load();
    InputStripWidget* strip = screen.Strip(0);
    auto* scale = strip->findChild<QWidget*>(QStringLiteral("ImageFader"));
    auto* meter = strip->findChild<QWidget*>(QStringLiteral("FrameMeter"));
    ASSERT_NE(scale, nullptr);
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(qz::ui::TwipsGeometry(scale), (qz::ui::TwipsRect{0, 1260, 690, 3075}));
    const qz::ui::TwipsRect frame = qz::ui::TwipsGeometry(meter);
    EXPECT_GT(frame.left, 0.0);
    EXPECT_LE(frame.right(), 690.0);
    EXPECT_GT(strip->children().indexOf(meter), strip->children().indexOf(scale));

    const QString path = qz::test::ScreenshotPath(QStringLiteral("strip16_fader_scale"));
    ASSERT_TRUE(qz::test::SaveScreenshot(strip, path, 1.0));
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    // Pixel column 45 (twips 675..690) lies right of the meter frame and inside the scale: its
    // ticks reach it.
    int tickPixels = 0;
    const QRgb background = picture.pixel(45, 80);  // above the scale
    for (int y = 84; y < 84 + 205; ++y)
        tickPixels += picture.pixel(45, y) != background ? 1 : 0;
    EXPECT_GE(tickPixels, 10);
    // Between the two meter columns (twips 545..590 of the strip) the frame hides the ticks.
    const QRgb frameColour = picture.pixel(37, 160);
    for (int y = 160; y < 250; ++y)
        ASSERT_EQ(picture.pixel(37, y), frameColour) << y;
}

}  // namespace
