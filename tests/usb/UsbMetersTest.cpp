/*
 * Paints chosen levels into the window's two USB meter columns and checks the cover over each bar,
 * for both families and without a mixer running.
 */
#include "UsbWindowFixture.h"

#include "platform/ui/MeterWrites.h"
#include "state/MeterDecode.h"
#include "usb/UsbMeterColumn.h"

namespace qz::test {
namespace {

class UsbMetersTest : public UsbWindowTest {};

TEST_F(UsbMetersTest, CoversFollowTheUsbScaleAndRestAtTheBarTop)
{
    OpenWindow();
    struct Case {
        float db;
        bool visible;
        float top, height;
    };
    // The cover keeps the top it rests at; only its height follows the level.
    const Case cases[] = {{-9.5f, true, 190, 595.75f}, {-10.0f, true, 190, 630},   {-60.0f, true, 190, 1235},
                          {-75.0f, true, 190, 1235},    {0.0f, false, 190, 2},      {1.0f, true, 190, 190}};
    for (int family : {0, 1}) {
        // The left level sits at index 270 in family 0 and 598 in family 1, the right one directly
        // behind it.
        const std::size_t first = family == 0 ? 270 : 598;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.db);
            MeterValues values;
            values.MeterDb[first] = c.db;
            // The right column stays at -60 dB, so its height of 1235 shows that the left level
            // does not leak into it.
            values.MeterDb[first + 1] = -60.0f;
            window->PaintUsbMeters(values, family);
            const usb::UsbMeterColumn* left = window->LabelUsbMeter(0);
            EXPECT_EQ(left->coverVisible(), c.visible);
            EXPECT_FLOAT_EQ(left->coverTop(), c.top);
            EXPECT_FLOAT_EQ(left->coverHeight(), c.height);
            EXPECT_FLOAT_EQ(window->LabelUsbMeter(1)->coverHeight(), 1235);
            // Painting unchanged values again must cause no further meter writes.
            const auto writes = ui::MeterWriteCount();
            window->PaintUsbMeters(values, family);
            EXPECT_EQ(ui::MeterWriteCount(), writes);
        }
    }
}

}  // namespace
}  // namespace qz::test
