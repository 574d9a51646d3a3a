// Every bus screen of both families rendered offscreen, with a check of each picture: a lit
// button, group or key shows its colour where it is drawn.
#include "FakeBusHost.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/ShapeSwitch.h"
#include "screens/buses/BusWidgets.h"
#include "screens/buses/FrmBus.h"
#include "screens/buses/FrmBusButton.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/buses/FrmBusGroup.h"
#include "screens/buses/FrmEditButton.h"
#include "screens/buses/FrmFaderMonitor.h"
#include "screens/buses/FrmFaderSelect.h"
#include "screens/buses/FrmMainOut.h"
#include "screens/buses/FrmOrderBusChn.h"
#include "screens/buses/FrmOutput28.h"
#include "support/Screenshot.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace qz::buses;

namespace {

// Used for the rendering and for the pixel lookups alike, so the probes still hit their parts if
// it changes.
constexpr double kScale = 1.0;

// The screen rendered into a PNG named after it and read back.
QImage Shoot(QWidget& screen, const QString& name)
{
    // The checks read the saved file, not the widget, so they also cover the writing of the PNG. A
    // failed save or load is reported without ending the test, because a gtest ASSERT cannot be
    // used in a function that returns a value.
    const QString path = qz::test::ScreenshotPath(name);
    EXPECT_TRUE(qz::test::SaveScreenshot(&screen, path, kScale));
    QImage image(path);
    EXPECT_FALSE(image.isNull()) << name.toStdString();
    return image;
}

// The colour in the middle of `part`, just below its top edge: the body of a button or key,
// above its caption.
QColor Body(const QImage& image, QWidget& screen, QWidget* part)
{
    // A part 60 pixels wide is probed at (30, 3) of its own area. `screen` must be an ancestor of
    // `part`, as mapTo requires.
    const QPoint at = part->mapTo(&screen, QPoint(part->width() / 2, 3));
    return QColor(image.pixel(static_cast<int>(at.x() * kScale), static_cast<int>(at.y() * kScale)));
}

// The colour just inside the left edge of `part`, halfway down: the body of a small key whose
// caption takes its middle.
QColor SmallKeyBody(const QImage& image, QWidget& screen, QWidget* part)
{
    const QPoint at = part->mapTo(&screen, QPoint(2, part->height() / 2));
    return QColor(image.pixel(static_cast<int>(at.x() * kScale), static_cast<int>(at.y() * kScale)));
}

// Limits rather than exact values, so that shades pass: the mute red (232, 0, 0) is reddish.
// Bluish leaves green open, while Orange wants the exact colour and fails on a blended edge pixel.
bool Reddish(const QColor& c) { return c.red() > 160 && c.green() < 90 && c.blue() < 90; }
bool Bluish(const QColor& c) { return c.blue() > 160 && c.red() < 90; }
bool Orange(const QColor& c) { return c.rgb() == QColor(qz::ui::kActiveOrange).rgb(); }

// Family 1 puts "28" after the screen's name: "buses_FrmFaderSelect_aux" and
// "buses_FrmFaderSelect28_aux". FrmOutput28 thus becomes "buses_FrmOutput2828" for family 1.
// Without the suffixes the pictures of one run would overwrite each other.
QString Name(const char* screen, int family, const char* what = "")
{
    return QStringLiteral("buses_%1%2%3")
        .arg(QString::fromLatin1(screen), family == 1 ? QStringLiteral("28") : QString(), QString::fromLatin1(what));
}

} // namespace

TEST(BusScreenshots, PanelsLightTheirChosenButtons)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        FakeBusHost host;
        host.UseFamily(family);
        FrmEditButton edit(host, family);
        edit.LoadButtonBus(kEditMixer);
        QImage image = Shoot(edit, Name("FrmEditButton", family));
        EXPECT_TRUE(Orange(Body(image, edit, edit.PageButton(kEditMixer))));
        EXPECT_FALSE(Orange(Body(image, edit, edit.PageButton(kEditSetup))));

        // Bit 1 links FX2 with its partner. In family 1 view 12 therefore lights button 8, the
        // button of FX2, instead of one of its own; in family 0 view 6 lights button 6.
        host.image->DeviceState28[0].EfxLinkMask = 0x02;
        FrmBusButton bus(host, family);
        bus.LoadButtonBus(family == 1 ? 12 : 6);
        image = Shoot(bus, Name("FrmBusButton", family));
        EXPECT_TRUE(Orange(Body(image, bus, bus.ViewButton(family == 1 ? 8 : 6))));
        EXPECT_FALSE(Orange(Body(image, bus, bus.ViewButton(0))));
    }
}

