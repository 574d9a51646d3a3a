// Renders two console strips and an editor corner built from the widget kit into a PNG, and
// checks the colours that make it read as a console: a dark panel and orange active switches.

#include "platform/ui/FaderScale.h"
#include "platform/ui/GainReductionBar.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/PanKnob.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueField.h"
#include "platform/ui/VerticalFader.h"
#include "support/Screenshot.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

using namespace qz::ui;

namespace {

// Sizes are in twips, 15 to a pixel, so a strip is 49 x 387 pixels.
constexpr double kStripWidth = 735.0;
constexpr double kStripHeight = 5805.0;

// What differs between the strips. The cover heights and the gain reduction are in twips; a gain
// reduction of 0 leaves that bar hidden.
struct StripLook {
    QString name;
    bool selected;
    // On the scale's marks 131 is 0 dB and 191 is the top, labelled 12.
    int faderCode;
    int pan;
    // The meter columns are 1510 high, so a cover of 1510 hides the whole column.
    float coverLeft;
    float coverRight;
    bool muted;
    bool clip;
    float gainReduction;
};

// Positions inside the strip count from its own top left corner; only the strip itself is shifted
// by index. Each widget is owned by its Qt parent, so deleting or leaving the panel frees them
// all. Siblings created later are drawn above earlier ones.
QWidget* BuildStrip(QWidget* panel, int index, const StripLook& look)
{
    auto* strip = new QWidget(panel);
    SetTwipsGeometry(strip, {index * kStripWidth, 0, kStripWidth, kStripHeight});

    auto* caption = new ShapeSwitch(look.name, strip);
    SetTwipsGeometry(caption, {60, 60, 615, 255});
    caption->setActive(look.selected);

    auto* pan = new PanKnob(strip);
    pan->setTravel(620, 70, 510);
    pan->setPosition(look.pan);

    auto* level = new ValueField(strip);
    level->setArrowsVisible(false);
    SetTwipsGeometry(level, {60, 990, 615, 240});
    // Sample texts, not worked out from the code: any code but 131 shows -12.5.
    level->setText(look.faderCode == 131 ? QStringLiteral("0") : QStringLiteral("-12.5"));

    auto* scale = new FaderScale(strip);
    SetTwipsGeometry(scale, {0, 1260, 580, 3075});
    scale->setLabelEdge(195);
    // Each mark pairs a fader code with its label. The labels carry no sign, so "5" stands both at
    // 156, above zero, and at 106, below it.
    scale->setMarks({{191, "12"}, {156, "5"}, {131, "0"}, {106, "5"}, {81, "10"}, {61, "20"},
                     {41, "30"}, {31, "40"}, {0, "oo"}});
    auto* fader = new VerticalFader(strip);
    fader->setTravel(205, 1300, 3760);
    fader->setCode(look.faderCode);

    // Both columns and the reduction bar hang from this one top. They stand side by side at 590,
    // 640 and 690 with gaps of 5 twips, a third of a pixel.
    const double meterTop = 1390;
    auto* left = new MeterColumn(strip);
    SetTwipsGeometry(left, {590, meterTop, 45, 1510});
    left->setCoverHeight(look.coverLeft);
    auto* right = new MeterColumn(strip);
    SetTwipsGeometry(right, {640, meterTop, 45, 1510});
    right->setCoverHeight(look.coverRight);
    auto* reduction = new GainReductionBar(strip);
    // Height 0 is only a start: setBarHeight gives the bar its length, downwards from this top.
    SetTwipsGeometry(reduction, {690, meterTop, 30, 0});
    if (look.gainReduction > 0) {
        reduction->setBarHeight(look.gainReduction);
        reduction->setBarVisible(true);
    }
    auto* clipLeft = new LedShape(strip);
    // This lamp keeps the colour it is built with. Its box ends at 650 and the right one's starts
    // at 625, so the two overlap by 25 twips and the right lamp lies on top.
    SetTwipsGeometry(clipLeft, {575, 1270, 75, 75});
    auto* clipRight = new LedShape(strip);
    SetTwipsGeometry(clipRight, {625, 1270, 75, 75});
    clipRight->setFillColor(look.clip ? kLedRed : kLedGrey);
    auto* gate = new LedShape(strip);
    SetTwipsGeometry(gate, {510, 4080, 120, 120});
    gate->setFillColor(look.muted ? kLedGrey : kLedPink);

    auto* link = new PictureSwitch(index % 2 == 0 ? PictureSwitch::Picture::LinkLeft
                                                  : PictureSwitch::Picture::LinkRight,
                                   {}, strip);
    // An even strip has its half at the right edge (555 + 180 = 735), an odd one at the left edge,
    // so the halves of strips 0 and 1 meet at their common border.
    SetTwipsGeometry(link, {index % 2 == 0 ? 555.0 : 0.0, 4230, 180, 180});
    link->setOn(true);

    auto* mute = new PictureSwitch(PictureSwitch::Picture::Key, QStringLiteral("MUTE"), strip);
    SetTwipsGeometry(mute, {60, 4455, 615, 285});
    mute->setOn(look.muted);
    auto* solo = new PictureSwitch(PictureSwitch::Picture::Key, QStringLiteral("SOLO"), strip);
    SetTwipsGeometry(solo, {60, 4800, 615, 285});
    auto* pfl = new PictureSwitch(PictureSwitch::Picture::Lamp, QStringLiteral("PFL"), strip);
    SetTwipsGeometry(pfl, {60, 5160, 615, 180});
    // The opposite of MUTE, so each strip shows one of the two lit and the other unlit.
    pfl->setOn(!look.muted);
    return strip;
}

QWidget* BuildEditorCorner(QWidget* panel, double left)
{
    auto* corner = new QWidget(panel);
    SetTwipsGeometry(corner, {left, 0, 1800, kStripHeight});
    // The field starts 255 below the caption's top, one pixel under its 240 high label. A row
    // takes 540 in all: the first, at 150, ends at 690, clear of the second at 780.
    auto addField = [corner](const QString& caption, double top, const QString& text) {
        auto* label = new QLabel(caption, corner);
        // QLabel guesses the format by default and would take markup in a caption as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setFont(KitFont(8));
        SetTwipsGeometry(label, {120, top, 1500, 240});
        auto* field = new ValueField(corner);
        SetTwipsGeometry(field, {120, top + 255, 975, 285});
        field->setText(text);
        return field;
    };
    addField(QStringLiteral("Gain [dB]"), 150, QStringLiteral("32"));
    addField(QStringLiteral("Delay [ms]"), 780, QStringLiteral("1.25"));

    auto* in = new MeterColumn(corner);
    SetTwipsGeometry(in, {1260, 1400, 90, 2490});
    in->setScaleMarks(200, 930);
    in->setCoverHeight(465);
    auto* out = new MeterColumn(corner);
    SetTwipsGeometry(out, {1440, 1400, 90, 2490});
    out->setScaleMarks(200, 930);
    out->setCoverHeight(1130);
    auto* reduction = new GainReductionBar(corner);
    SetTwipsGeometry(reduction, {1545, 1400, 60, 0});
    reduction->setBarHeight(465);
    reduction->setBarVisible(true);

    auto* phantom = new ShapeSwitch(QStringLiteral("48V"), corner);
    phantom->setShape(ShapeSwitch::Shape::RoundedRectangle);
    SetTwipsGeometry(phantom, {120, 1500, 900, 300});
    phantom->setActive(true);
    // Left inactive, to stand as the idle counterpart of the active 48V switch.
    auto* phase = new ShapeSwitch(QStringLiteral("PHASE"), corner);
    phase->setShape(ShapeSwitch::Shape::RoundedRectangle);
    SetTwipsGeometry(phase, {120, 1950, 900, 300});
    return corner;
}

} // namespace

