// Offscreen pictures of the three network pages of each family, with their lit buttons checked
// in the picture.

#include "NetPageFixture.h"

#include "platform/ui/KitStyle.h"
#include "support/Screenshot.h"

#include <QImage>

namespace qz::test {
namespace {

using NetworkPageScreenshotTest = NetPageTest;

// The colour of the picture where a switch's fill lies, away from its caption.
QRgb FillPixel(const QImage& picture, QWidget* window, QWidget* button)
{
    // Four pixels in from the left edge at half height keeps clear of the caption. The point is
    // mapped to the window because the picture shows the whole window, and it serves directly as a
    // pixel index, so picture and window must have the same scale.
    const QPoint at = button->mapTo(window, QPoint(4, button->height() / 2));
    return picture.pixel(at);
}

TEST_P(NetworkPageScreenshotTest, PagesShowTheStoredSettings)
{
    // Pairs of setup address and byte. Bytes 55 and 135 hold the lengths of the names below, 6 for
    // "Studio" and 7 for "QZ-Demo", so a changed name needs its length changed too.
    std::vector<std::pair<int, uint8_t>> stored{{28, 1}, {41, 1}, {42, 0}, {55, 6}, {88, 2}, {122, 1},
                                                {135, 7}, {168, 3}, {202, 6}};
    const std::string wlanSsid = "Studio", apSsid = "QZ-Demo";
    // One byte per character with no terminator: "Studio" fills 56 to 61.
    for (std::size_t i = 0; i < wlanSsid.size(); ++i)
        stored.emplace_back(56 + static_cast<int>(i), wlanSsid[i]);
    for (std::size_t i = 0; i < apSsid.size(); ++i)
        stored.emplace_back(136 + static_cast<int>(i), apSsid[i]);
    OpenOnLine(stored);

    struct Shot {
        NetworkPageKind kind;
        const char* name;
        std::function<QWidget*(NetworkPage&)> lit;
    };
    const Shot shots[] = {
        {NetworkPageKind::AccessPoint, "ap", [](NetworkPage& p) { return p.LabelSecurity(3); }},
        {NetworkPageKind::Wlan, "wlan", [](NetworkPage& p) { return p.LabelSecurity(2); }},
        {NetworkPageKind::Lan, "lan", [](NetworkPage& p) { return p.LabelMode(1); }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        // The kind's number is the page's offset from the first network page, so the enum must
        // keep the order of the pages.
        setup->ShowSetupPage(FrmSetup::kFirstNetworkPage + static_cast<int>(shot.kind));
        NetworkPage& page = Page(shot.kind);
        const QString path = ScreenshotPath(QStringLiteral("netsetup_%1_%2").arg(QLatin1String(shot.name)).arg(Family()));
        ASSERT_TRUE(SaveScreenshot(setup.get(), path));
        const QImage picture(path);
        ASSERT_FALSE(picture.isNull());
        // The mask drops the alpha byte, so only red, green and blue are compared.
        EXPECT_EQ(FillPixel(picture, setup.get(), shot.lit(page)) & 0xFFFFFF, ui::kActiveOrange & 0xFFFFFF);
        // A page without a key box returns null here.
        if (page.TextKey()) {
            EXPECT_TRUE(page.TextKey()->isVisible());
        }
    }
    EXPECT_EQ(Page(NetworkPageKind::AccessPoint).LabelChannel()->text(), QStringLiteral("Channel 6"));
    EXPECT_EQ(Page(NetworkPageKind::Wlan).TextSSID()->text(), QStringLiteral("Studio"));
}

INSTANTIATE_TEST_SUITE_P(Families, NetworkPageScreenshotTest, testing::Values(16, 28),
                         [](const auto& info) { return "family" + std::to_string(info.param); });

}  // namespace
}  // namespace qz::test