TEST(BusScreenshots, StatusPanelShowsGroupsInTheirColours)
{
    FakeBusHost host;
    host.UseFamily(1);
    // Bit n stands for group n + 1, so 0x01 lights mute button 0 and leaves button 1 in the idle
    // fill. The solo mask's bit 3 is group 4, which goes into the picture but is not probed.
    host.image->DeviceState28[0].MuteGroupOnMask = 0x01;
    host.image->DeviceState28[0].SoloGroupOnMask = 0x08;
    qz::PrintSelectedFamily(host.status, 1);
    FrmBus status(host);
    status.InitFrmBus();
    status.SetTraceButtonVisible(true);
    const QImage image = Shoot(status, QStringLiteral("buses_FrmBus"));
    EXPECT_EQ(Body(image, status, status.MuteGroupButton(0)).rgb(), qRgb(232, 0, 0));
    EXPECT_EQ(Body(image, status, status.MuteGroupButton(1)).rgb(), qz::ui::kIdleFill);
    EXPECT_TRUE(Orange(Body(image, status, status.FamilySelector(1))));
    EXPECT_FALSE(Orange(Body(image, status, status.FamilySelector(0))));
}

TEST(BusScreenshots, SharedStripsOfBothFamilies)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        FakeBusHost host;
        host.UseFamily(family);
        // Nothing hands `record` back to the host, so it has to be a view on the host's own bytes;
        // the writes must come before the Form_Load calls that fill the screens.
        auto record = host.Record(family);
        record[family == 1 ? 2736 : 1471] = 0x02; // DCA 2 muted
        // Solo bits work the other way round from mute bits: a cleared bit is a soloed DCA. 0x0E
        // is binary 1110, so only bit 0, DCA 1, is soloed, whereas 0x02 above mutes DCA 2 by its
        // set bit.
        record[family == 1 ? 2737 : 1472] = 0x0E; // only DCA 1 soloed
        record[family == 1 ? 2130 : 1031] = 0x01; // main outputs muted
        record[family == 1 ? 2283 : 1166] = 0x04; // aux 3 output muted
        FrmBusGroup dca(host);
        dca.Form_Load();
        QImage image = Shoot(dca, Name("FrmBusGroup", family));
        EXPECT_TRUE(Reddish(Body(image, dca, dca.MuteKey(1))));
        EXPECT_FALSE(Reddish(Body(image, dca, dca.MuteKey(0))));
        EXPECT_TRUE(Bluish(Body(image, dca, dca.SoloKey(0))));

        FrmMainOut mainOut(host);
        mainOut.Form_Load();
        image = Shoot(mainOut, Name("FrmMainOut", family));
        EXPECT_TRUE(Reddish(Body(image, mainOut, mainOut.MuteKey())));

        FrmOutput28 output(host);
        output.Form_Load();
        output.InitFrmOutput();
        image = Shoot(output, Name("FrmOutput28", family));
        // The output page's mute keys count from 1: bit 2 of the record is aux 3 and lights key 3.
        // The DCA keys above count from 0, where bit 1 lights key 1.
        EXPECT_TRUE(Reddish(Body(image, output, output.MuteKey(3))));
        EXPECT_FALSE(Reddish(Body(image, output, output.MuteKey(2))));
    }
}