TEST(KitScreenshot, PanelRendersAsADarkConsoleWithOrangeActiveSwitches)
{
    QWidget panel;
    UseDarkPanel(&panel);
    // The two strips take opposite states, selected, clipping and open against unselected and
    // muted, so both looks of these controls are in one picture.
    BuildStrip(&panel, 0, {QStringLiteral("Vox"), true, 131, 30, 300.0f, 420.0f, false, true, 630.0f});
    BuildStrip(&panel, 1, {QStringLiteral("Guitar"), false, 100, 12, 1510.0f, 1510.0f, true, false, 0.0f});
    BuildEditorCorner(&panel, 2 * kStripWidth);
    // The width is 2 x 735 + 1800 = 3270 twips, which makes the picture 218 x 387 pixels.
    SetTwipsGeometry(&panel, {0, 0, 2 * kStripWidth + 1800, kStripHeight});

    const QString path = qz::test::ScreenshotPath(QStringLiteral("widget_kit_panel"));
    // Fatal on failure, because every check below reads the saved file back.
    ASSERT_TRUE(qz::test::SaveScreenshot(&panel, path));
    ASSERT_TRUE(QFileInfo::exists(path));
    // A closer look for people; the checks below use the one-to-one picture.
    ASSERT_TRUE(qz::test::SaveScreenshot(&panel, qz::test::ScreenshotPath(QStringLiteral("widget_kit_panel_x3")), 3.0));

    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(TwipsToPixelEdge(2 * kStripWidth + 1800), TwipsToPixelEdge(kStripHeight)));
    // Panel background between the controls.
    EXPECT_EQ(image.pixel(TwipsToPixelEdge(30), TwipsToPixelEdge(900)), QColor(kPanelDark).rgb());
    // Middle of the first strip's caption box: selected, so orange; the second strip's is grey.
    const int captionY = TwipsToPixelEdge(60 + 40);
    // The point lies 40 twips inside the caption's left and top edges. The comparison is exact, so
    // it needs a pixel of plain fill, without outline or letters.
    EXPECT_EQ(image.pixel(TwipsToPixelEdge(100), captionY), QColor(kActiveOrange).rgb());
    EXPECT_EQ(image.pixel(TwipsToPixelEdge(kStripWidth + 100), captionY), QColor(kIdleFill).rgb());
}