TEST(BusScreenshots, MasterStripInEachKindOfView)
{
    for (int family : {0, 1}) {
        const BusFamily& f = BusFamilyFor(family);
        const struct {
            int view;
            const char* what;
        } views[] = {{0, "_main"}, {2, "_aux"}, {f.FxView(1), "_fx"}};
        for (const auto& v : views) {
            SCOPED_TRACE(v.what);
            FakeBusHost host;
            host.UseFamily(family);
            host.views[0] = v.view;
            auto record = host.Record(family);
            // Both masters sit in the same group, bit 1, so one check of key 1 serves the aux and
            // the effect view.
            record[family == 1 ? 2712 : 1455] = 0x02; // aux 2 master in mute group 2
            record[family == 1 ? 2708 : 1451] = 0x02; // FX2 master in mute group 2
            FrmFaderSelect master(host, family);
            master.Form_Load();
            const QImage image = Shoot(master, Name("FrmFaderSelect", family, v.what));
            if (v.view == 0) {
                // isVisibleTo and isHidden answer for the key itself, whether or not its window is
                // on the screen; isVisible would be false for every key of a window that is not
                // shown.
                EXPECT_FALSE(master.MuteGroupKey(1)->isVisibleTo(&master));
            } else {
                EXPECT_EQ(SmallKeyBody(image, master, master.MuteGroupKey(1)).rgb(), qRgb(249, 192, 0));
                // Only the aux view hides the solo key; the effect view keeps it.
                EXPECT_EQ(master.SoloKey()->isHidden(), v.view == 2);
            }
        }
    }
}

TEST(BusScreenshots, MonitorAndReturnStrips)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        FakeBusHost host;
        host.UseFamily(family);
        auto record = host.Record(family);
        record[family == 1 ? 2662 : 1421] = 5;    // source "Aux 5 Out" / "Main Bus"
        record[family == 1 ? 2659 : 1418] = 1;    // monitor muted
        record[family == 1 ? 2047 : 990] = 0x01;  // FX1 return muted
        // The byte is 0 for family 0 and 1 for family 1, so the loop covers an unlinked and a
        // linked monitor with the same source number.
        record[family == 1 ? 2917 : 1569] = static_cast<uint8_t>(family); // family 1 linked
        FrmFaderMonitor monitor(host, family);
        monitor.Form_Load();
        QImage image = Shoot(monitor, Name("FrmFaderMonitor", family));
        EXPECT_TRUE(Reddish(Body(image, monitor, monitor.MuteKey())));
        EXPECT_TRUE(monitor.SourceOption(5)->isOn());
        // The link as the record holds it: a fill does not force it for "Main Bus".
        EXPECT_EQ(Orange(Body(image, monitor, monitor.LinkButton())), family == 1);

        FrmBusEfx returns(host, family);
        returns.Form_Load();
        image = Shoot(returns, Name("FrmBusEfx", family));
        EXPECT_TRUE(Reddish(Body(image, returns, returns.Strip(0).mute)));
        EXPECT_FALSE(Reddish(Body(image, returns, returns.Strip(1).mute)));
    }
}

TEST(BusScreenshots, BothPagesOfTheOrderEditor)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        FakeBusHost host;
        // Set before the editor is built, and matched by the click below: mode 1 goes with an
        // effect channel, mode 0 with an input channel.
        host.orderEditorMode = mode;
        FrmOrderBusChn editor(host, nullptr, nullptr);
        if (mode == 1)
            editor.LabelEfxChn_Click(2);
        else
            editor.LabelInChn_Click(4);
        editor.Console(); // the menu closed without a choice: nothing lit
        // Called by hand, since the test does not wait for a timer to fire.
        editor.Timer1_Timer();
        const QImage image = Shoot(editor, mode == 1 ? QStringLiteral("buses_FrmOrderBusChn_effects")
                                                     : QStringLiteral("buses_FrmOrderBusChn_inputs"));
        EXPECT_FALSE(Orange(Body(image, editor, editor.ApplyButton())));
        EXPECT_FALSE(editor.ApplyButton()->isEnabled());
        // Cancel leaves the live order as it was.
        editor.LabelCancelClick();
        // The order is compared with the identity order, and the empty call list covers the whole
        // passage: neither picking a channel nor Cancel made a call that the host records.
        EXPECT_EQ(host.order.input, qz::strips::IdentityStripOrder().input);
        EXPECT_TRUE(host.calls.empty());
    }
}
